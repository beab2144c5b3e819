/*
 * Implements the RGB set-up window, which edits the gamma or sRGB curve, the white point with its
 * observer, and the primaries. All controls are built and connected first and then opened in a
 * fixed order. Event_Open records the global profile texts and observer and loads them into the
 * controls. Several handlers write RGBSpaceConstants::Observer, and the default button rebuilds
 * the global profile while the window is open, so Event_Close restores the recorded state unless
 * OK accepted. OK refuses an unusable choice, otherwise writes and stores the texts and rebuilds
 * the calibration.
 */
#include "tools/rgbsetup/wndRGBSetup.h"

#include "controls/buttons/roundButton.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/sliders/hSlider.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"
#include "tools/rgbsetup/RGBSetupTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace RGBSetupProfile;
using ObjectExtends::DoubleValue;

// --- the gamma marks ---------------------------------------------------------

void GammaValueLabel::mousePressEvent(QMouseEvent* e)
{
    // MouseDown is emitted for the left button only, before the base class handles the press.
    if (e->button() == Qt::LeftButton)
        emit MouseDown();
    QLabel::mousePressEvent(e);
}

void GammaValueLabel::enterEvent(QEnterEvent* e)
{
    // Enter and leave become signals, so the window can make the mark under the pointer bold and
    // set it back.
    emit MouseEnter();
    QLabel::enterEvent(e);
}

void GammaValueLabel::leaveEvent(QEvent* e)
{
    emit MouseExit();
    QLabel::leaveEvent(e);
}

// --- the window --------------------------------------------------------------

namespace {

// The client area in pixels; every geometry below is absolute within it.
constexpr QSize kClientSize(253, 417);

QLabel* makeLabel(QWidget* parent, const QRect& r, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    // Vertical centring is always added to the horizontal alignment chosen by the caller.
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

DoubleEditField* makeField(QWidget* parent, const QRect& r, int precision)
{
    auto* f = new DoubleEditField(parent);
    f->setGeometry(r);
    // Precision is the field's number of decimals: 5 for chromaticities and 2 for gamma.
    f->Precision = precision;
    f->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return f;
}

QGroupBox* makeFrame(QWidget* parent, const QRect& r, const QString& title)
{
    auto* g = new QGroupBox(title, parent);
    g->setGeometry(r);
    // The controls are children of the canvas, not of the frame, so their rects are canvas
    // coordinates and the frame is only drawn behind them.
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

// The face of a help button: an oval with a question mark.
void questionMarkFace(roundButton* b)
{
    b->shapeForm = 0;
    b->upMask = AppPictures::get(QStringLiteral("mask_qm"));
    // The same mask serves up and down, so pressing does not change the outline.
    b->downMask = b->upMask;
    b->upCaption = QStringLiteral("?");
}

// Enables a popup's fields when its last item, the user's own entry, is
// selected, and disables them otherwise; true for the user's own entry.
template <size_t N>
bool openForOwnEntry(const QComboBox* popup, const std::array<DoubleEditField*, N>& fields)
{
    // The own entry is found by position, the last item, which matches kUserWhite and
    // kUserPrimaries.
    const bool own = popup->currentIndex() == popup->count() - 1;
    for (DoubleEditField* f : fields)
        f->setEnabled(own);
    return own;
}

// A preset's numbers into the fields, five decimals each.
template <size_t N>
void showPreset(const std::array<DoubleEditField*, N>& fields, const std::array<double, N>& values)
{
    // Field i takes value i, so the field arrays must keep the order of the preset arrays.
    for (size_t i = 0; i < N; ++i)
        fields[i]->setText(chromaticityText(values[i]));
}

void colourText(QLabel* l, const QColor& c)
{
    // Only the text colour changes; the rest of the label's palette is kept.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

} // namespace

wndRGBSetup::wndRGBSetup()
{
    // Layout comes first because CreateControls places every control on the canvas that Layout
    // creates.
    Layout();
    CreateControls();
}

wndRGBSetup::~wndRGBSetup() = default;

void wndRGBSetup::Layout()
{
    canvas = setUpClient(RGBSetupTexts::windowTitle(), kClientSize);
    // The standard window background of the framework, not the tools' black.
    canvas->setPalette(QApplication::palette(this));
    canvas->setAutoFillBackground(true);
    // The custom hint keeps only the title and the close box, so there are no minimize or maximize
    // buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void wndRGBSetup::CreateControls()
{
    QWidget* c = canvas;

    // Gamma.
    gbGamma = makeFrame(c, {8, 4, 237, 95}, QStringLiteral("Gamma"));
    chkSRGBGamma = new QCheckBox(QStringLiteral("sRGB Gamma Funktion"), c);
    chkSRGBGamma->setGeometry(18, 74, 150, 16);
    // The rects follow label order 0.75, 3.00, 2.20, 1.80, so the marks appear left to right as
    // 0.75, 1.80, 2.20, 3.00 (x 21, 80, 111, 156). Index i still maps to kGammaMarks[i].
    const QRect markRects[4] = {{21, 50, 29, 14}, {156, 50, 28, 14}, {111, 50, 28, 14}, {80, 50, 28, 14}};
    for (int i = 0; i < 4; ++i) {
        auto* l = new GammaValueLabel(QString::fromLatin1(kGammaLabels[size_t(i)]), c);
        l->setGeometry(markRects[i]);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblGammaVal[size_t(i)] = l;
    }
    sldGamma = new hSlider(c);
    sldGamma->setGeometry(21, 24, 155, 16);
    // The slider runs in hundredths of gamma: 75 to 300 stand for 0.75 to 3.00.
    sldGamma->Min = kSliderMin;
    sldGamma->Max = kSliderMax;
    sldGamma->PageStep = 1;
    sldGamma->KnobColor = Qt::black;
    sldGamma->setFocusPolicy(Qt::NoFocus);
    btnHelpGamma = new roundButton(c);
    btnHelpGamma->setGeometry(215, 72, 18, 18);
    btnHelpGamma->captionColor = Qt::black;
    btnHelpGamma->Toggles = false;
    btnHelpGamma->isDown = false;
    btnHelpGamma->setFocusPolicy(Qt::NoFocus);
    efGamma = makeField(c, {194, 24, 41, 18}, kGammaDecimals);

    // White point and observer.
    gbWhitepoint = makeFrame(c, {8, 111, 237, 92}, QStringLiteral("Weißpunkt") + QString(11, u' '));
    lblIndicators[0] = makeLabel(c, {41, 148, 45, 18}, QStringLiteral("Weiß"), Qt::AlignRight);
    lblIndicators[1] = makeLabel(c, {110, 130, 40, 13}, QStringLiteral("x"), Qt::AlignHCenter);
    lblIndicators[2] = makeLabel(c, {186, 130, 40, 13}, QStringLiteral("y"), Qt::AlignHCenter);
    lblIndicators[8] = makeLabel(c, {19, 175, 67, 18}, QStringLiteral("Beobachter"), Qt::AlignRight);
    rbObserver[0] = new QRadioButton(QStringLiteral("2 Grad"), c);
    rbObserver[0]->setGeometry(98, 175, 60, 18);
    rbObserver[1] = new QRadioButton(QStringLiteral("10 Grad"), c);
    rbObserver[1]->setGeometry(173, 175, 60, 18);
    // 10 degrees is checked at first; PopulateCurrentProfile later checks the button of the stored
    // observer.
    rbObserver[1]->setChecked(true);
    // The group makes the two buttons exclusive; ids 0 and 1 match the index rbObserver_Action
    // takes, 0 for 2 degrees and 1 for 10.
    auto* observers = new QButtonGroup(this);
    observers->addButton(rbObserver[0], 0);
    observers->addButton(rbObserver[1], 1);
    efWhite[0] = makeField(c, {99, 148, 65, 18}, kChromaticityDecimals);
    efWhite[1] = makeField(c, {174, 148, 65, 18}, kChromaticityDecimals);
    pmWhite = new QComboBox(c);
    pmWhite->setGeometry(80, 106, 152, 22);
    for (const char* item : kWhiteItems)
        pmWhite->addItem(QString::fromUtf8(item));
    // Item 0 only until Event_Open selects the stored position.
    pmWhite->setCurrentIndex(0);

    // Primaries.
    gbPhosphors = makeFrame(c, {8, 218, 237, 129}, QStringLiteral("Primaries") + QString(16, u' '));
    lblIndicators[3] = makeLabel(c, {42, 258, 45, 20}, QStringLiteral("Rot:"), Qt::AlignRight);
    colourText(lblIndicators[3], QColor(0xBF, 0x3F, 0x3F));
    lblIndicators[4] = makeLabel(c, {42, 287, 45, 20}, QStringLiteral("Grün:"), Qt::AlignRight);
    colourText(lblIndicators[4], QColor(0x3F, 0xBF, 0x3F));
    lblIndicators[5] = makeLabel(c, {42, 317, 45, 20}, QStringLiteral("Blau:"), Qt::AlignRight);
    colourText(lblIndicators[5], QColor(0x3F, 0x3F, 0xC1));
    lblIndicators[6] = makeLabel(c, {111, 238, 40, 18}, QStringLiteral("x"), Qt::AlignHCenter);
    lblIndicators[7] = makeLabel(c, {180, 238, 40, 18}, QStringLiteral("y"), Qt::AlignHCenter);
    efPhosphors[1] = makeField(c, {173, 259, 60, 18}, kChromaticityDecimals);
    // Red y is created before red x; openControls and the tab order follow the same sequence 1, 0,
    // 2 to 5.
    efPhosphors[0] = makeField(c, {105, 259, 60, 18}, kChromaticityDecimals);
    efPhosphors[2] = makeField(c, {105, 288, 60, 18}, kChromaticityDecimals);
    efPhosphors[3] = makeField(c, {173, 288, 60, 18}, kChromaticityDecimals);
    efPhosphors[4] = makeField(c, {105, 318, 60, 18}, kChromaticityDecimals);
    efPhosphors[5] = makeField(c, {173, 318, 60, 18}, kChromaticityDecimals);
    pmPhosphors = new QComboBox(c);
    pmPhosphors->setGeometry(80, 215, 152, 20);
    for (const char* item : kPrimariesItems)
        pmPhosphors->addItem(QString::fromUtf8(item));
    pmPhosphors->setCurrentIndex(0);

    // The buttons.
    btnBack = new QPushButton(QStringLiteral("OK"), c);
    btnBack->setGeometry(135, 386, 110, 20);
    btnBack->setDefault(true);
    btnDefault = new QPushButton(QStringLiteral("Vorgabe (sRGB)"), c);
    btnDefault->setGeometry(8, 354, 208, 20);
    btnCancel = new QPushButton(QStringLiteral("Abbruch"), c);
    btnCancel->setGeometry(8, 386, 110, 20);
    btnHelpSRGB = new roundButton(c);
    btnHelpSRGB->setGeometry(227, 356, 18, 18);
    btnHelpSRGB->captionColor = Qt::black;
    btnHelpSRGB->Toggles = false;
    btnHelpSRGB->isDown = false;
    btnHelpSRGB->setFocusPolicy(Qt::NoFocus);

    setTabOrder();

    // Events, after the settings.
    connect(chkSRGBGamma, &QCheckBox::clicked, this, &wndRGBSetup::chkSRGBGamma_Action);
    for (int i = 0; i < 4; ++i) {
        // Each mark's index is captured by value, so the same three handlers serve all four
        // labels.
        connect(lblGammaVal[size_t(i)], &GammaValueLabel::MouseDown, this, [this, i] { lblGammaVal_MouseDown(i); });
        connect(lblGammaVal[size_t(i)], &GammaValueLabel::MouseExit, this, [this, i] { lblGammaVal_MouseExit(i); });
        connect(lblGammaVal[size_t(i)], &GammaValueLabel::MouseEnter, this, [this, i] { lblGammaVal_MouseEnter(i); });
    }
    connect(sldGamma, &hSlider::Action, this, &wndRGBSetup::sldGamma_Action);
    connect(sldGamma, &hSlider::ValueChanged, this, &wndRGBSetup::sldGamma_ValueChanged);
    connect(sldGamma, &hSlider::Initialize, this, &wndRGBSetup::sldGamma_Initialize);
    connect(btnHelpGamma, &roundButton::Init, this, &wndRGBSetup::btnHelpGamma_Init);
    connect(btnHelpGamma, &roundButton::Action, this, &wndRGBSetup::btnHelpGamma_Action);
    connect(efGamma, &DoubleEditField::Open, this, &wndRGBSetup::efGamma_Open);
    connect(efGamma, &DoubleEditField::TextChange, this, &wndRGBSetup::efGamma_TextChange);
    for (int i = 0; i < 2; ++i) {
        // clicked again, so a programmatic setChecked must be followed by an explicit
        // rbObserver_Action.
        connect(rbObserver[size_t(i)], &QRadioButton::clicked, this, [this, i] { rbObserver_Action(i); });
        connect(efWhite[size_t(i)], &DoubleEditField::Open, this, [this, i] { efWhite_Open(i); });
    }
    // activated fires only on a user choice, not on setCurrentIndex, which is why
    // PopulateCurrentProfile calls the change handlers itself.
    connect(pmWhite, &QComboBox::activated, this, &wndRGBSetup::pmWhite_Change);
    for (int i = 0; i < 6; ++i)
        connect(efPhosphors[size_t(i)], &DoubleEditField::Open, this, [this, i] { efPhosphors_Open(i); });
    connect(pmPhosphors, &QComboBox::activated, this, &wndRGBSetup::pmPhosphors_Change);
    connect(btnBack, &QPushButton::clicked, this, &wndRGBSetup::btnBack_Action);
    connect(btnDefault, &QPushButton::clicked, this, &wndRGBSetup::btnDefault_Action);
    connect(btnCancel, &QPushButton::clicked, this, &wndRGBSetup::btnCancel_Action);
    connect(btnHelpSRGB, &roundButton::Init, this, &wndRGBSetup::btnHelpSRGB_Init);
    connect(btnHelpSRGB, &roundButton::Action, this, &wndRGBSetup::btnHelpSRGB_Action);

    // Runs after every connection is made, so any signal the controls send while opening reaches
    // its handler.
    openControls();
}

// The controls open in the order of the layout: the slider has its value before
// the gamma field opens, and the fields exist before the popups open.
void wndRGBSetup::openControls()
{
    // The slider opens first because efGamma_Open reads sldGamma->Value().
    sldGamma->open();
    btnHelpGamma->open();
    efGamma->open();
    for (DoubleEditField* f : efWhite)
        f->open();
    // pmWhite_Open only enables or disables the white fields for the current item.
    pmWhite_Open();
    for (int i : {1, 0, 2, 3, 4, 5})
        efPhosphors[size_t(i)]->open();
    pmPhosphors_Open();
    btnHelpSRGB->open();
}

// The keyboard order: each frame's controls in their order, the frames among
// the window's own controls.
void wndRGBSetup::setTabOrder()
{
    const QList<QWidget*> order = {chkSRGBGamma,   efGamma,        rbObserver[0],  rbObserver[1],
                                   efWhite[0],     efWhite[1],     pmWhite,        efPhosphors[1],
                                   efPhosphors[0], efPhosphors[2], efPhosphors[3], efPhosphors[4],
                                   efPhosphors[5], pmPhosphors,    btnBack,        btnDefault,
                                   btnCancel};
    // Each step links one widget to the next, so 17 widgets give 16 links. The slider and the help
    // buttons are left out because they take no focus.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void wndRGBSetup::Event_Open()
{
    AppRelated::SetWin32Fonts(this);
    // Clears a flag left from an earlier opening, so the first slider move updates the field.
    fromEdFld = false;
    // Read before PopulateCurrentProfile, which overwrites the global observer with the stored
    // one.
    oldObserver = RGBSpaceConstants::Observer;
    PopulateCurrentProfile();
    // Copied after loading; PopulateCurrentProfile does not write the texts, so they are still
    // those of the moment of opening.
    oldProfile = RGBSpaceConstants::crtProfile;
    oldProfileIndexes = RGBSpaceConstants::crtProfileIndexes;
}

// --- reading and writing the profile ------------------------------------------

void wndRGBSetup::PopulateCurrentProfile()
{
    const Choice c = choiceOf({RGBSpaceConstants::crtProfile, RGBSpaceConstants::crtProfileIndexes});
    chkSRGBGamma->setChecked(c.srgbCurve);
    // Called directly because setChecked emits no clicked. It enables or disables the gamma
    // controls and, under the sRGB curve, puts the slider back to 220.
    chkSRGBGamma_Action();
    if (!c.srgbCurve)
        sldGamma->setValue(sliderValueOf(c.gamma));

    RGBSpaceConstants::Observer = c.observer;
    // Any observer other than 2 selects the 10-degree button.
    const int observer = c.observer == 2 ? 0 : 1;
    rbObserver[size_t(observer)]->setChecked(true);
    // The observer is set before the popups because rbObserver_Action and pmWhite_Change fill the
    // white preset for the current observer.
    rbObserver_Action(observer);

    pmWhite->setCurrentIndex(c.whiteIndex);
    pmWhite_Change();
    pmPhosphors->setCurrentIndex(c.primariesIndex);
    pmPhosphors_Change();

    // Stored numbers are shown only for the user's own entries; for a preset item, the change
    // handler has already filled the fields with the preset.
    if (pmWhite->currentIndex() == kUserWhite)
        for (int i = 0; i < 2; ++i)
            DoubleValue(efWhite[size_t(i)], c.white[size_t(i)]);
    if (pmPhosphors->currentIndex() == kUserPrimaries)
        for (int i = 0; i < 6; ++i)
            DoubleValue(efPhosphors[size_t(i)], c.primaries[size_t(i)]);
}

Choice wndRGBSetup::currentChoice() const
{
    Choice c;
    c.srgbCurve = chkSRGBGamma->isChecked();
    // The gamma is taken from the field even under the sRGB curve; textsOf then writes -1 in its
    // place.
    c.gamma = DoubleValue(efGamma);
    for (int i = 0; i < 2; ++i)
        c.white[size_t(i)] = DoubleValue(efWhite[size_t(i)]);
    for (int i = 0; i < 6; ++i)
        c.primaries[size_t(i)] = DoubleValue(efPhosphors[size_t(i)]);
    // Taken from the global, which rbObserver_Action keeps in step with the radio buttons.
    c.observer = RGBSpaceConstants::Observer;
    c.whiteIndex = pmWhite->currentIndex();
    c.primariesIndex = pmPhosphors->currentIndex();
    return c;
}

void wndRGBSetup::SetTheNewProfile()
{
    const Texts t = textsOf(currentChoice());
    RGBSpaceConstants::crtProfile = t.profile;
    RGBSpaceConstants::crtProfileIndexes = t.indexes;
}

// --- gamma -------------------------------------------------------------------

void wndRGBSetup::chkSRGBGamma_Action()
{
    const bool own = !chkSRGBGamma->isChecked();
    sldGamma->setEnabled(own);
    efGamma->setEnabled(own);
    for (GammaValueLabel* l : lblGammaVal)
        l->setEnabled(own);
    if (!own)
        sldGamma->setValue(kSliderStart);
}

void wndRGBSetup::lblGammaVal_MouseDown(int index)
{
    // Clicking mark i writes kGammaMarks[i] into the field, for example 1.80 for the rightmost
    // label but one.
    DoubleValue(efGamma, kGammaMarks[size_t(index)]);
}

void wndRGBSetup::lblGammaVal_MouseExit(int index)
{
    GammaValueLabel* l = lblGammaVal[size_t(index)];
    QFont f = l->font();
    f.setBold(false);
    l->setFont(f);
    // Runs for disabled labels too, which does no harm because entering did not make them bold.
    l->unsetCursor();
}

void wndRGBSetup::lblGammaVal_MouseEnter(int index)
{
    GammaValueLabel* l = lblGammaVal[size_t(index)];
    // Disabled marks, as under the sRGB curve, get neither bold text nor the hand cursor.
    if (!l->isEnabled())
        return;
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setCursor(Qt::PointingHandCursor);
}

void wndRGBSetup::sldGamma_Action(int value)
{
    // The flag set by efGamma_TextChange consumes one Action, so the slider does not write its
    // rounded value over the text just typed. For example, typing 1.234 puts the slider at 123
    // without the field becoming 1.23.
    if (fromEdFld) {
        fromEdFld = false;
        return;
    }
    DoubleValue(efGamma, value / 100.0);
}

void wndRGBSetup::sldGamma_ValueChanged(int value)
{
    // Unlike Action, this ignores fromEdFld and always writes value / 100 into the field.
    DoubleValue(efGamma, value / 100.0);
}

void wndRGBSetup::sldGamma_Initialize()
{
    // The slider's starting position, 220, stands for gamma 2.20.
    sldGamma->setValue(kSliderStart);
}

void wndRGBSetup::efGamma_Open()
{
    // Limits the field to the gamma range 0.75 to 3 before it shows the slider's value.
    efGamma->ResetTo(1, kGammaMin, kGammaMax);
    // Shows the slider position as a gamma; for example, 220 becomes 2.2.
    DoubleValue(efGamma, sldGamma->Value() / 100.0);
}

void wndRGBSetup::efGamma_TextChange()
{
    // A value the slider would ignore (an empty field) must not leave the
    // flag set for the next drag.
    const int v = sliderValueOf(DoubleValue(efGamma));
    // For example, 2.5 gives 250 and moves the slider, while 0.5 gives 50, below 75, and returns
    // before the flag is touched.
    if (v < sldGamma->Min || v > sldGamma->Max)
        return;
    // Set just before setValue, so the Action that follows is skipped once.
    fromEdFld = true;
    sldGamma->setValue(v);
}

void wndRGBSetup::btnHelpGamma_Init()
{
    questionMarkFace(btnHelpGamma);
}

void wndRGBSetup::btnHelpGamma_Action()
{
    showMessage(RGBSetupTexts::gammaHelpMessage(), RGBSetupTexts::gammaHelpTitle());
}

// --- white point and observer ---------------------------------------------------

void wndRGBSetup::rbObserver_Action(int index)
{
    // Radio 0 means 2 degrees and any other 10. The global is written at once, and Event_Close
    // puts it back unless OK accepted.
    RGBSpaceConstants::Observer = index == 0 ? 2 : 10;
    // The white presets depend on the observer, so the white fields are refilled for the current
    // item.
    pmWhite_Change();
}

void wndRGBSetup::efWhite_Open(int index)
{
    // Limits a white field to the range 0 to 1.
    efWhite[size_t(index)]->ResetTo(1, 0, 1);
}

void wndRGBSetup::pmWhite_Open()
{
    openForOwnEntry(pmWhite, efWhite);
}

void wndRGBSetup::pmWhite_Change()
{
    // For a preset item, the fields are disabled and refilled; for the user's white, they are
    // enabled and keep what was typed.
    if (!openForOwnEntry(pmWhite, efWhite))
        showPreset(efWhite, whitePreset(pmWhite->currentIndex()));
}

// --- primaries -----------------------------------------------------------------

void wndRGBSetup::efPhosphors_Open(int index)
{
    // Limits a primaries field to the range 0 to 1.
    efPhosphors[size_t(index)]->ResetTo(1, 0, 1);
}

void wndRGBSetup::pmPhosphors_Open()
{
    openForOwnEntry(pmPhosphors, efPhosphors);
}

void wndRGBSetup::pmPhosphors_Change()
{
    // As for the white: a preset refills the disabled fields, and the user's own entry leaves them
    // open.
    if (!openForOwnEntry(pmPhosphors, efPhosphors))
        showPreset(efPhosphors, primariesPreset(pmPhosphors->currentIndex()));
}

// --- the buttons ---------------------------------------------------------------

void wndRGBSetup::btnBack_Action()
{
    // The check comes before any global is written, so a refused choice leaves the profile and the
    // controls as they are.
    const QString reason = refusal(currentChoice());
    if (!reason.isEmpty()) {
        showMessage(RGBSetupTexts::refusedMessage(reason), RGBSetupTexts::windowTitle());
        return;
    }
    SetTheNewProfile();
    // The result of StoreProfile only picks the message; the texts are applied and the calibration
    // is rebuilt either way.
    const bool stored = RGBSpaceConstants::StoreProfile();
    ColorEngineSetup::SetCalibrationCore();
    // Keeps Event_Close from putting back the texts and observer recorded at opening.
    accepted = true;
    showMessage(stored ? RGBSetupTexts::restartMessage()
                       : RGBSetupTexts::storeFailedMessage(RGBSpaceConstants::storedProfileWritePath()),
                RGBSetupTexts::windowTitle());
    close();
}

void wndRGBSetup::btnDefault_Action()
{
    // The copy taken when the window opened stays: "Abbruch" goes back to it
    // however often the default was shown. The default is that of the
    // 10-degree observer it names, white point included, whichever observer
    // was chosen before.
    RGBSpaceConstants::Observer = 10;
    // The default is built after the observer is set to 10, and PopulateCurrentProfile then reads
    // the new globals back into the controls.
    RGBSpaceConstants::BuildDefaultProfile(true);
    PopulateCurrentProfile();
    // The calibration follows the default at once; Event_Close rebuilds the old one unless OK
    // accepts.
    ColorEngineSetup::SetCalibrationCore();
}

void wndRGBSetup::btnCancel_Action()
{
    // Closes without setting accepted, so Event_Close restores the state recorded at opening.
    close();
}

void wndRGBSetup::Event_Close()
{
    // "Abbruch" and the close box alike: the texts, the observer and the
    // calibration of the moment the window opened.
    if (!accepted)
        Snapshot{{oldProfile, oldProfileIndexes}, oldObserver}.restore();
}

void wndRGBSetup::btnHelpSRGB_Init()
{
    questionMarkFace(btnHelpSRGB);
}

void wndRGBSetup::btnHelpSRGB_Action()
{
    showMessage(RGBSetupTexts::calibrationHelpMessage(), RGBSetupTexts::calibrationHelpTitle());
}

void wndRGBSetup::showMessage(const QString& message, const QString& title)
{
    // Every message uses the picture "edt_u" and has this window as its parent.
    Platform::showMessage(message, title, AppPictures::get(QStringLiteral("edt_u")), this);
}

void wndRGBSetup::keyPressEvent(QKeyEvent* e)
{
    // Return presses "OK", Escape "Abbruch", where the control with the focus
    // has not taken the key.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // click() runs the same handler as a mouse press, refusal check included.
        btnBack->click();
        return;
    case Qt::Key_Escape:
        btnCancel->click();
        return;
    default:
        // Other keys go on to the tool window's own handling.
        ToolWindow::keyPressEvent(e);
    }
}

class wndRGBSetup* wndRGBSetup()
{
    // Every caller gets the window from ToolWindow::single instead of constructing one.
    return ToolWindow::single<class wndRGBSetup>();
}
