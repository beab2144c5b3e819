// The RGB set-up window driven as a user does: opening on the profile in force,
// the presets, the gamma slider and field in step, "OK", "Vorgabe (sRGB)",
// "Abbruch" and the close box, refusals and messages.
#include "app/ToolRegistry.h"
#include "common/QtPrinters.h"
#include "common/ToolWindowFixture.h"
#include "controls/buttons/roundButton.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/lists/editfieldTimer.h"
#include "controls/sliders/hSlider.h"
#include "engine/AppFolders.h"
#include "engine/BradfordCAT.h"
#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"
#include "tools/rgbsetup/RGBSetupProfile.h"
#include "tools/rgbsetup/wndRGBSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <lcms2.h>

// The window's class; its accessor has the same name.
using Window = class wndRGBSetup;

namespace {

// One call of the message box hook, kept so tests can check the text, the title and whether an
// icon was passed.
struct Message {
    QString text;
    QString title;
    bool hasIcon = false;
};

class RGBSetupWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        // A skipped test returns before touching the shared profile or the message hook.
        if (IsSkipped())
            return;
        ASSERT_TRUE(userHome.isValid());
        // "RGBSetup" goes to a configuration folder of this test's own.
        QStandardPaths::setTestModeEnabled(true);
        NumberFormat::setDisplayLocale(QLocale::c());
        RGBSpaceConstants::Observer = 0;
        RGBSpaceConstants::BuildDefaultProfile(true);
        ColorEngineSetup::SetCalibrationCore();
        // Messages are recorded in order instead of shown; the icon only counts as present or
        // absent.
        Platform::setMessageBox([this](const QString& text, const QString& title, const QImage& icon, QWidget*) {
            messages.push_back({text, title, !icon.isNull()});
        });
    }
    void TearDown() override
    {
        // An open window is closed before the defaults are rebuilt, because closing puts back its
        // snapshot and would overwrite them afterwards.
        if (auto* w = ToolWindow::current<Window>())
            closeAndForget(w);
        RGBSpaceConstants::Observer = 0;
        RGBSpaceConstants::BuildDefaultProfile(true);
        ColorEngineSetup::SetCalibrationCore();
        ToolWindowTest::TearDown();
    }

    Window* open()
    {
        // The window is opened through the registry as the program does, then made active so that
        // key clicks reach its widgets.
        auto* w = openTool<Window>(ToolRegistry::Tool::RGBSetup);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        // The fields report their typing at once in these tests.
        for (DoubleEditField* f : fields(w))
            f->vTimer->setInterval(1);
        return w;
    }
    static QList<DoubleEditField*> fields(Window* w)
    {
        QList<DoubleEditField*> all{w->efGamma, w->efWhite[0], w->efWhite[1]};
        for (DoubleEditField* f : w->efPhosphors)
            all << f;
        return all;
    }
    // Picks a popup item with the keyboard, as a user does.
    static void choose(QComboBox* popup, int index)
    {
        popup->setFocus();
        // One step at a time, so every item between the current one and the target is selected on
        // the way; passing preset 8 before reaching the user's entry 9 is why the user fields then
        // hold preset 8's numbers.
        while (popup->currentIndex() < index)
            QTest::keyClick(popup, Qt::Key_Down);
        while (popup->currentIndex() > index)
            QTest::keyClick(popup, Qt::Key_Up);
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
    static void clickButton(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2)); }
    // Types over a field's whole text and reports it with Tab.
    static void type(DoubleEditField* f, const QString& text)
    {
        f->setFocus();
        // Ctrl+A selects the whole text so that the typing replaces it; Tab moves the focus away,
        // which makes the field report its value.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, text);
        QTest::keyClick(f, Qt::Key_Tab);
    }
    static QStringList texts(const std::array<DoubleEditField*, 6>& f)
    {
        QStringList out;
        for (DoubleEditField* e : f)
            out << e->text();
        return out;
    }
    // The gamma slider and field have settled: the field's report has come and
    // moved nothing any more.
    static void waitSettled(Window* w)
    {
        // QTRY_VERIFY keeps processing events until the gamma field's timer has stopped or the
        // wait runs out.
        QTRY_VERIFY(!w->efGamma->vTimer->isActive());
    }
    QByteArray storedBytes() const
    {
        QFile f(RGBSpaceConstants::storedProfileWritePath());
        // A missing or unreadable file reads as an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // userHome is declared before the overrides because members are built in declaration order and
    // the overrides read its path.
    QTemporaryDir userHome;
    // For the fixture's lifetime HOME and the configuration folder point into the temporary
    // folder, so a stored profile lands there and goes with it.
    EnvOverride homeVar{"HOME", userHome.path().toUtf8()};
    EnvOverride configVar{"XDG_CONFIG_HOME", (userHome.path() + "/config").toUtf8()};
    std::vector<Message> messages;
};

} // namespace

TEST_F(RGBSetupWindow, OpensThroughTheRegistryOnTheDefaultWorkingSpace)
{
    Window* w = open();
    EXPECT_EQ(w->windowTitle(), "RGB Einstellungen");
    EXPECT_TRUE(w->isVisible());
    // The canvas has a fixed size.
    EXPECT_EQ(w->canvas->size(), QSize(253, 417));
    // With the sRGB curve checked, the gamma slider, the gamma field and the value marks are all
    // disabled, while the slider still shows 220.
    EXPECT_TRUE(w->chkSRGBGamma->isChecked());
    EXPECT_FALSE(w->sldGamma->isEnabled());
    EXPECT_FALSE(w->efGamma->isEnabled());
    for (QLabel* l : w->lblGammaVal)
        EXPECT_FALSE(l->isEnabled());
    EXPECT_EQ(w->sldGamma->Value(), 220);
    EXPECT_EQ(w->efGamma->text(), "2.20");
    // The second observer button is the 10-degree one; the default profile sets the global
    // observer to 10.
    EXPECT_TRUE(w->rbObserver[1]->isChecked());
    EXPECT_EQ(RGBSpaceConstants::Observer, 10);
    EXPECT_EQ(w->pmWhite->currentText(), "6500 °K (D65)");
    EXPECT_EQ(w->efWhite[0]->text(), "0.31380");
    EXPECT_EQ(w->efWhite[1]->text(), "0.33100");
    EXPECT_FALSE(w->efWhite[0]->isEnabled());
    EXPECT_EQ(w->pmPhosphors->currentText(), "HDV (ITU-R 709-2)");
    EXPECT_EQ(texts(w->efPhosphors), QStringList({"0.64000", "0.33000", "0.30000", "0.60000", "0.15000", "0.06000"}));
    EXPECT_FALSE(w->efPhosphors[0]->isEnabled());
    // Opening changes nothing in force.
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10");
    // A second open brings the same window forward.
    EXPECT_EQ(ToolRegistry::open(ToolRegistry::Tool::RGBSetup), w);
}

TEST_F(RGBSetupWindow, PresetsFillTheFieldsForEachObserver)
{
    Window* w = open();
    const char* whites[5][4] = {{"0.34570", "0.35850", "0.34770", "0.35950"},
                                {"0.33240", "0.34740", "0.33410", "0.34880"},
                                {"0.31270", "0.32900", "0.31380", "0.33100"},
                                {"0.29900", "0.31490", "0.29970", "0.31740"},
                                {"0.28480", "0.29320", "0.28480", "0.29320"}};
    for (int observer : {0, 1}) {
        // Button 0 is 2 degrees and button 1 is 10; a click changes the global observer at once.
        clickButton(w->rbObserver[size_t(observer)]);
        EXPECT_EQ(RGBSpaceConstants::Observer, observer == 0 ? 2 : 10);
        for (int i = 0; i < 5; ++i) {
            choose(w->pmWhite, i);
            // Row i of the table and columns observer * 2 and observer * 2 + 1: button 0 reads the
            // 2-degree pair, button 1 the 10-degree pair.
            EXPECT_EQ(w->efWhite[0]->text(), whites[i][observer * 2]) << i;
            EXPECT_EQ(w->efWhite[1]->text(), whites[i][observer * 2 + 1]) << i;
            // A preset fills the fields but leaves them disabled.
            EXPECT_FALSE(w->efWhite[1]->isEnabled());
        }
    }
    const char* primaries[9] = {
        "0.73470 0.26530 0.11520 0.82640 0.15660 0.01770", "0.64000 0.33000 0.21000 0.71000 0.15000 0.06000",
        "0.73500 0.26500 0.27400 0.71700 0.16700 0.00900", "0.64000 0.33000 0.29000 0.60000 0.15000 0.06000",
        "0.64000 0.33000 0.30000 0.60000 0.15000 0.06000", "0.67000 0.33000 0.21000 0.71000 0.14000 0.08000",
        "0.63000 0.34000 0.29500 0.60500 0.15000 0.07500", "0.63000 0.34000 0.31000 0.59500 0.15500 0.07000",
        "0.62500 0.34000 0.28000 0.59500 0.15500 0.07000"};
    for (int i = 0; i < 9; ++i) {
        choose(w->pmPhosphors, i);
        EXPECT_EQ(texts(w->efPhosphors).join(u' '), primaries[i]) << i;
    }
    // The user's own entries: enabled, holding what the last preset showed;
    // the observer then leaves the user's white alone.
    choose(w->pmPhosphors, 9);
    EXPECT_EQ(texts(w->efPhosphors).join(u' '), primaries[8]);
    for (DoubleEditField* f : w->efPhosphors)
        EXPECT_TRUE(f->isEnabled());
    choose(w->pmWhite, 5);
    EXPECT_TRUE(w->efWhite[0]->isEnabled());
    // The user's white keeps the y of preset 4 at 10 degrees, 0.29320, the last preset passed on
    // the way.
    EXPECT_EQ(w->efWhite[1]->text(), "0.29320");
    type(w->efWhite[0], "0.3");
    clickButton(w->rbObserver[0]);
    // The typed text stays as typed, without padding to five decimals, and the observer does not
    // replace it.
    EXPECT_EQ(w->efWhite[0]->text(), "0.3");
    EXPECT_EQ(w->efWhite[1]->text(), "0.29320");
}

TEST_F(RGBSetupWindow, GammaMarksSliderAndFieldSettle)
{
    Window* w = open();
    clickButton(w->chkSRGBGamma);
    EXPECT_FALSE(w->chkSRGBGamma->isChecked());
    EXPECT_TRUE(w->sldGamma->isEnabled() && w->efGamma->isEnabled() && w->lblGammaVal[3]->isEnabled());
    EXPECT_EQ(w->sldGamma->Value(), 220); // unchecking leaves the slider

    // The spy counts slider moves, to show that the field's report does not move the slider a
    // second time.
    QSignalSpy moved(w->sldGamma, &hSlider::ValueChanged);
    click(w->lblGammaVal[3]); // "1.80"
    EXPECT_EQ(w->efGamma->text(), "1.80");
    // A click on a mark writes the field first; the slider follows only after the field's timer,
    // hence the waiting comparison.
    QTRY_COMPARE(w->sldGamma->Value(), 180);
    waitSettled(w);
    // Exactly one move: the field's later report of 1.80 finds the slider already there.
    EXPECT_EQ(moved.count(), 1);
    EXPECT_EQ(w->efGamma->text(), "1.80");

    // Typed values: rounded to the slider's step, never truncated; the field's
    // own limits hold 3.5 at 3.00.
    const std::tuple<const char*, int, const char*> typed[] = {
        {"1.15", 115, "1.15"}, {"2.3", 230, "2.30"}, {"2.5", 250, "2.50"}, {"3.5", 300, "3.00"}, {"1", 100, "1.00"}};
    // The slider is checked right after Tab, and the field's padded text only after it settles:
    // "2.3" gives 230 and then "2.30"; "3.5" gives 300 and "3.00".
    for (const auto& [text, slider, shown] : typed) {
        type(w->efGamma, QString::fromLatin1(text));
        EXPECT_EQ(w->sldGamma->Value(), slider) << text;
        waitSettled(w);
        EXPECT_EQ(w->efGamma->text(), shown) << text;
    }
    // Dragging the slider writes into the field at every step.
    QTest::mousePress(w->sldGamma, Qt::LeftButton, {}, QPoint(w->sldGamma->knobLeft() + 6, 8));
    QTest::mouseMove(w->sldGamma, QPoint(-10, 8));
    QTest::mouseRelease(w->sldGamma, Qt::LeftButton, {}, QPoint(-10, 8));
    EXPECT_EQ(w->sldGamma->Value(), 75);
    EXPECT_EQ(w->efGamma->text(), "0.75");

    // The sRGB curve: slider at 220, controls off, the marks no longer take clicks.
    clickButton(w->chkSRGBGamma);
    // Checking the curve again moves the slider back to 220 and the field to 2.20, whatever the
    // slider held.
    EXPECT_EQ(w->sldGamma->Value(), 220);
    EXPECT_EQ(w->efGamma->text(), "2.20");
    EXPECT_FALSE(w->lblGammaVal[0]->isEnabled());
}

TEST_F(RGBSetupWindow, OkStoresTheProfileRecalibratesAndAsksForARestart)
{
    Window* w = open();
    // QPointer becomes null once the window is deleted, which shows that OK closed it.
    QPointer<Window> guard(w);
    clickButton(w->chkSRGBGamma);
    click(w->lblGammaVal[3]);
    QTRY_COMPARE(w->sldGamma->Value(), 180);
    clickButton(w->rbObserver[0]);
    choose(w->pmWhite, 0);
    choose(w->pmPhosphors, 1);
    // btnBack is the window's OK button.
    clickButton(w->btnBack);

    // The file holds the profile text, one byte of value 5, then the index text.
    EXPECT_EQ(storedBytes(), QByteArray("1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2\x05" "0;0;1"));
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;0;1");
    EXPECT_EQ(ColorEngineSetup::gk_gamma, 1.8);
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3457);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Bitte starten Sie das Programm erneut, damit die RGB-Einstellungen wirksam werden.");
    EXPECT_EQ(messages[0].title, "RGB Einstellungen");
    EXPECT_TRUE(messages[0].hasIcon);
    // The window is deleted later; sending the posted deletion events runs that deletion now so
    // the guard can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // The next start reads it back, observer included.
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(false);
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;0;1");
    EXPECT_EQ(RGBSpaceConstants::Observer, 2);
    // And the window opens on it.
    w = open();
    EXPECT_FALSE(w->chkSRGBGamma->isChecked());
    EXPECT_EQ(w->sldGamma->Value(), 180);
    EXPECT_EQ(w->efGamma->text(), "1.80");
    EXPECT_TRUE(w->rbObserver[0]->isChecked());
    EXPECT_EQ(w->pmWhite->currentIndex(), 0);
    EXPECT_EQ(w->pmPhosphors->currentIndex(), 1);
}

TEST_F(RGBSetupWindow, OkWithTheSRGBSettingsGivesTheStandardMatrices)
{
    Window* w = open();
    clickButton(w->rbObserver[0]); // D65 and HDV stay selected
    clickButton(w->btnBack);
    // At 2 degrees the D65 preset becomes 0.3127, 0.329, and gamma -1 marks the sRGB curve.
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;2");
    EXPECT_EQ(ColorEngineSetup::gk_gamma, -1);

    // IEC 61966-2-1.
    const double iec[9] = {0.4124, 0.3576, 0.1805, 0.2126, 0.7152, 0.0722, 0.0193, 0.1192, 0.9505};
    // The tolerance of 1e-4 matches the four decimals of the standard's table.
    const Matrix3x3& m = ColorEngineSetup::rgb2xyz_3x3;
    const double got[9] = {m.a11, m.a12, m.a13, m.a21, m.a22, m.a23, m.a31, m.a32, m.a33};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(got[i], iec[i], 1e-4) << i;

    // Each primary carried to D50 of the 2-degree observer (the La*b* white
    // now), against Little CMS's Bradford adaptation and against its own
    // profile built from the same white and primaries.
    const cmsCIExyY whiteXyY{0.3127, 0.329, 1.0};
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.3, 0.6, 1.0}, {0.15, 0.06, 1.0}};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsHPROFILE profile = cmsCreateRGBProfile(&whiteXyY, &primaries, curves);
    ASSERT_NE(profile, nullptr);
    const cmsTagSignature tags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    // Whites as XYZ with Y = 1: X = x / y and Z = (1 - x - y) / y; d50 is built the same way from
    // the program's D50.
    const cmsCIEXYZ src{0.3127 / 0.329, 1.0, (1 - 0.3127 - 0.329) / 0.329};
    const cmsCIEXYZ d50{RGBSpaceConstants::D50_x() / RGBSpaceConstants::D50_y(), 1.0,
                        (1 - RGBSpaceConstants::D50_x() - RGBSpaceConstants::D50_y()) / RGBSpaceConstants::D50_y()};
    for (int c = 0; c < 3; ++c) {
        const cmsCIEXYZ column{got[c], got[3 + c], got[6 + c]};
        BradfordCAT cat;
        // Each matrix column is a primary's XYZ under the working white; the adaptation leaves its
        // D50 XYZ in Xd, Yd and Zd.
        cat.XYZtoD50Lab(column.X, column.Y, column.Z, ColorEngineSetup::x_White, ColorEngineSetup::y_White);
        cmsCIEXYZ want;
        // Little CMS adapts the same column from the same source white to the same D50 with its
        // Bradford transform, so the agreement is tight.
        ASSERT_TRUE(cmsAdaptToIlluminant(&want, &src, &d50, &column));
        EXPECT_NEAR(cat.Xd, want.X, 3e-6) << c;
        EXPECT_NEAR(cat.Yd, want.Y, 3e-6) << c;
        EXPECT_NEAR(cat.Zd, want.Z, 3e-6) << c;
        // Little CMS's profile adapts to its own D50 (0.9642, 1, 0.8249).
        const auto* colorant = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, tags[c]));
        ASSERT_NE(colorant, nullptr);
        // A looser 3e-4 here, since the profile's colorants are adapted to Little CMS's own D50
        // and not to the program's.
        EXPECT_NEAR(cat.Xd, colorant->X, 3e-4) << c;
        EXPECT_NEAR(cat.Yd, colorant->Y, 3e-4) << c;
        EXPECT_NEAR(cat.Zd, colorant->Z, 3e-4) << c;
    }
    cmsCloseProfile(profile);
    cmsFreeToneCurve(linear);
}

TEST_F(RGBSetupWindow, UserPrimariesAreStoredAndShownAgain)
{
    Window* w = open();
    choose(w->pmPhosphors, 9);
    // Field 2 is green x and field 5 is blue y.
    type(w->efPhosphors[2], "0.25");
    type(w->efPhosphors[5], "0.04");
    clickButton(w->btnBack);
    // The keyboard passed the presets up to the last one, whose numbers stayed.
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3138;0.331;0.625;0.34;0.25;0.595;0.155;0.04;10");
    // -1 because the curve is still checked, 2 the untouched D65 preset, 9 the user's primaries.
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "-1;2;9");
    w = open();
    // On reopening, the stored user values are shown padded to five decimals and stay editable.
    EXPECT_EQ(texts(w->efPhosphors), QStringList({"0.62500", "0.34000", "0.25000", "0.59500", "0.15500", "0.04000"}));
    EXPECT_TRUE(w->efPhosphors[0]->isEnabled());
}

TEST_F(RGBSetupWindow, CancelAndCloseBoxPutBackWhatWasInForce)
{
    // A non-default profile is put in force and stored before the loop; the file's bytes then
    // serve as the reference that no way of leaving may change.
    RGBSpaceConstants::crtProfile = "2.4;0.3457;0.3585;0.63;0.34;0.31;0.595;0.155;0.07;2";
    RGBSpaceConstants::crtProfileIndexes = "0;0;7";
    RGBSpaceConstants::Observer = 2;
    ColorEngineSetup::SetCalibrationCore();
    const Matrix3x3 before = ColorEngineSetup::rgb2xyz_3x3;
    RGBSpaceConstants::StoreProfile();
    const QByteArray file = storedBytes();

    for (int way = 0; way < 3; ++way) { // "Abbruch", Escape, the close box
        SCOPED_TRACE(way);
        Window* w = open();
        QPointer<Window> guard(w);
        // Gamma 2.4 of the stored profile shows as slider value 240.
        EXPECT_EQ(w->sldGamma->Value(), 240);
        // "Vorgabe (sRGB)" puts the default in force at once, recalibrating while the window is
        // open; pressing it again and switching the observer adds more changes that leaving has to
        // undo.
        clickButton(w->btnDefault);
        EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10");
        EXPECT_EQ(ColorEngineSetup::x_White, 0.3138);
        EXPECT_TRUE(w->chkSRGBGamma->isChecked());
        EXPECT_TRUE(w->rbObserver[1]->isChecked());
        EXPECT_EQ(w->efWhite[0]->text(), "0.31380");
        clickButton(w->btnDefault);
        clickButton(w->rbObserver[0]);
        if (way == 0)
            clickButton(w->btnCancel);
        else if (way == 1)
            QTest::keyClick(w->pmWhite, Qt::Key_Escape);
        else
            w->close();
        // Deletion is deferred, so the posted deletion events are sent before the guard is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guard.isNull());
        EXPECT_EQ(RGBSpaceConstants::crtProfile, "2.4;0.3457;0.3585;0.63;0.34;0.31;0.595;0.155;0.07;2");
        EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;0;7");
        EXPECT_EQ(RGBSpaceConstants::Observer, 2);
        EXPECT_EQ(ColorEngineSetup::gk_gamma, 2.4);
        // Two corners of the matrix stand for the recalibration being undone.
        EXPECT_EQ(ColorEngineSetup::rgb2xyz_3x3.a11, before.a11);
        EXPECT_EQ(ColorEngineSetup::rgb2xyz_3x3.a33, before.a33);
        EXPECT_EQ(storedBytes(), file);
    }
    // None of the three ways shows a message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(RGBSetupWindow, OkRefusesChoicesThatMakeNoWorkingSpace)
{
    struct Case {
        const char* what;
        std::function<void(Window*)> edit;
        const char* reason;
    };
    // Each case edits through the window's controls as a user would, then presses OK.
    const Case cases[] = {
        {"white y 0",
         [](Window* w) {
             choose(w->pmWhite, 5);
             type(w->efWhite[1], "0");
         },
         "Weißpunkt: y muss größer als 0 sein."},
        {"white on x + y = 1",
         [](Window* w) {
             choose(w->pmWhite, 5);
             type(w->efWhite[0], "0.5");
             type(w->efWhite[1], "0.5");
         },
         "Weißpunkt: x + y muss kleiner als 1 sein."},
        {"primaries on one line",
         [](Window* w) {
             choose(w->pmPhosphors, 9);
             const char* v[6] = {"0.1", "0.1", "0.2", "0.2", "0.3", "0.3"};
             for (int i = 0; i < 6; ++i)
                 type(w->efPhosphors[size_t(i)], QString::fromLatin1(v[i]));
         },
         "Geraden"},
        {"blue beyond the spectrum",
         [](Window* w) {
             choose(w->pmPhosphors, 9);
             type(w->efPhosphors[4], "0.95");
         },
         "Blau: x + y"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The messages are cleared for each case, so exactly one message is expected from each
        // refusal.
        messages.clear();
        Window* w = open();
        k.edit(w);
        clickButton(w->btnBack);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(k.reason))) << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].title, "RGB Einstellungen");
        // Nothing stored or applied, and the window stays for a correction.
        EXPECT_EQ(ToolWindow::current<Window>(), w);
        EXPECT_EQ(RGBSpaceConstants::crtProfile, "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10");
        // No file is written, so the fixture's configuration folder stays without one.
        EXPECT_FALSE(QFile::exists(RGBSpaceConstants::storedProfileWritePath()));
        // Collinear primaries would give a singular matrix; finite entries show that the refused
        // choice did not reach the calibration.
        for (double v : {ColorEngineSetup::rgb2xyz_3x3.a11, ColorEngineSetup::xyz2rgb_3x3.a33})
            EXPECT_TRUE(std::isfinite(v));
        // The window is closed and forgotten, so the next case opens a new one on the default
        // profile.
        closeAndForget(w);
    }
}

TEST_F(RGBSetupWindow, AFailedStoreIsReported)
{
    const QString path = RGBSpaceConstants::storedProfileWritePath();
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file belongs
    Window* w = open();
    QPointer<Window> guard(w);
    clickButton(w->rbObserver[0]);
    clickButton(w->btnBack);
    ASSERT_EQ(messages.size(), 1u);
    // The failure message begins with a fixed sentence and names the path that could not be
    // written.
    EXPECT_TRUE(messages[0].text.startsWith("Die RGB-Einstellungen konnten nicht gespeichert werden."));
    EXPECT_TRUE(messages[0].text.contains(path));
    // In force until the program ends.
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3127);
    // The folder that blocked the file is removed again.
    QDir(path).removeRecursively();
}

TEST_F(RGBSetupWindow, DamagedIndexesAreHeldInsideThePopups)
{
    // Gamma 0.5 lies below the slider's lowest value, 75; the indexes 7 and 12 lie outside both
    // popups.
    RGBSpaceConstants::crtProfile = "0.5;0.3;0.32;0.7;0.29;0.2;0.7;0.1;0.05;10";
    RGBSpaceConstants::crtProfileIndexes = "0;7;12";
    Window* w = open();
    // The indexes are held at the user's entries, so the fields show the profile's own numbers.
    EXPECT_EQ(w->pmWhite->currentIndex(), 5);
    EXPECT_EQ(w->pmPhosphors->currentIndex(), 9);
    EXPECT_EQ(w->efWhite[0]->text(), "0.30000");
    EXPECT_EQ(texts(w->efPhosphors), QStringList({"0.70000", "0.29000", "0.20000", "0.70000", "0.10000", "0.05000"}));
    // A gamma the slider does not take leaves slider and field where they were.
    EXPECT_FALSE(w->chkSRGBGamma->isChecked());
    EXPECT_EQ(w->sldGamma->Value(), 220);
    EXPECT_EQ(w->efGamma->text(), "2.20");
}

TEST_F(RGBSetupWindow, HelpButtonsAndKeyboard)
{
    Window* w = open();
    click(w->btnHelpGamma);
    click(w->btnHelpSRGB);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].title, "sRGB Gamma");
    // The help text separates its lines with a carriage return, character 13.
    const QStringList lines = messages[0].text.split(QChar(13));
    EXPECT_TRUE(lines.contains("falls v <= 0.04045: v/12.92"));
    EXPECT_TRUE(lines.contains("falls v > 0.04045: ((v+0.055)/1.055)^2.4"));
    // The divisor must read 12.92, and 12.95 must not appear anywhere in the text.
    EXPECT_FALSE(messages[0].text.contains("12.95"));
    EXPECT_EQ(messages[1].title, "Kalibrierung");
    EXPECT_TRUE(messages[1].text.startsWith("Die Standard-Wandlung zwischen RGB und CIELAB Farbraum"));
    // Neither the slider nor the round buttons take the focus.
    for (QWidget* c : std::initializer_list<QWidget*>{w->sldGamma, w->btnHelpGamma, w->btnHelpSRGB})
        EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);

    // The primaries fields in keyboard order: red y, red x, green x, green y, blue x, blue y.
    choose(w->pmPhosphors, 9);
    choose(w->pmWhite, 5);
    // Starting from the white y field, Tab leads to the white popup and from there into the
    // primaries fields.
    w->efWhite[1]->setFocus();
    QTest::keyClick(w->efWhite[1], Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), w->pmWhite);
    for (int i : {1, 0, 2, 3, 4, 5}) {
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(w->focusWidget(), w->efPhosphors[size_t(i)]) << i;
    }
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(w->focusWidget(), w->pmPhosphors);
    // Return presses "OK".
    QPointer<Window> guard(w);
    // Return on a popup presses OK: one more message, the restart request, and the indexes -1;5;9
    // for the curve on, the user's white and the user's primaries.
    QTest::keyClick(w->pmPhosphors, Qt::Key_Return);
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "-1;5;9");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

TEST_F(RGBSetupWindow, GermanFieldsAndAStoredPoint)
{
    NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
    Window* w = open();
    // The fields use the comma of the German locale.
    EXPECT_EQ(w->efGamma->text(), "2,20");
    EXPECT_EQ(w->efWhite[0]->text(), "0,31380");
    clickButton(w->chkSRGBGamma);
    // The typed comma is read in the German locale: "1,15" gives 115.
    type(w->efGamma, "1,15");
    EXPECT_EQ(w->sldGamma->Value(), 115);
    choose(w->pmWhite, 5);
    type(w->efWhite[0], "0.3"); // either mark types the user's separator
    // The point typed by the user is shown as the locale's comma.
    EXPECT_EQ(w->efWhite[0]->text(), "0,3");
    clickButton(w->btnBack);
    // The stored text keeps the point whatever the locale. White y 0.2932 is preset 4 at 10
    // degrees, passed on the way from D65 to the user's entry, and the marker 0 shows the curve
    // off.
    EXPECT_EQ(RGBSpaceConstants::crtProfile, "1.15;0.3;0.2932;0.64;0.33;0.3;0.6;0.15;0.06;10");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, "0;5;4");
}
