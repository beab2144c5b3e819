#include "colourinput/ColorInputPanel.h"

#include "controls/pipette/wndSelfPipette.h"

#include "colourinput/ColorInputLayout.h"
#include "colourinput/ColorSample.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/ClipboardChip.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/colorSampleCanvas.h"
#include "controls/lists/editfieldTimer.h"
#include "data/CSFiles.h"
#include "data/Fan.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "engine/NumberFormat.h"

#include <QComboBox>
#include <algorithm>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

using ObjectExtends::rgb;
namespace Lay = ColorInputLayout;

namespace {

const QString kCaptions[4] = {QStringLiteral("RGB"), QStringLiteral("HLC"), QStringLiteral("La*b*"),
                              QStringLiteral("CMYK")};
const QString kCustomName = QStringLiteral("Benutzerdefiniert");
const QString kSampleTitle = QStringLiteral("Farbprobe • ");

QColor toColor(ColorValue v)
{
    return rgb(v);
}

void setTextColour(QLabel* label, unsigned colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, rgb(colour));
    label->setPalette(pal);
}

QLabel* makeLabel(QWidget* parent, const QString& text, Qt::Alignment align, unsigned colour)
{
    auto* l = new QLabel(text, parent);
    l->setFont(uiFont(10));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setAutoFillBackground(false);
    l->setFocusPolicy(Qt::NoFocus);
    setTextColour(l, colour);
    return l;
}

FrameBox* makeFrame(QWidget* parent, const QString& title)
{
    return FrameBox::titled(parent, title);
}

GUIButton* makeButton(QWidget* parent, const QString& icons, bool toggles, const QString& caption)
{
    auto* b = new GUIButton(parent);
    b->useToolLook(icons, caption);
    b->Toggles = toggles;
    return b;
}

// Where the colour-list group stands in a panel of that height.
ColourListGroup::Placement listPlacement(int h)
{
    return {Lay::at(Lay::pmSystems, h), Lay::at(Lay::lstColors, h), Lay::at(Lay::scrollColors, h),
            Lay::at(Lay::srcColors, h), Lay::at(Lay::tFan, h)};
}
} // namespace

ColorInputPanel::ColorInputPanel(QWidget* parent)
    : OpensOnFirstShow<QWidget>(parent)
    , mColor(std::make_unique<CompleteColor>())
{
    Layout();
    CreateControls();
}

ColorInputPanel::~ColorInputPanel() = default;

void ColorInputPanel::Layout()
{
    resize(Lay::kDesignWidth, Lay::kDesignHeight);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false);
}

void ColorInputPanel::CreateControls()
{
    // Made in this order, so that each control lies above the frame or swatch it sits on.
    gbSample_ = makeFrame(this, QStringLiteral("Farbprobe"));
    theSample_ = new colorSampleCanvas(this);
    theSample_->isSingle = true;
    theSample_->firstColor = rgb(0x000000);
    theSample_->secondColor = rgb(0x000000);
    lblColorCopied_ = makeLabel(this, QStringLiteral("Farbton wurde in die Zwischenablage übertragen"),
                                Qt::AlignHCenter, 0x000000);
    lblColorCopied_->setWordWrap(true);
    lblColorCopied_->hide();
    tChip_ = makeButton(this, QStringLiteral("cpy"), false,
                        QStringLiteral("Export dieser Farbe über die Zwischenablage. Strg+Klick für Optionsauswahl..."));
    lblEqs_[1] = makeLabel(this, QStringLiteral("HBW: "), Qt::AlignLeft, 0xFFFFFF);
    lblEqs_[0] = makeLabel(this, QStringLiteral("Zelvo: "), Qt::AlignLeft, 0xFFFFFF);

    gbColorSystem_ = makeFrame(this, QStringLiteral("Farbsystem"));
    colours_ = new ColourListGroup(this, listPlacement(height()));
    lstColors()->setFrameShape(QFrame::Box);
    lstColors()->setLineWidth(1);
    lstColors()->setTabKeyNavigation(false); // Tab leaves the list for the search field

    gbRGBHLCLab_ = makeFrame(this, QStringLiteral("RGB/HLC/La*b*/CMYK"));
    for (int i = 3; i >= 0; --i)
        lblValues_[size_t(i)] = makeLabel(this, kCaptions[i], Qt::AlignRight, 0xFFFFFF);

    // The value fields, highest index first; their kind and bounds come before
    // their text, so the layout text is not clamped to bounds not yet set.
    const QString cmykText[4] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const QString labText[3] = {QStringLiteral("100"), QStringLiteral("0"), QStringLiteral("0")};
    const QString hlcText[3] = {QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("0")};
    const QString rgbText[3] = {QStringLiteral("255"), QStringLiteral("255"), QStringLiteral("255")};
    auto build = [this](auto& array, int group, const QString* texts) {
        for (int i = int(array.size()) - 1; i >= 0; --i) {
            auto* f = new DoubleEditField(this);
            array[size_t(i)] = f;
            f->setFont(uiFont(10));
            f->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            QPalette pal = f->palette();
            pal.setColor(QPalette::Base, rgb(0xE5E5E5));
            pal.setColor(QPalette::Text, rgb(0x000000));
            f->setPalette(pal);
            f->setFrame(true);
            f->Precision = 2;
            ef_Open(group, i);
            f->setText(texts[i]);
        }
    };
    build(efCMYK_, CMYK, cmykText);
    tPipette_ = makeButton(this, QStringLiteral("pip"), false, QStringLiteral("Farbpipette"));
    build(efLab_, Lab, labText);
    build(efHLC_, HLC, hlcText);
    build(efRGB_, RGB, rgbText);

    chip_ = new ClipboardChip(tChip_, lblColorCopied_,
                              {[] { return ColorSample::formatNames(); }, [this]() -> int& { return CopyMark; },
                               [this](int format) { return BuildSample(format); }, {}},
                              this);

    placeControls();

    // Keyboard order: the value fields, then the popup, the list and the search text.
    QList<QWidget*> order;
    for (auto* f : efRGB_)
        order << f;
    for (auto* f : efHLC_)
        order << f;
    for (auto* f : efLab_)
        order << f;
    for (auto* f : efCMYK_)
        order << f;
    order << pmSystems() << lstColors() << srcColors()->efSearch;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);

    // The handlers, bound after every setting.
    connect(chip_, &ClipboardChip::NoteShowing, this, &ColorInputPanel::chip_NoteShowing);
    pmSystems()->installEventFilter(this);
    lstColors()->installEventFilter(this);
    connect(colours_, &ColourListGroup::Loaded, this, &ColorInputPanel::colours_Loaded);
    connect(colours_, &ColourListGroup::Change, this, &ColorInputPanel::lstColors_Change);
    connect(colours_, &ColourListGroup::FanAvailable, this, &ColorInputPanel::FanAvailable);
    connect(colours_, &ColourListGroup::ShowFan, this, &ColorInputPanel::ShowFan);
    connect(colours_, &ColourListGroup::FanChanged, this, &ColorInputPanel::FanChanged);
    auto bindGroup = [this](auto& array, int group) {
        for (int i = int(array.size()) - 1; i >= 0; --i) {
            DoubleEditField* f = array[size_t(i)];
            connect(f, &DoubleEditField::Open, this, [this, group, i] { ef_Open(group, i); });
            f->installEventFilter(this);
            connect(f, &DoubleEditField::TextChange, this, [this, group] { ef_TextChange(group); });
        }
    };
    bindGroup(efCMYK_, CMYK);
    connect(tPipette_, &GUIButton::Action, this, &ColorInputPanel::tPipette_Action);
    bindGroup(efLab_, Lab);
    bindGroup(efHLC_, HLC);
    bindGroup(efRGB_, RGB);
}

void ColorInputPanel::placeControls()
{
    const int h = height();
    gbSample_->setGeometry(Lay::at(Lay::gbSample, h));
    QRect sample = Lay::at(Lay::theSample, h);
    if (!eqsShown())
        sample.setHeight(sample.height() + Lay::kEqsRow);
    theSample_->setGeometry(sample);
    lblColorCopied_->setGeometry(Lay::at(Lay::lblColorCopied, h));
    tChip_->setGeometry(Lay::at(Lay::tChip, h));
    lblEqs_[1]->setGeometry(Lay::at(Lay::lblEqs1, h));
    lblEqs_[0]->setGeometry(Lay::at(Lay::lblEqs0, h));
    gbColorSystem_->setGeometry(Lay::at(Lay::gbColorSystem, h));
    colours_->place(listPlacement(h));
    gbRGBHLCLab_->setGeometry(Lay::at(Lay::gbRGBHLCLab, h));
    for (int i = 0; i < 4; ++i)
        lblValues_[size_t(i)]->setGeometry(Lay::at(Lay::lblValues[i], h));
    for (int i = 0; i < 4; ++i)
        efCMYK_[size_t(i)]->setGeometry(Lay::at(Lay::efCMYK[i], h));
    tPipette_->setGeometry(Lay::at(Lay::tPipette, h));
    for (int i = 0; i < 3; ++i) {
        efLab_[size_t(i)]->setGeometry(Lay::at(Lay::efLab[i], h));
        efHLC_[size_t(i)]->setGeometry(Lay::at(Lay::efHLC[i], h));
        efRGB_[size_t(i)]->setGeometry(Lay::at(Lay::efRGB[i], h));
    }
}

void ColorInputPanel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!gbSample_)
        return;
    placeControls();
    if (theSample_->isOpen())
        theSample_->Reset();
}

bool ColorInputPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (watched == pmSystems()) {
            pmSystems_GotFocus();
        } else if (watched == lstColors()) {
            lstColors_GotFocus();
        } else {
            for (int g = RGB; g <= CMYK; ++g)
                forEachField(g, [&](DoubleEditField* f) {
                    if (watched == f)
                        ef_GotFocus(g);
                });
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- opening, the central rewrite, the edited group ---------------------------

void ColorInputPanel::Event_Open()
{
    // The owner-drawn controls open now, so a panel opened while hidden is
    // complete before its first show.
    theSample_->open();
    tChip_->open();
    tPipette_->open();
    AppRelated::SetWin32Fonts(this);

    colours_->setFanOnAir(false);
    mColor->SetTo(QStringLiteral("Lab"), 60, -50, 50, QStringLiteral("start color"));
    mByPass = -1;
    UpdateFields(true);
    colours_->open();
    if (eqsShown())
        setEqsShown(false);
}

QString ColorInputPanel::composeName() const
{
    auto join = [](const QString& caption, const auto& fields) {
        QStringList texts;
        for (const DoubleEditField* f : fields)
            texts << f->text();
        return caption + QStringLiteral(" (") + texts.join(QStringLiteral("  ")) + QLatin1Char(')');
    };
    switch (mByPass) {
    case RGB:
        return join(kCaptions[RGB], efRGB_);
    case HLC:
        return join(kCaptions[HLC], efHLC_);
    case Lab:
        return join(kCaptions[Lab], efLab_);
    case CMYK:
        return join(kCaptions[CMYK], efCMYK_);
    default: {
        const int row = lstColors()->ListIndex();
        return row == -1 ? QString() : lstColors()->Cell(row, 0);
    }
    }
}

void ColorInputPanel::writeGroup(int group)
{
    CompleteColor& c = *mColor;
    switch (group) {
    case RGB:
        ObjectExtends::IntValue(efRGB_[0], NumberFormat::shownWhole(c.Red));
        ObjectExtends::IntValue(efRGB_[1], NumberFormat::shownWhole(c.Green));
        ObjectExtends::IntValue(efRGB_[2], NumberFormat::shownWhole(c.Blue));
        break;
    case HLC:
        ObjectExtends::IntValue(efHLC_[0], NumberFormat::shownWhole(c.H));
        ObjectExtends::IntValue(efHLC_[1], NumberFormat::shownWhole(c.L()));
        ObjectExtends::IntValue(efHLC_[2], NumberFormat::shownWhole(c.C));
        break;
    case Lab:
        ObjectExtends::DoubleValue(efLab_[0], c.L());
        ObjectExtends::DoubleValue(efLab_[1], c.a);
        ObjectExtends::DoubleValue(efLab_[2], c.b);
        break;
    case CMYK:
        c.updateCMYKs(false);
        ObjectExtends::IntValue(efCMYK_[0], c.Cyan);
        ObjectExtends::IntValue(efCMYK_[1], c.Magenta);
        ObjectExtends::IntValue(efCMYK_[2], c.Yellow);
        ObjectExtends::IntValue(efCMYK_[3], c.Black);
        break;
    default:
        break;
    }
}

void ColorInputPanel::UpdateFields(bool raiseColorChanged)
{
    lblColorCopied_->hide();
    const QString name = composeName();
    for (int g = RGB; g <= CMYK; ++g)
        if (g != mByPass)
            writeGroup(g);
    theSample_->SetColor(toColor(mColor->GetRGBColor()));
    mColor->ColorLabel = name;
    if (raiseColorChanged)
        emit ColorChanged(*mColor, name);
    else
        emit NameChanged(name);
    gbSample_->setFrameText(kSampleTitle + name);
}

void ColorInputPanel::BoldValuesDescription(int group)
{
    for (int i = 0; i < 4; ++i) {
        QLabel* l = lblValues_[size_t(i)];
        if (l->font().bold()) {
            l->setFont(uiFont(10, false));
            setTextColour(l, 0xF2F2F2);
        }
    }
    if (group >= 0 && group < 4) {
        QLabel* l = lblValues_[size_t(group)];
        setTextColour(l, 0xFFFFFF);
        l->setFont(uiFont(10, true));
        wasBold_[size_t(group)] = true;
        if (mSystemName != kCaptions[group]) {
            mSystemName = kCaptions[group];
            emit SystemChanged(mSystemName, false);
        }
    }
    mByPass = group;
    for (QLabel* l : lblValues_)
        l->update();
}

void ColorInputPanel::forEachField(int group, const std::function<void(DoubleEditField*)>& f) const
{
    auto each = [&](const auto& array) {
        for (DoubleEditField* field : array)
            f(field);
    };
    switch (group) {
    case RGB:
        each(efRGB_);
        break;
    case HLC:
        each(efHLC_);
        break;
    case Lab:
        each(efLab_);
        break;
    case CMYK:
        each(efCMYK_);
        break;
    default:
        break;
    }
}

DoubleEditField* ColorInputPanel::firstFieldOf(int group) const
{
    switch (group) {
    case RGB:
        return efRGB_[0];
    case HLC:
        return efHLC_[0];
    case Lab:
        return efLab_[0];
    case CMYK:
        return efCMYK_[0];
    default:
        return nullptr;
    }
}

void ColorInputPanel::focusGroup(int group)
{
    DoubleEditField* f = firstFieldOf(group);
    if (!f)
        return;
    // The group's texts were just written from the colour: once it is the
    // edited group their delayed reports would set the colour again from its
    // own rounded texts, under another name. They are dropped.
    forEachField(group, [](DoubleEditField* field) { field->vTimer->stop(); });
    // A field that holds the focus already gets no new focus event: mark its group here.
    const bool had = f->hasFocus();
    f->setFocus(Qt::OtherFocusReason);
    if (had)
        ef_GotFocus(group);
}

void ColorInputPanel::SetUserColor(const QString& space, double v1, double v2, double v3, double v4)
{
    mByPass = -1;
    int group = -1;
    if (space == kCaptions[Lab]) {
        mColor->SetTo(QStringLiteral("Lab"), v1, v2, v3, QStringLiteral("La*b* Farbe"));
        group = Lab;
    } else if (space == kCaptions[CMYK]) {
        mColor->CMYKSetTo(float(v1), float(v2), float(v3), float(v4));
        group = CMYK;
    } else {
        mColor->SetTo(space, v1, v2, v3, space + QStringLiteral(" Farbe"));
        if (space == kCaptions[RGB])
            group = RGB;
        else if (space == kCaptions[HLC])
            group = HLC;
    }
    // Every group is written from the new colour before the focus moves: the
    // focus event arrives inside setFocus and marks the group from then on.
    lstColors()->setListIndex(-1);
    UpdateFields(true);
    focusGroup(group);
    theSample_->SetColor(toColor(mColor->GetRGBColor()));
}

void ColorInputPanel::SetUserColor(const EasyColor& colour)
{
    mByPass = -1;
    mColor->SetTo(QStringLiteral("Lab"), colour.L, colour.a, colour.b, QStringLiteral("La*b* Farbe"));
    lstColors()->setListIndex(-1);
    theSample_->SetColor(toColor(mColor->GetRGBColor()));
    UpdateFields(true);
    focusGroup(Lab);
}

QString ColorInputPanel::CLFName() const
{
    return pmSystems()->currentText();
}

void ColorInputPanel::FillSystems(const QStringList& names, int start)
{
    open();
    colours_->FillSystems(names, start);
}

// ---- value fields ---------------------------------------------------------------

void ColorInputPanel::ef_Open(int group, int index)
{
    int i = 0;
    forEachField(group, [&](DoubleEditField* f) {
        if (i++ != index)
            return;
        const Lay::FieldKind k = Lay::fieldKind(group, index);
        f->ResetTo(k.nType, k.minVal, k.maxVal);
        f->isHueBox = k.hue;
    });
}

void ColorInputPanel::ef_GotFocus(int group)
{
    BoldValuesDescription(group);
    if (lstColors()->ListIndex() != -1)
        lstColors()->setListIndex(-1);
}

void ColorInputPanel::ef_TextChange(int group)
{
    if (mByPass != group)
        return;
    using ObjectExtends::DoubleValue;
    using ObjectExtends::IntValue;
    switch (group) {
    case RGB:
        mColor->SetTo(QStringLiteral("RGB"), IntValue(efRGB_[0]), IntValue(efRGB_[1]), IntValue(efRGB_[2]),
                      QStringLiteral("RGB Farbe"));
        break;
    case HLC:
        mColor->SetTo(QStringLiteral("HLC"), IntValue(efHLC_[0]), IntValue(efHLC_[1]), IntValue(efHLC_[2]),
                      QStringLiteral("HLC Farbe"));
        break;
    case Lab:
        mColor->SetTo(QStringLiteral("Lab"), DoubleValue(efLab_[0]), DoubleValue(efLab_[1]),
                      DoubleValue(efLab_[2]), QStringLiteral("La*b* Farbe"));
        break;
    case CMYK:
        mColor->CMYKSetTo(float(IntValue(efCMYK_[0])), float(IntValue(efCMYK_[1])), float(IntValue(efCMYK_[2])),
                          float(IntValue(efCMYK_[3])));
        break;
    default:
        return;
    }
    UpdateFields(true);
}

void ColorInputPanel::tPipette_Action()
{
    emit ShowPipette();
}

void ColorInputPanel::OpenPipetteSheet(QWidget* owner)
{
    auto* sheet = new wndSelfPipette(owner);
    sheet->setOwnerSelector(this);
    pipetteSheet_ = sheet;
    sheet->ShowSheet();
}

wndSelfPipette* ColorInputPanel::pipetteSheet() const
{
    return pipetteSheet_.data();
}

// ---- colour system, list, search, scroll bar, fan toggle --------------------------

bool ColorInputPanel::eqsShown() const
{
    return !lblEqs_[0]->isHidden();
}

void ColorInputPanel::setEqsShown(bool shown)
{
    lblEqs_[0]->setVisible(shown);
    lblEqs_[1]->setVisible(shown);
    placeControls();
    theSample_->Reset();
}

void ColorInputPanel::pmSystems_GotFocus()
{
    BoldValuesDescription(-1);
}

void ColorInputPanel::lstColors_GotFocus()
{
    BoldValuesDescription(-1);
}

void ColorInputPanel::colours_Loaded(const QString& name)
{
    mSystemName = name;
    emit SystemChanged(name, true);
}

void ColorInputPanel::lstColors_Change(int row)
{
    if (row == -1) {
        if (eqsShown())
            setEqsShown(false);
        return;
    }
    const RegisteredListBox* list = lstColors();
    BoldValuesDescription(-1);
    if (mSystemName != pmSystems()->currentText()) {
        mSystemName = pmSystems()->currentText();
        emit SystemChanged(mSystemName, false);
    }
    mColor->SetTo(QStringLiteral("Lab"), NumberFormat::textToNumber(list->Cell(row, 1)),
                  NumberFormat::textToNumber(list->Cell(row, 2)), NumberFormat::textToNumber(list->Cell(row, 3)),
                  list->Cell(row, 0));
    const QString value = list->Cell(row, 4);
    const QString zelvo = list->Cell(row, 5);
    if (!value.isEmpty() || !zelvo.isEmpty()) {
        if (!eqsShown())
            setEqsShown(true);
        lblEqs_[0]->setText(zelvo.isEmpty() ? QStringLiteral("Zelvo: —") : zelvo);
        lblEqs_[1]->setText(value.isEmpty() ? QStringLiteral("HBW: —")
                                            : QStringLiteral("HBW: ") + NumberFormat::shownDecimalText(value));
    } else if (eqsShown()) {
        setEqsShown(false);
    }
    UpdateFields(true);
}

void ColorInputPanel::UnpressFan()
{
    colours_->UnpressFan();
}

// ---- clipboard sample ------------------------------------------------------------

QImage ColorInputPanel::BuildSample(int format) const
{
    const QColor colour = toColor(mColor->GetRGBColor());
    CompleteColor print;
    print.CMYKSetTo(float(mColor->Cyan), float(mColor->Magenta), float(mColor->Yellow), float(mColor->Black));
    const QString nameLine = mByPass == -1 ? mColor->ColorLabel : kCustomName;
    auto texts = [](const auto& fields) {
        QStringList t;
        for (const DoubleEditField* f : fields)
            t << f->text();
        return t;
    };
    const QString values = ColorSample::valuesText(format, texts(efLab_), texts(efRGB_), texts(efCMYK_));
    return ColorSample::build(format, colour, toColor(print.GetRGBColor()), nameLine, values);
}

QTimer* ColorInputPanel::tmrChip() const
{
    return chip_->timer();
}

void ColorInputPanel::chip_NoteShowing()
{
    // Black on a light colour, white on a dark one.
    setTextColour(lblColorCopied_, mColor->L() > 70 ? 0x000000 : 0xFFFFFF);
    lblColorCopied_->raise();
}
