// The open event's sequence, the start-up window's scan and fade, and the
// about box.
#include "app/PalettePrefs.h"
#include "app/ToolRegistry.h"
#include "app/mnuTools.h"
#include "app/wndAbout.h"
#include "app/wndInit.h"
#include "app/wndTools.h"
#include "app_fixture.h"
#include "controls/buttons/roundButton.h"
#include "controls/plates/yellowBar.h"
#include "data/CSFiles.h"
#include "data/FileTypeTable.h"
#include "data/Globals.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

class StartupTest : public AppShellFixture {
protected:
    void TearDown() override
    {
        delete existingInit();
        delete existingAbout();
        delete existingTools();
        QFile::remove(PalettePrefs::filePath());
        AppShellFixture::TearDown();
    }

    // Runs the window's scan now.
    static void runScan(class wndInit* w)
    {
        w->tmrInit->stop();
        QMetaObject::invokeMethod(w, "tmrInit_Action");
    }
    static void tick(QObject* w)
    {
        QMetaObject::invokeMethod(w, "tmrClose_Action");
    }
};

TEST_F(StartupTest, OpenEventRunsItsStepsInOrderAndLeavesThePaletteHidden)
{
    QStringList ran;
    App()->setStepObserver([&ran](const QString& step) { ran << step; });
    QMenuBar colval, harmonies;
    colval.addMenu("Farbwerte-Menü");
    ToolRegistry::setMenuBar(ToolRegistry::Tool::ColorValues, [&] { return &colval; });
    ToolRegistry::setMenuBar(ToolRegistry::Tool::Harmonies, [&] { return &harmonies; });

    App()->Event_Open();
    App()->Event_Open(); // runs once only

    // The steps present so far, in the order of the start-up sequence.
    const QStringList order = {"macEOL", "BuildCMYKSTEPS", "ReadCMYKAtlasValues", "ReadGroups",
                               "ReadPDFDefaults", "FanSelector.Init", "BuildDefaultProfile",
                               "SetCalibrationCore", "pipetteAverage", "sysEncoding", "wndTools",
                               "ToolsRangeSelector", "sharedMenus", "wndInit"};
    EXPECT_EQ(ran, App()->openStepNames());
    int last = -1;
    for (const QString& step : ran) {
        const int at = order.indexOf(step);
        ASSERT_GE(at, 0) << step.toStdString();
        EXPECT_GT(at, last) << step.toStdString();
        last = at;
    }
    for (const char* needed : {"macEOL", "BuildCMYKSTEPS", "ReadCMYKAtlasValues", "ReadGroups", "ReadPDFDefaults",
                               "FanSelector.Init", "BuildDefaultProfile", "SetCalibrationCore", "wndTools",
                               "ToolsRangeSelector", "sharedMenus", "wndInit"})
        EXPECT_TRUE(ran.contains(needed)) << needed;

    EXPECT_EQ(Globals::macEOL, QString(QChar(13)));
    EXPECT_DOUBLE_EQ(ColorEngineSetup::k_kappa, 24389.0 / 27.0);
    EXPECT_EQ(ColorEngineSetup::KVT_STEP_CMYK.size(), 101u);
    // No stored working space: the default one, sRGB curve and BT.709 primaries.
    EXPECT_TRUE(RGBSpaceConstants::crtProfile.startsWith("-1;"));
    ASSERT_TRUE(ColorEngineSetup::GeneralCalibrationProfile);
    EXPECT_LT(ColorEngineSetup::gk_gamma, 0);
    EXPECT_EQ(CSFiles::GroupNames, QStringList({"Farbsystem", "CMYK Atlanten"}));
    ASSERT_TRUE(existingTools());
    EXPECT_FALSE(existingTools()->isVisible());
    ASSERT_TRUE(existingInit());
    EXPECT_TRUE(existingInit()->isVisible());
    EXPECT_TRUE(ToolsRangeSelector()->isEnabled());

    // The tool windows' bars end with "Fenster" and "Hilfe".
    const QList<QAction*> bar = colval.actions();
    ASSERT_EQ(bar.size(), 3);
    EXPECT_EQ(bar[1]->menu(), ToolsMenu());
    EXPECT_EQ(bar[2]->menu(), HelpMenu());
    ASSERT_EQ(harmonies.actions().size(), 2);
    EXPECT_EQ(harmonies.actions()[1]->menu(), HelpMenu());
    ToolRegistry::clear();
    App()->setStepObserver(nullptr);
}

TEST_F(StartupTest, FileTypesAreRegisteredShellFirst)
{
    FileTypeTable::clear();
    InitFileTypes();
    const auto& all = FileTypeTable::all();
    ASSERT_GE(all.size(), 10u);
    const char* const shell[] = {"text", "png", "Clf", "All files", "Usr"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(all[size_t(i)].Name, shell[i]);
    const FileType png = FileTypeTable::find("png");
    EXPECT_EQ(png.Extensions, ".png");
    EXPECT_TRUE(png.MacType.isEmpty());
    EXPECT_EQ(png.MacCreator, "????");
    EXPECT_EQ(FileTypeTable::find("All files").Extensions, ".*");
    EXPECT_EQ(all[5].Name, "PDFFile");
}

// The window system appends an application display name to every title
// ("Startet... — Zelvo digital"): the program sets none, so the titles stay
// exactly the windows' own.
TEST_F(StartupTest, ProgramNamesLeaveTheWindowTitlesAsTheyAre)
{
    const QString org = QCoreApplication::organizationName();
    const QString name = QCoreApplication::applicationName();
    InitApplicationIdentity();
    EXPECT_EQ(QCoreApplication::applicationName(), "zelvo-digital");
    EXPECT_EQ(QCoreApplication::organizationName(), "Zelvo");
    // Unset, the display name follows the application name.
    QCoreApplication::setApplicationName("zelvo-probe");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "zelvo-probe");
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(org);

    EXPECT_EQ(wndInit()->windowTitle(), "Startet...");
    EXPECT_EQ(wndTools()->windowTitle(), "Zelvo digital");
    wndTools()->btnLeftRight->Push();
    EXPECT_EQ(wndTools()->windowTitle(), "Zelvo");
    EXPECT_EQ(wndAbout()->windowTitle(), "Über Zelvo digital");
}

TEST_F(StartupTest, ScanFillsTheBarCreatesColorSetsAndMarksReady)
{
    // A home with the sample collections when the build made them.
    const QString samples = qEnvironmentVariable("ZELVO_SAMPLE_HOME") + "/Color Systems";
    QDir().mkpath(home.path() + "/Color Systems");
    int files = 0;
    for (const QFileInfo& f : QDir(samples).entryInfoList({"*.vtq"}, QDir::Files)) {
        QFile::copy(f.absoluteFilePath(), home.path() + "/Color Systems/" + f.fileName());
        ++files;
    }
    class wndInit* w = wndInit();
    EXPECT_EQ(w->windowTitle(), "Startet...");
    EXPECT_EQ(w->size(), QSize(506, 406));
    EXPECT_EQ(w->StaticText1->text(), "Version " + App::LongVersion());
    EXPECT_EQ(w->StaticText1->geometry(), QRect(371, 300, 125, 15));
    EXPECT_EQ(w->loadBar->geometry(), QRect(22, 326, 461, 6));
    EXPECT_TRUE(w->tmrInit->isActive());
    EXPECT_EQ(w->tmrInit->interval(), 200);
    w->show();
    EXPECT_FALSE(w->loadBar->isVisible());
    EXPECT_FALSE(CSFiles::readyToWork);

    runScan(w);
    EXPECT_TRUE(CSFiles::readyToWork);
    EXPECT_TRUE(w->loadBar->isVisible());
    if (files > 0) {
        EXPECT_GT(w->loadBar->Value(), 0.0);
    }
    EXPECT_EQ(CSFiles::CSystemsFolder, home.path() + "/Color Systems");
    EXPECT_TRUE(QFileInfo(home.path() + "/Color Sets").isDir());
    EXPECT_TRUE(w->tmrReadyToWork->isActive());
    EXPECT_EQ(w->tmrReadyToWork->interval(), 5000);
    EXPECT_FALSE(w->tmrReadyToWork->isSingleShot());
    EXPECT_FALSE(w->tmrClose->isActive());
}

TEST_F(StartupTest, AnExistingColorSetsFileIsLeftAlone)
{
    QFile f(home.path() + "/Color Sets");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    class wndInit* w = wndInit();
    runScan(w);
    EXPECT_TRUE(QFileInfo(home.path() + "/Color Sets").isFile());
    EXPECT_TRUE(CSFiles::readyToWork);
    EXPECT_EQ(w->loadBar->Value(), 0.0); // no collections: the bar stays empty
}

TEST_F(StartupTest, FadeTakesTwentyStepsAndShowsThePaletteOnTheTwentyFirstTick)
{
    class wndTools* palette = wndTools();
    class wndInit* w = wndInit();
    w->show();

    // Clicks and closes before the scan do nothing.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(100, 100));
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->tmrClose->isActive());
    EXPECT_TRUE(w->tmrInit->isActive());

    runScan(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(w->tmrReadyToWork->isActive());
    ASSERT_TRUE(w->tmrClose->isActive());
    EXPECT_EQ(w->tmrClose->interval(), 50);

    // A second click during the fade leaves the running timer as it is.
    const int timerId = w->tmrClose->timerId();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(w->tmrClose->timerId(), timerId);
    w->tmrClose->stop(); // the test drives the ticks

    for (int i = 1; i <= 20; ++i) {
        tick(w);
        ASSERT_EQ(alphas.size(), i);
        EXPECT_NEAR(alphas.last(), 1.0 - 0.05 * i, 1e-6) << i;
        EXPECT_FALSE(palette->isVisible()) << i;
    }
    EXPECT_LT(std::abs(w->alphaW), 1e-15);
    tick(w);
    EXPECT_EQ(alphas.size(), 20);
    EXPECT_FALSE(alphas.contains(1.0f));
    EXPECT_TRUE(palette->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->fadeFinished());
    EXPECT_EQ(existingInit(), nullptr);
}

TEST_F(StartupTest, WithoutAClickTheWaitStartsTheFadeAndACloseAfterTheScanFadesToo)
{
    class wndTools* palette = wndTools();
    class wndInit* w = wndInit();
    w->show();
    w->tmrInit->setInterval(1);
    w->tmrClose->setInterval(1);
    QTRY_VERIFY(CSFiles::readyToWork);
    ASSERT_TRUE(w->tmrReadyToWork->isActive());
    w->tmrReadyToWork->setInterval(5);
    QTRY_VERIFY(w->tmrClose->isActive());
    EXPECT_FALSE(w->tmrReadyToWork->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(palette->isVisible(), 5000);
    EXPECT_EQ(alphas.size(), 20);

    // A second start-up window closed after its scan fades instead of vanishing.
    palette->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = wndInit();
    w->tmrClose->setInterval(1);
    w->show();
    runScan(w);
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->tmrClose->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(palette->isVisible(), 5000);
}

TEST_F(StartupTest, QuittingClosesTheStartupWindowEvenDuringTheScanWait)
{
    class wndInit* w = wndInit();
    w->show();
    App()->Quit();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(StartupTest, AboutBoxShowsAFullBarAndFadesOnAClick)
{
    App()->MenuBar->findItem("ToolsAbout")->trigger();
    class wndAbout* about = existingAbout();
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), "Über Zelvo digital");
    EXPECT_EQ(about->size(), QSize(506, 406));
    EXPECT_EQ(about->loadBar->Value(), 1.0);
    const QImage img = about->grab().toImage();
    const QRgb end = img.pixel(22 + 460, 326 + 2);
    EXPECT_GT(qRed(end), 200); // yellow to the last pixel
    EXPECT_LT(qBlue(end), 100);
    EXPECT_FALSE(about->tmrClose->isActive());

    // The about command again brings the same box.
    App()->ToolsAbout_Action();
    EXPECT_EQ(existingAbout(), about);

    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(50, 50));
    ASSERT_TRUE(about->tmrClose->isActive());
    const int timerId = about->tmrClose->timerId();
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(60, 60));
    EXPECT_EQ(about->tmrClose->timerId(), timerId);
    about->tmrClose->stop();
    for (int i = 0; i < 20; ++i)
        tick(about);
    EXPECT_TRUE(about->isVisible());
    App()->ToolsAbout_Action(); // while fading: the same box
    EXPECT_EQ(existingAbout(), about);
    tick(about);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(alphas.size(), 20);
    EXPECT_EQ(existingAbout(), nullptr);
    EXPECT_TRUE(exits.isEmpty());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    App()->ToolsAbout_Action();
    ASSERT_TRUE(existingAbout());
    EXPECT_EQ(existingAbout()->alphaW, 1.0);
}

} // namespace
