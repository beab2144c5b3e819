/*
 * Drives the group selector through synthetic mouse events against a registry of temporary files.
 * It checks what the selector reports through SystemChanged, the menus it builds, its info button
 * and window, and its backdrop pixels. SetUp points CSFiles at the temporary folder and installs a
 * PopupMenu chooser that records each menu and returns the entry named in pick, so no real menu
 * opens. Each test calls openBar first, then click, chooseGroup or chooseSystem, and TearDown
 * resets the chooser and closes any info window.
 */
#include "common/ModuleRestore.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/pictures/AppPictures.h"
#include "controls/buttons/groupSelector.h"
#include "controls/buttons/wndSystemInfo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A registry of fifteen colour systems and two CMYK atlases in a temporary
// "Color Systems" folder, put back as it was afterwards.
class GroupSelectorTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CollectionsRestore collections;
    QWidget host;
    groupSelector* bar = nullptr;
    std::unique_ptr<QSignalSpy> spy;
    QStringList menuTexts; // the last menu, "*" marking checked entries
    // Text of the entry the chooser returns; empty means every menu is dismissed without a choice.
    QString pick;
    int menus = 0;

    void SetUp() override
    {
        // Set before any entry is added, so addSystem's files and writeInfo's Info folder land
        // where the bar reads them.
        CSFiles::CSystemsFolder = dir.path();
        QDir(dir.path()).mkdir("Info");
        CSFiles::GroupNames = {"Farbsystem", "CMYK Atlanten"};
        CSFiles::ColorSystems.clear();
        // Two-digit numbers keep sorted order equal to numeric order, so System 03 sits at
        // position 3 and System 10 at position 10, as the rememberedSystem checks assume.
        for (int i = 0; i < 15; ++i)
            addSystem(CSFiles::ColorSystems, QStringLiteral("System %1").arg(i, 2, 10, QChar(u'0')));
        CSFiles::CMYKAtlases.clear();
        addSystem(CSFiles::CMYKAtlases, "Atlas A");
        addSystem(CSFiles::CMYKAtlases, "Atlas B");
        // Records every entry, checked ones with a trailing *, and returns the action whose text
        // equals pick, or null, which the bar treats like a dismissed menu.
        PopupMenu::setChooser([this](QMenu& m, const QPoint&) -> QAction* {
            ++menus;
            menuTexts.clear();
            QAction* chosen = nullptr;
            for (QAction* a : m.actions()) {
                // Qt shows a literal ampersand in a menu as &&; undoing that lets pick and
                // menuTexts use names as registered, which the ampersand test relies on.
                const QString text = a->text().replace("&&", "&");
                menuTexts << (a->isChecked() ? text + "*" : text);
                // An empty pick never matches, so a click without an item dismisses the menu even
                // if some entry had empty text.
                if (!pick.isEmpty() && text == pick)
                    chosen = a;
            }
            return chosen;
        });
    }
    void TearDown() override
    {
        // The chooser's lambda holds this fixture, so it is cleared before the fixture is
        // destroyed.
        PopupMenu::reset();
        if (auto* w = existingSystemInfo())
            w->close();
        // Deletes windows whose deletion was deferred, so a closed info window is gone before the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Creates an empty name.vtq in the temporary folder and registers its path under name.
    void addSystem(CSFiles::Registry& r, const QString& name)
    {
        const QString path = QDir(dir.path()).filePath(name + ".vtq");
        QFile f(path);
        (void)f.open(QIODevice::WriteOnly);
        r.insert(name, path);
    }
    // Writes Info/name.txt, the file the info button looks for; ASSERT_TRUE in a void helper ends
    // only this helper, not the calling test.
    void writeInfo(const QString& name, const QByteArray& text)
    {
        QFile f(QDir(dir.path()).filePath("Info/" + name + ".txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A 300 by 22 bar fixes the zones the tests press: x 50 for the group menu, x 200 for the
    // collection menu and x 288 for the info button.
    void openBar(int width = 300)
    {
        bar = new groupSelector(&host);
        bar->setGeometry(0, 0, width, 22);
        spy = std::make_unique<QSignalSpy>(bar, &groupSelector::SystemChanged);
        bar->open();
    }
    // Moves carry no changed button; presses and releases name the left button, with buttons
    // giving what is held afterwards, left on press and none on release.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons = Qt::NoButton)
    {
        const QPointF p(x, y);
        QMouseEvent e(type, p, bar->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    }
    // pick is set first so the menu opened by this press returns the named entry; without an item
    // the menu is dismissed.
    void click(int x, int y, const QString& item = QString())
    {
        pick = item;
        mouse(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, x, y);
    }
    void chooseGroup(const QString& g) { click(50, 11, g); }
    void chooseSystem(const QString& s) { click(200, 11, s); }
    QStringList last() const
    {
        return spy->isEmpty() ? QStringList() : QStringList{spy->last().at(0).toString(), spy->last().at(1).toString()};
    }
};

TEST_F(GroupSelectorTest, OpeningReportsTheTenthSystem)
{
    openBar();
    ASSERT_EQ(spy->count(), 1);
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "System 10"}));
    EXPECT_EQ(bar->groupName(), "Farbsystem");
    EXPECT_EQ(bar->systemName(), "System 10");
    bar->open(); // once only
    EXPECT_EQ(spy->count(), 1);
}

// Each group gets back the collection last chosen in it. Eight signals: one from opening and one
// for each of the seven choices, since every choice here changes what is shown.
TEST_F(GroupSelectorTest, EachGroupRemembersItsCollection)
{
    openBar();
    chooseGroup("CMYK Atlanten");
    EXPECT_EQ(last(), (QStringList{"CMYK Atlanten", "Atlas A"}));
    chooseGroup("Farbsystem");
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "System 10"}));
    chooseSystem("System 03");
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "System 03"}));
    EXPECT_EQ(bar->rememberedSystem(), 3);
    chooseGroup("CMYK Atlanten");
    chooseSystem("Atlas B");
    EXPECT_EQ(last(), (QStringList{"CMYK Atlanten", "Atlas B"}));
    chooseGroup("Farbsystem");
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "System 03"}));
    chooseGroup("CMYK Atlanten");
    EXPECT_EQ(last(), (QStringList{"CMYK Atlanten", "Atlas B"}));
    EXPECT_EQ(spy->count(), 8);
}

// Choosing the group or collection already shown, or dismissing either menu, raises nothing and
// leaves the remembered position at 7.
TEST_F(GroupSelectorTest, MenusCheckTheCurrentEntryAndRepeatsRaiseNothing)
{
    openBar();
    click(50, 11);
    EXPECT_EQ(menuTexts, (QStringList{"Farbsystem*", "CMYK Atlanten"}));
    click(200, 11);
    ASSERT_EQ(menuTexts.size(), 15);
    EXPECT_EQ(menuTexts.filter("*"), QStringList{"System 10*"});
    chooseSystem("System 07");
    click(200, 11);
    EXPECT_EQ(menuTexts.filter("*"), QStringList{"System 07*"});

    const int before = spy->count();
    chooseGroup("Farbsystem");  // the group shown
    chooseSystem("System 07");  // the collection shown
    click(50, 11);              // dismissed
    click(200, 11);             // dismissed
    EXPECT_EQ(spy->count(), before);
    EXPECT_EQ(bar->rememberedSystem(), 7);
}

TEST_F(GroupSelectorTest, NamesAreShownAndReportedAsTheyAre)
{
    addSystem(CSFiles::ColorSystems, "Schwarz & Weiß <b>");
    openBar();
    chooseSystem("Schwarz & Weiß <b>");
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "Schwarz & Weiß <b>"}));
    EXPECT_EQ(bar->lblSystem->textFormat(), Qt::PlainText);
}

// x 0, the gap at x 120, x 270 and 278, row 0 and row 22 below the bar reach no zone and leave
// infoLook at 0, though pick names a group; x 119, 121 and 269 still open menus, fixing the zones'
// edges.
TEST_F(GroupSelectorTest, PressesOutsideTheZonesDoNothing)
{
    openBar();
    for (QPoint p : {QPoint(0, 11), QPoint(120, 11), QPoint(270, 11), QPoint(278, 11), QPoint(50, 0), QPoint(200, 22)})
        click(p.x(), p.y(), "CMYK Atlanten");
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(bar->infoLook(), 0);
    click(119, 21);
    click(121, 1);
    click(269, 11);
    EXPECT_EQ(menus, 3);
}

TEST_F(GroupSelectorTest, PositionsPastTheRegistryTakeTheLastEntry)
{
    // Erasing from the end keeps System 00 to System 04, so the remembered position 10 falls back
    // to the last entry, System 04.
    while (CSFiles::ColorSystems.size() > 5)
        CSFiles::ColorSystems.erase(std::prev(CSFiles::ColorSystems.end()));
    CSFiles::CMYKAtlases.clear();
    openBar();
    EXPECT_EQ(last(), (QStringList{"Farbsystem", "System 04"}));
    click(200, 11);
    EXPECT_EQ(menuTexts.filter("*"), QStringList{"System 04*"});
    chooseGroup("CMYK Atlanten");
    EXPECT_EQ(last(), (QStringList{"CMYK Atlanten", ""}));
    click(200, 11);
    EXPECT_TRUE(menuTexts.isEmpty());
    click(288, 11); // no collection: no info window
    EXPECT_EQ(existingSystemInfo(), nullptr);
}

TEST_F(GroupSelectorTest, EmptyRegistryAndGroupList)
{
    CSFiles::ColorSystems.clear();
    CSFiles::GroupNames.clear();
    openBar();
    EXPECT_EQ(bar->groupName(), "");
    EXPECT_EQ(bar->systemName(), "");
    click(50, 11);
    click(200, 11);
    EXPECT_TRUE(menuTexts.isEmpty());
}

// infoLook is 1 under the mouse, 2 while pressed, and 0 after a release elsewhere or a Leave.
TEST_F(GroupSelectorTest, InfoButtonLooksAndTheInfoWindow)
{
    openBar();
    mouse(QEvent::MouseMove, 288, 11);
    EXPECT_EQ(bar->infoLook(), 1);
    mouse(QEvent::MouseButtonPress, 288, 11, Qt::LeftButton);
    EXPECT_EQ(bar->infoLook(), 2);
    mouse(QEvent::MouseButtonRelease, 200, 11); // released outside: nothing shown
    EXPECT_EQ(bar->infoLook(), 0);
    EXPECT_EQ(existingSystemInfo(), nullptr);

    click(288, 11); // no text file: no window, the look of a mouse over it
    EXPECT_EQ(existingSystemInfo(), nullptr);
    EXPECT_EQ(bar->infoLook(), 1);

    // The window shows only the [German] section of a file whose sections are split by \r, with
    // the infotextede picture.
    writeInfo("System 10", "[German]\rErdige Töne\r[English]\rEarthy tones");
    click(288, 11);
    class wndSystemInfo* w = existingSystemInfo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("System 10 • Info"));
    EXPECT_EQ(w->efInfo->toPlainText(), QString::fromUtf8("Erdige Töne"));
    EXPECT_EQ(w->myPic, AppPictures::get("infotextede"));

    // A second look-up shows in the same window; an atlas without a picture shows GenericCMYK.
    chooseGroup("CMYK Atlanten");
    // An empty file still opens the window with empty text: whether the file exists decides, as
    // System 10 without a file showed.
    writeInfo("Atlas A", "");
    QImage jpg(30, 20, QImage::Format_RGB32);
    jpg.fill(Qt::red);
    click(288, 11);
    EXPECT_EQ(existingSystemInfo(), w);
    EXPECT_EQ(w->efInfo->toPlainText(), "");
    EXPECT_EQ(w->myPic, AppPictures::get("GenericCMYK"));

    // Once Info/Atlas A.jpg exists the window shows that 30 by 20 picture instead of GenericCMYK.
    ASSERT_TRUE(jpg.save(QDir(dir.path()).filePath("Info/Atlas A.jpg"), "JPG"));
    click(288, 11);
    EXPECT_EQ(w->myPic.size(), QSize(30, 20));

    chooseSystem("Atlas B");
    // A file holding (none) opens no window, even with the earlier window closed and deleted
    // first.
    writeInfo("Atlas B", "(none)");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(288, 11);
    EXPECT_EQ(existingSystemInfo(), nullptr);

    mouse(QEvent::MouseMove, 288, 11);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_EQ(bar->infoLook(), 0);
}

TEST_F(GroupSelectorTest, BackdropPixels)
{
    openBar();
    const QImage& pic = bar->backdrop();
    auto rgbAt = [&](int x, int y) { return pic.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgbAt(60, 11), 0x000000u);   // group section
    EXPECT_EQ(rgbAt(200, 11), 0xFFFFFFu);  // collection section
    EXPECT_EQ(rgbAt(150, 0), 0x7F7F7Fu);   // outline
    EXPECT_EQ(qAlpha(pic.pixel(0, 0)), 0); // rounded corner
    EXPECT_EQ(rgbAt(4, 9), 0xFFFFFFu);     // group arrow: 9 wide at the top
    EXPECT_EQ(rgbAt(12, 9), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(8, 13), 0xFFFFFFu);    // 1 wide at the bottom
    EXPECT_EQ(rgbAt(7, 13), 0x000000u);
    EXPECT_EQ(rgbAt(128, 13), 0x000000u);  // collection arrow
    EXPECT_EQ(rgbAt(127, 13), 0xFFFFFFu);

    // The "i" of the info button shows through its mask, darker under the mouse.
    auto darkest = [&] {
        // Returns the darkest grey of the painted widget in the square from (278, 2) to (295, 19):
        // below 0x20 at rest, above 0x30 once the mouse is over the button.
        const QImage shot = bar->grab().toImage();
        int best = 255;
        for (int y = 2; y < 20; ++y)
            for (int x = 278; x < 296; ++x)
                best = std::min(best, qGray(shot.pixel(x, y)));
        return best;
    };
    EXPECT_LT(darkest(), 0x20);
    mouse(QEvent::MouseMove, 288, 11);
    EXPECT_GT(darkest(), 0x30);
}

} // namespace
