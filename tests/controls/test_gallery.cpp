// The gallery: renders every registered control and every picture of the store
// into one PNG, <build folder>/gallery/controls.png, to look at by eye.
//
// To add a control, append an entry to galleryControls() below: a label and a
// function that builds the control (sized, set up and opened) and returns it.
#include "controls/buttons/ActionLabel.h"
#include "controls/pictures/AppPictures.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/GUIButton.h"
#include "controls/plates/colorSampleCanvas.h"
#include "controls/plates/cvRoundRectangle.h"
#include "controls/buttons/roundButton.h"
#include "controls/plates/yellowBar.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/buttons/groupSelector.h"
#include "controls/buttons/wndSystemInfo.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"

#include "control_events.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Further controls, from the other control test files.
std::vector<std::pair<QString, std::function<QWidget*()>>> sliderGalleryControls();
std::vector<std::pair<QString, std::function<QWidget*()>>> harmonyGalleryControls();

namespace {

struct GalleryEntry {
    QString label;
    std::function<QWidget*()> make; // the gallery owns the widget it returns
};

GUIButton* paletteButton(const QString& family, const QString& caption, int w = 155, int h = 40, int margin = 2)
{
    auto* b = new GUIButton;
    b->resize(w, h);
    b->useDarkPalette();
    b->iconX = b->iconY = margin;
    b->iconBorder = false;
    b->Caption = caption;
    if (!family.isEmpty()) {
        b->mIconU = AppPictures::get(family + QStringLiteral("_u"));
        b->mIconO = AppPictures::get(family + QStringLiteral("_o"));
        b->mIconD = AppPictures::get(family + QStringLiteral("_d"));
    } else {
        b->showIcon = false;
    }
    b->open();
    return b;
}

roundButton* glyphButton(const char* glyph, int size, int shape, int look = 0)
{
    auto* b = new roundButton;
    b->resize(size, size);
    QObject::connect(b, &roundButton::Init, b, [b, glyph, shape] {
        b->shapeForm = shape;
        b->upMask = b->downMask = AppPictures::get(QString::fromLatin1(glyph));
    });
    b->open();
    if (look == 1)
        ctltest::enter(b);
    if (look == 2)
        ctltest::press(b, QPoint(size / 2, size / 2));
    if (look == -1)
        b->Disable();
    return b;
}

// Every control in the gallery. Other controls join by adding entries here.
std::vector<GalleryEntry> galleryControls()
{
    std::vector<GalleryEntry> list;
    list.push_back({QStringLiteral("GUIButton"), [] { return paletteButton(QStringLiteral("val"), QStringLiteral("Farbwerte")); }});
    list.push_back({QStringLiteral("GUIButton over"), [] {
                        auto* b = paletteButton(QStringLiteral("nxt"), QStringLiteral("Nächste Farbe"));
                        b->showInfo = true;
                        ctltest::enter(b, QPoint(60, 20));
                        return b;
                    }});
    list.push_back({QStringLiteral("GUIButton info corner"), [] {
                        auto* b = paletteButton(QStringLiteral("har"), QStringLiteral("Farbharmonie"));
                        ctltest::enter(b, QPoint(60, 20));
                        ctltest::hover(b, QPoint(142, 28));
                        return b;
                    }});
    list.push_back({QStringLiteral("GUIButton pressed"), [] {
                        auto* b = paletteButton(QStringLiteral("pip"), QStringLiteral("Farbpipette"));
                        ctltest::press(b, QPoint(60, 20));
                        return b;
                    }});
    list.push_back({QStringLiteral("GUIButton disabled"), [] {
                        auto* b = paletteButton(QStringLiteral("clm"), QStringLiteral("Farbsets"));
                        b->Disable();
                        return b;
                    }});
    list.push_back({QStringLiteral("40 x 40"), [] { return paletteButton(QStringLiteral("pdf"), QStringLiteral("PDF"), 40, 40); }});
    list.push_back({QStringLiteral("toggle"), [] {
                        auto* b = paletteButton(QStringLiteral("lit"), QStringLiteral("Helligkeit"), 40, 40, 4);
                        b->Toggles = true;
                        b->Press(false);
                        return b;
                    }});
    list.push_back({QStringLiteral("20 x 20"), [] { return paletteButton(QStringLiteral("cpy"), QStringLiteral("Kopie"), 20, 20); }});
    list.push_back({QStringLiteral("20 x 20 over"), [] {
                        auto* b = paletteButton(QStringLiteral("fan"), QStringLiteral("Fächer"), 20, 20);
                        ctltest::enter(b);
                        return b;
                    }});
    list.push_back({QStringLiteral("Ok default"), [] {
                        auto* b = paletteButton(QString(), QStringLiteral("Ok"), 103, 24);
                        b->Default = true;
                        b->showInfo = false;
                        b->UpdateMe();
                        return b;
                    }});
    list.push_back({QStringLiteral("roundButton"), [] { return glyphButton("mask_right", 14, 1); }});
    list.push_back({QStringLiteral("over"), [] { return glyphButton("mask_angleup", 14, 1, 1); }});
    list.push_back({QStringLiteral("?"), [] { return glyphButton("mask_qm", 18, 0); }});
    list.push_back({QStringLiteral("pressed"), [] { return glyphButton("mask_plus", 20, 0, 2); }});
    list.push_back({QStringLiteral("disabled"), [] { return glyphButton("mask_minus", 20, 0, -1); }});
    list.push_back({QStringLiteral("fan browse"), [] {
                        auto* w = new QWidget;
                        w->resize(92, 20);
                        const char* g[] = {"xfirst", "xleft", "xright", "xlast"};
                        for (int i = 0; i < 4; ++i) {
                            auto* b = glyphButton(g[i], 20, 0);
                            b->setParent(w);
                            b->move(i * 24, 0);
                        }
                        return w;
                    }});
    list.push_back({QStringLiteral("ActionLabel"), [] {
                        auto* w = new QWidget;
                        w->resize(60, 32);
                        for (int i = 0; i < 2; ++i) {
                            auto* l = new ActionLabel(i ? QStringLiteral("Kontakt") : QStringLiteral("Hilfe"), w);
                            l->setFont(uiFont(10));
                            l->setGeometry(0, i * 15, 49, 14);
                            l->TextNormal = QColor(0xBD, 0xBD, 0xBD);
                            l->setTextColor(QColor(0xBF, 0xBF, 0xBF));
                            if (i)
                                ctltest::enter(l);
                        }
                        return w;
                    }});
    list.push_back({QStringLiteral("FrameBox"), [] {
                        auto* f = new FrameBox;
                        f->resize(234, 90);
                        f->useLayoutValues();
                        f->setFrameText(QStringLiteral("Farbprobe • Erde 012"));
                        return f;
                    }});
    list.push_back({QStringLiteral("cvRoundRectangle"), [] {
                        auto* p = new cvRoundRectangle;
                        p->resize(120, 80);
                        p->setForeColor(Qt::white);
                        p->setBorderColor(QColor(0x26, 0x26, 0x26));
                        p->setCornerWidth(8);
                        p->setCornerHeight(8);
                        p->setBorderWidth(1);
                        return p;
                    }});
    list.push_back({QStringLiteral("colorSampleCanvas"), [] {
                        auto* s = new colorSampleCanvas;
                        s->resize(172, 45);
                        s->open();
                        s->SetColor(QColor(0xC4, 0x1E, 0x3A));
                        return s;
                    }});
    list.push_back({QStringLiteral("two halves, marker"), [] {
                        auto* s = new colorSampleCanvas;
                        s->resize(172, 45);
                        s->isSingle = false;
                        s->open();
                        s->SetColor(QColor(0x1E, 0x5A, 0xA8));
                        s->Lock();
                        s->SetColor(QColor(0x3A, 0x8C, 0xD8));
                        return s;
                    }});
    list.push_back({QStringLiteral("undefined"), [] {
                        auto* s = new colorSampleCanvas;
                        s->resize(172, 45);
                        s->open();
                        s->SetUndefined();
                        return s;
                    }});
    list.push_back({QStringLiteral("yellowBar 0.6"), [] {
                        auto* b = new yellowBar;
                        b->resize(461, 6);
                        b->open();
                        b->setValue(0.6);
                        return b;
                    }});
    // Lists and entry controls.
    list.push_back({QStringLiteral("DoubleEditField"), [] {
                        auto* f = new DoubleEditField;
                        f->resize(60, 20);
                        f->ResetTo(1, -127, 127);
                        f->setText(QStringLiteral("-12,50"));
                        return f;
                    }});
    list.push_back({QStringLiteral("RegisteredListBox + VerticalScroll"), [] {
                        auto* w = new QWidget;
                        w->resize(236, 84);
                        auto* lst = new RegisteredListBox(w);
                        lst->setGeometry(0, 0, 220, 84);
                        std::vector<CSFiles::ColorRow> rows;
                        for (const char* n : {"Sandgelb", "Moosgrün", "Ockerbraun", "Rubinrot", "Taubenblau", "Schiefergrau"})
                            rows.push_back({QString::fromUtf8(n), "50", "0", "0", "", ""});
                        lst->setRows(rows);
                        lst->setListIndex(1);
                        auto* bar = new VerticalScroll(w);
                        bar->setGeometry(220, 0, 16, 84);
                        bar->PageStep = 4;
                        bar->setMaximum(40);
                        bar->setValue(12);
                        return w;
                    }});
    list.push_back({QStringLiteral("VerticalScroll pressed"), [] {
                        auto* bar = new VerticalScroll;
                        bar->resize(16, 160);
                        bar->PageStep = 9;
                        bar->setMaximum(100);
                        bar->setValue(70);
                        ctltest::press(bar, QPoint(8, 160 - 9));
                        bar->tmrScroll->stop();
                        return bar;
                    }});
    list.push_back({QStringLiteral("SearchField"), [] {
                        auto* s = new SearchField;
                        s->resize(220, 20);
                        s->show();
                        s->efSearch->setText(QStringLiteral("Rot"));
                        s->tmrAction->stop();
                        ctltest::hover(s, QPoint(210, 10));
                        return s;
                    }});
    list.push_back({QStringLiteral("groupSelector"), [] {
                        const CSFiles::Registry systems = CSFiles::ColorSystems;
                        const QStringList groups = CSFiles::GroupNames;
                        CSFiles::GroupNames = {QStringLiteral("Farbsystem"), QStringLiteral("CMYK Atlanten")};
                        CSFiles::ColorSystems.clear();
                        CSFiles::ColorSystems.insert(QStringLiteral("Zelvo Muster"), QString());
                        auto* g = new groupSelector;
                        g->resize(307, 22);
                        g->open();
                        CSFiles::ColorSystems = systems;
                        CSFiles::GroupNames = groups;
                        return g;
                    }});
    list.push_back({QStringLiteral("BlackCheck"), [] {
                        auto* c = new BlackCheck;
                        c->resize(212, 20);
                        c->setCaption(QStringLiteral("Schwarzerzeugung"));
                        c->setValue(true);
                        return c;
                    }});
    list.push_back({QStringLiteral("disabled"), [] {
                        auto* c = new BlackCheck;
                        c->resize(150, 20);
                        c->setCaption(QStringLiteral("Farbsystem"));
                        c->setValue(true);
                        c->Enable(false);
                        return c;
                    }});
    list.push_back({QStringLiteral("wndSystemInfo"), [] {
                        auto* w = new class wndSystemInfo;
                        w->setAttribute(Qt::WA_DeleteOnClose, false);
                        w->Init(QStringLiteral("[German]\rEine Sammlung erdiger Farbtöne.\r[English]\rEarthy tones."),
                                AppPictures::get(QStringLiteral("infotextede")), QStringLiteral("Zelvo Erdtöne"));
                        return w;
                    }});
    for (auto& [label, make] : sliderGalleryControls())
        list.push_back({label, make});
    for (auto& [label, make] : harmonyGalleryControls())
        list.push_back({label, make});
    return list;
}

// The build folder: the nearest folder above the test program with a CMakeCache.txt.
QString buildFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int i = 0; i < 6; ++i) {
        if (QFileInfo::exists(dir.filePath(QStringLiteral("CMakeCache.txt"))))
            return dir.absolutePath();
        if (!dir.cdUp())
            break;
    }
    return QCoreApplication::applicationDirPath();
}

// Lays tiles out in rows on the gallery sheet.
class Sheet {
public:
    explicit Sheet(int width) : width_(width) {}
    void heading(const QString& text)
    {
        newRow();
        items_.push_back({QImage(), text, x_, y_, true, false});
        y_ += 24;
    }
    void add(const QImage& img, const QString& label, bool light = false)
    {
        const int w = std::max(img.width(), 40), h = img.height() + 16;
        if (x_ + w > width_ - 10)
            newRow();
        items_.push_back({img, label, x_, y_, false, light});
        x_ += w + 14;
        rowH_ = std::max(rowH_, h);
    }
    void newRow()
    {
        if (x_ > 10)
            y_ += rowH_ + 12;
        x_ = 10;
        rowH_ = 0;
    }
    QImage render()
    {
        newRow();
        QImage out(width_, y_ + 10, QImage::Format_ARGB32_Premultiplied);
        out.fill(QColor(0x10, 0x10, 0x10));
        QPainter p(&out);
        p.setFont(uiFont(10));
        for (const Item& it : items_) {
            if (it.heading) {
                p.setPen(Qt::white);
                p.setFont(uiFont(14, true));
                p.drawText(it.x, it.y + 16, it.label);
                p.setFont(uiFont(10));
                continue;
            }
            if (it.light)
                p.fillRect(QRect(it.x, it.y, it.img.width(), it.img.height()), QColor(0xF4, 0xF4, 0xF4));
            p.drawImage(it.x, it.y, it.img);
            p.setPen(QColor(0x9A, 0x9A, 0x9A));
            p.drawText(it.x, it.y + it.img.height() + 12, it.label);
        }
        return out;
    }

private:
    struct Item {
        QImage img;
        QString label;
        int x, y;
        bool heading;
        bool light;
    };
    std::vector<Item> items_;
    int width_;
    int x_ = 10, y_ = 10, rowH_ = 0;
};

QImage scaled(const QImage& img, int size)
{
    return img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TEST(ControlsGallery, RendersEveryControlAndPicture)
{
    Sheet sheet(1240);
    sheet.heading(QStringLiteral("Controls"));
    for (const GalleryEntry& e : galleryControls()) {
        std::unique_ptr<QWidget> w(e.make());
        ASSERT_TRUE(w) << e.label.toStdString();
        // The program's windows are black.
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, Qt::black);
        w->setPalette(pal);
        const QImage shot = w->grab().toImage();
        EXPECT_FALSE(shot.isNull()) << e.label.toStdString();
        sheet.add(shot, e.label);
    }

    const QStringList names = AppPictures::names();
    sheet.heading(QStringLiteral("Icon families at 36 (normal, over, pressed), 20 and 16, and on a palette button"));
    for (const QString& n : names) {
        if (!n.endsWith(QLatin1String("_m")))
            continue;
        const QString fam = n.left(n.size() - 2);
        if (!AppPictures::has(fam + QStringLiteral("_o")))
            continue;
        QImage strip(36 * 3 + 8 + 20 + 4 + 16, 36, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::black);
        QPainter p(&strip);
        p.drawImage(0, 0, AppPictures::get(fam + QStringLiteral("_u")));
        p.drawImage(38, 0, AppPictures::get(fam + QStringLiteral("_o")));
        p.drawImage(76, 0, AppPictures::get(fam + QStringLiteral("_d")));
        p.drawImage(116, 8, scaled(AppPictures::get(fam + QStringLiteral("_u")), 20));
        p.drawImage(140, 10, scaled(AppPictures::get(fam + QStringLiteral("_u")), 16));
        p.end();
        sheet.add(strip, fam);
        std::unique_ptr<GUIButton> b(paletteButton(fam, fam));
        QPalette pal = b->palette();
        pal.setColor(QPalette::Window, Qt::black);
        b->setPalette(pal);
        sheet.add(b->grab().toImage(), QString());
    }

    sheet.heading(QStringLiteral("Tab icons, glyph masks (at 20 and 14), and every other picture"));
    for (const QString& n : names) {
        const QString fam = n.left(n.lastIndexOf(u'_'));
        if (n.endsWith(QLatin1String("_m")) || AppPictures::has(fam + QStringLiteral("_o")))
            continue; // families shown above
        const QImage img = AppPictures::get(n);
        if (n.startsWith(QLatin1String("mask_")) || n.startsWith(u'x')) {
            // Glyph masks: as a round button tints them.
            QImage tile(20 + 4 + 14, 20, QImage::Format_ARGB32_Premultiplied);
            tile.fill(QColor(0x20, 0x20, 0x20));
            QPainter p(&tile);
            p.drawImage(0, 0, AppPictures::Tinted(img, QColor(0xE5, 0xE5, 0xE5), 20, 20));
            p.drawImage(24, 3, AppPictures::Tinted(img, QColor(0xE5, 0xE5, 0xE5), 14, 14));
            p.end();
            sheet.add(tile, n);
        } else {
            sheet.add(img, n, n == QLatin1String("logo_d") || (n.startsWith(QLatin1String("Next")) && n.endsWith(QLatin1String("Mask"))));
        }
    }

    const QImage out = sheet.render();
    const QString dir = buildFolder() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/controls.png");
    ASSERT_TRUE(out.save(file)) << file.toStdString();
    std::printf("gallery: %s\n", qPrintable(file));
}

} // namespace
