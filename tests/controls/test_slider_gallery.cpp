// The sliders, tab cards, tab strip and view selector as the gallery shows them.
#include "controls/pictures/AppPictures.h"
#include "controls/sliders/HLCDoubleSlider.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/TabCard.h"
#include "controls/sliders/doubleSlider.h"
#include "controls/sliders/hSlider.h"
#include "controls/buttons/harmonieViewSelector.h"
#include "controls/buttons/modeSelector.h"
#include "controls/sliders/vSlider.h"

#include "control_events.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Builds an hSlider whose range and value are set in an Initialize handler that is connected
// before open(), which raises Initialize, as the windows do it.
hSlider* stepSlider(int w, int min, int max, int value, QColor knob)
{
    auto* s = new hSlider;
    s->resize(w, 16);
    s->KnobColor = knob;
    QObject::connect(s, &hSlider::Initialize, s, [s, min, max, value] {
        // Max is assigned before Min, in the same order as the hSlider test fixture.
        s->Max = max;
        s->Min = min;
        s->setValue(value);
    });
    s->open();
    return s;
}

// Builds an HLCDoubleSlider of the given type with its knobs at lower and upper; hasMiddle is
// false, but SetValues still gets a middle value.
HLCDoubleSlider* rangeSlider(int type, int w, int max, int lower, int upper, bool reversed = false)
{
    auto* s = new HLCDoubleSlider;
    s->resize(w, 22);
    s->HLCType = type;
    s->Maximum = max;
    s->hasMiddle = false;
    s->knobColor = QColor(0x7F, 0x7F, 0x7F);
    s->open();
    // The middle is the midpoint, e.g. (60 + 300) / 2 = 180 for the hue slider.
    s->SetValues(lower, (lower + upper) / 2, upper);
    if (reversed) {
        // A double click on the pivot reverses the hue range without moving a knob.
        const int pivot = s->lowerKnobX() + (s->upperKnobX() - s->lowerKnobX()) / 2;
        // Two clicks at the same point make up the double click that reverses the range.
        ctltest::click(s, QPoint(pivot, 5));
        ctltest::click(s, QPoint(pivot, 5));
    }
    return s;
}

// Builds a 144 px doubleSlider of the given type with three knob values, set after open().
doubleSlider* limitsSlider(int type, int lower, int middle, int upper)
{
    auto* s = new doubleSlider;
    s->resize(144, 22);
    s->LCType = type;
    s->knobColor = QColor(0x41, 0x41, 0x41);
    s->open();
    s->SetValues(lower, middle, upper);
    return s;
}

// Builds a TabCard with fixed colours; an icon card also rotates its caption and expands itself,
// while a card without icon gets MaxExtend 142.
TabCard* card(QWidget* parent, int orientation, QRect r, const QString& caption, const QString& small,
              const char* icon = nullptr)
{
    auto* c = new TabCard(parent);
    c->setGeometry(r);
    c->Orientation = orientation;
    c->Caption = caption;
    c->SmallCaption = small;
    c->InactiveCardColor = QColor(0x59, 0x59, 0x59);
    c->BorderColor = QColor(0x26, 0x26, 0x26);
    c->InactiveBorderColor = QColor(0x3F, 0x3F, 0x3F);
    c->CardColor = QColor(0xFF, 0xFF, 0xFF);
    if (icon) {
        c->TabIcon = AppPictures::get(QString::fromLatin1(icon));
        c->RotateCaption = true;
        c->Autoexpand = true;
    } else {
        c->MaxExtend = 142;
    }
    c->open();
    return c;
}

} // namespace

// Entries for the controls gallery: a label and a function that builds the control.
std::vector<std::pair<QString, std::function<QWidget*()>>> sliderGalleryControls()
{
    std::vector<std::pair<QString, std::function<QWidget*()>>> list;
    list.emplace_back(QStringLiteral("hSlider 2..20"), [] { return stepSlider(122, 2, 20, 6, QColor(0x41, 0x41, 0x41)); });
    list.emplace_back(QStringLiteral("gamma 75..300"), [] { return stepSlider(155, 75, 300, 220, QColor(0, 0, 0)); });
    list.emplace_back(QStringLiteral("vSlider 5"), [] {
        auto* s = new vSlider;
        s->resize(12, 78);
        s->Min = 1;
        s->Max = 11;
        s->PageStep = 2;
        s->KnobColor = QColor(0x7F, 0x7F, 0x7F);
        s->open();
        s->setValue(5);
        return s;
    });
    list.emplace_back(QStringLiteral("hue 60..300"), [] { return rangeSlider(0, 383, 360, 60, 300); });
    list.emplace_back(QStringLiteral("hue reversed 300..60"), [] { return rangeSlider(0, 383, 360, 60, 300, true); });
    list.emplace_back(QStringLiteral("lightness 20..80"), [] { return rangeSlider(1, 184, 100, 20, 80); });
    list.emplace_back(QStringLiteral("chroma 30..100"), [] { return rangeSlider(2, 186, 135, 30, 100); });
    list.emplace_back(QStringLiteral("plain, middle knob"), [] {
        auto* s = new HLCDoubleSlider;
        s->resize(184, 22);
        s->knobColor = QColor(0x41, 0x41, 0x41);
        s->open();
        s->SetValues(25, 50, 75);
        return s;
    });
    list.emplace_back(QStringLiteral("limits lightness"), [] { return limitsSlider(0, 30, 60, 80); });
    list.emplace_back(QStringLiteral("limits chroma"), [] { return limitsSlider(1, 20, 40, 87); });
    list.emplace_back(QStringLiteral("TabCard combinations"), [] {
        auto* w = new QWidget;
        w->resize(300, 22);
        int x = 0;
        // Each card is placed 2 px after the previous one, using its width after open() rather
        // than the 20 px it was given.
        for (int i = 0; i < 5; ++i) {
            TabCard* c = card(w, 1, QRect(x, 1, 20, 18), QStringLiteral("Kombination %1").arg(i + 1),
                              QString::number(i + 1));
            // The second card is Set(false) so the strip shows both card states.
            if (i == 1)
                c->Set(false);
            x += c->width() + 2;
        }
        return w;
    });
    list.emplace_back(QStringLiteral("TabCard views"), [] {
        auto* w = new QWidget;
        w->resize(24, 220);
        const char* icons[5] = {"hrz_u", "ver_u", "squ_u", "cir_u", "pie_u"};
        const char* captions[5] = {"Horiz. Streifen", "Vertik. Streifen", "Rechtecke", "Kreise", "Torte"};
        int y = 0;
        for (int i = 0; i < 5; ++i) {
            // The view cards are stacked downward, each with its picture looked up by name from
            // AppPictures.
            TabCard* c = card(w, 2, QRect(0, y, 20, 20), QString::fromUtf8(captions[i]), QString(), icons[i]);
            if (i == 0)
                c->Set(false);
            y += c->height() + 2;
        }
        return w;
    });
    list.emplace_back(QStringLiteral("modeSelector RGB"), [] {
        auto* m = new modeSelector;
        m->open();
        // Presses the third label so the selector shows that mode chosen.
        ctltest::press(m->labels()[2], QPoint(10, 8));
        return m;
    });
    list.emplace_back(QStringLiteral("harmonieViewSelector 800 px"), [] {
        // The screen-size hook holds only during open(), and the reset restores it for the
        // controls built after this one.
        Platform::setScreenSize([] { return QSize(800, 600); });
        auto* v = new harmonieViewSelector;
        v->open();
        Platform::reset();
        return v;
    });
    return list;
}
