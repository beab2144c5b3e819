// The shared menus, their shortcuts and handlers, the tool actions and the
// help opener.
#include "app/App.h"
#include "common/TestOverrides.h"
#include "app/ToolRegistry.h"
#include "app/ToolsActions.h"
#include "app/mnuTools.h"
#include "colourinput/wndFan.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include "data/Graphics.h"
#include "controls/buttons/ActionLabel.h"
#include "controls/buttons/GUIButton.h"
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A help folder with a few pages, and every opened address recorded.
class AppMenusTest : public ::testing::Test {
protected:
    // Four pages are written under Help/deutsch in the temporary home. The URL opener is replaced
    // before the app instance exists, so nothing is ever really opened.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(home.path() + "/Help/deutsch");
        for (const char* page : {"index.htm", "farbwerte.htm", "harmonie.htm", "farbsets.htm"}) {
            QFile f(home.path() + "/Help/deutsch/" + page);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
        }
        Platform::setUrlOpener([this](const QUrl& url) { opened << url; });
        NewAppInstance();
        ApplicationAddMenuHandlers();
        App()->resetForTests();
        App()->setExitHandler([this](int code) { exits << code; });
    }
    void TearDown() override
    {
        // Registered accessors capture each test's local FakeTool objects, so they are cleared
        // before those objects are gone.
        ToolRegistry::clear();
        Platform::reset();
    }

    // This builds the same local-file URL the help opener receives, so the two can be compared
    // directly.
    QUrl helpUrl(const QString& page) const
    {
        return QUrl::fromLocalFile(QDir(home.path()).absoluteFilePath("Help/deutsch/" + page));
    }

    QTemporaryDir home;
    HomeOverride homeOverride{home.path()};
    QList<QUrl> opened;
    QList<int> exits;
};

// ItemRow is one expected menu entry: its object name, its caption ("-" for a separator) and its
// shortcut, which is empty for separators.
struct ItemRow {
    const char* name;
    QString caption;
    QKeySequence shortcut;
};

TEST_F(AppMenusTest, MenusHoldTheirItemsInOrderWithShortcuts)
{
    QMenu* fenster = ToolsMenu();
    QMenu* hilfe = HelpMenu();
    ASSERT_TRUE(fenster && hilfe);
    EXPECT_EQ(fenster->title(), "Fenster");
    EXPECT_EQ(hilfe->title(), "Hilfe");
    const QList<QAction*> bar = App()->MenuBar->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->menu(), fenster);
    EXPECT_EQ(bar[1]->menu(), hilfe);

    // Separator names are numbered across both menus, 0 here and 1 and 2 under Hilfe. "RGB
    // Einstellungen" comes last, after "Alle schließen".
    const QList<ItemRow> fensterRows = {
        {"ToolsColval", "Farbwerte", QKeySequence("Ctrl+1")},
        {"ToolsNext", "Nächste Farbe", QKeySequence("Ctrl+2")},
        {"ToolsHarmonie", "Farbharmonie", QKeySequence("Ctrl+3")},
        {"ToolsRangeSelector", "Farbauswahl", QKeySequence("Ctrl+4")},
        {"ToolsPipette", "Farbpipette", QKeySequence("Ctrl+5")},
        {"ToolsMood", "Farbsets", QKeySequence("Ctrl+6")},
        {"UntitledSeparator0", "-", QKeySequence()},
        {"FileQuit", "Alle schließen", QKeySequence("Ctrl+Q")},
        {"ToolsCalibration", "RGB Einstellungen", QKeySequence("Ctrl+Shift+Alt+,")},
    };
    const QList<ItemRow> hilfeRows = {
        {"HelpGeneral", "Hilfe", QKeySequence("F1")},
        {"UntitledSeparator1", "-", QKeySequence()},
        {"HelpNewsUpdates", "News + Updates", QKeySequence("Shift+Alt+F1")},
        {"UntitledSeparator2", "-", QKeySequence()},
        {"ToolsAbout", "Über Zelvo digital", QKeySequence("Ctrl+Alt+0")},
    };
    for (auto [menu, rows] : {std::pair{fenster, fensterRows}, std::pair{hilfe, hilfeRows}}) {
        const QList<QAction*> items = menu->actions();
        ASSERT_EQ(items.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].name);
            EXPECT_EQ(items[i]->objectName(), rows[i].name);
            // Separators have no text, so "-" stands in for their caption when comparing.
            EXPECT_EQ(items[i]->isSeparator() ? QString("-") : items[i]->text(), rows[i].caption);
            EXPECT_EQ(items[i]->shortcut(), rows[i].shortcut);
            if (!items[i]->isSeparator()) {
                // ApplicationShortcut lets each shortcut fire from any of the program's windows,
                // not only from the window that owns the menu.
                EXPECT_EQ(items[i]->shortcutContext(), Qt::ApplicationShortcut);
            }
        }
    }
}

TEST_F(AppMenusTest, CalibrationItemShowsOnlyWithShiftOptionAndCommand)
{
    struct Case {
        Qt::KeyboardModifiers mods;
        bool visible;
    };
    // Shift and Alt must be held together with Control or Meta. Each combination that lacks one of
    // the three keys keeps the item hidden.
    const Case cases[] = {
        {Qt::NoModifier, false},
        {Qt::ShiftModifier | Qt::AltModifier, false},
        {Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::ShiftModifier | Qt::ControlModifier, false},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, true},
        {Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier, true},
    };
    for (const Case& c : cases) {
        // Event_EnableMenuItems reads the modifiers through the Platform hook, so each case feeds
        // in its own set of keys.
        Platform::setKeyboardModifiers([c] { return c.mods; });
        App()->Event_EnableMenuItems();
        EXPECT_EQ(ToolsCalibration()->isVisible(), c.visible) << int(c.mods);
        // (Qt reports a hidden action as disabled.)
        EXPECT_EQ(ToolsCalibration()->isEnabled(), c.visible);
        // Exactly one of the item and the stand-by action carries the shortcut.
        EXPECT_NE(App()->calibrationShortcut()->isEnabled(), c.visible);
        // Without modifiers the menu shows eight entries.
        int shown = 0;
        for (QAction* a : ToolsMenu()->actions())
            shown += a->isVisible();
        // The Fenster menu has nine actions including the separator. Only the calibration item
        // ever hides.
        EXPECT_EQ(shown, c.visible ? 9 : 8);
    }
    // The last case leaves the calibration item shown, so at this point every item must be
    // enabled.
    for (QAction* a : ToolsMenu()->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // Visibility is application state that would otherwise carry over into later tests.
    App()->setCalibrationVisible(false);
}

// A stand-in tool window made through an accessor, as a tool would register it.
struct FakeTool {
    // The QPointer becomes null once the window deletes itself on close. get() then makes a new
    // window, and made counts how many were created.
    QPointer<QMainWindow> window;
    int made = 0;
    QWidget* get()
    {
        if (!window) {
            window = new QMainWindow;
            window->setAttribute(Qt::WA_DeleteOnClose);
            ++made;
        }
        return window;
    }
    ~FakeTool() { delete window; }
};

TEST_F(AppMenusTest, ShortcutsOpenToolsAndTheHiddenCalibrationItemStillWorks)
{
    // There is one fake per tool slot. Index 6 is the set-up window opened by the calibration
    // shortcut.
    FakeTool tools[ToolRegistry::kToolCount];
    for (int i = 0; i < ToolRegistry::kToolCount; ++i)
        ToolRegistry::setWindow(ToolRegistry::Tool(i), [&tools, i] { return tools[i].get(); });

    QWidget host;
    host.resize(100, 100);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    App()->installShortcuts(&host);

    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_1, 0}, {Qt::Key_2, 1}, {Qt::Key_3, 2},
                                            {Qt::Key_4, 3}, {Qt::Key_5, 4}, {Qt::Key_6, 5}};
    for (auto [key, tool] : keys) {
        // Each opened tool may take activation, so the key goes to whichever window is active at
        // that moment.
        QTest::keyClick(QApplication::activeWindow() ? QApplication::activeWindow() : &host, key, Qt::ControlModifier);
        EXPECT_EQ(tools[tool].made, 1) << tool;
        ASSERT_TRUE(tools[tool].window);
        EXPECT_TRUE(tools[tool].window->isVisible());
    }
    // "RGB Einstellungen" is hidden, its shortcut opens the set-up window all the same.
    ASSERT_FALSE(ToolsCalibration()->isVisible());
    QTest::keyClick(QApplication::activeWindow(), Qt::Key_Comma,
                    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(tools[6].made, 1);
    // And it also does once the item is shown.
    Platform::setKeyboardModifiers([] { return Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier; });
    App()->Event_EnableMenuItems();
    ASSERT_TRUE(ToolsCalibration()->isVisible());
    // Closing deletes the window through WA_DeleteOnClose once posted deletions are flushed. The
    // next shortcut must then make a second window, so made becomes 2.
    tools[6].window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&host, Qt::Key_Comma, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(tools[6].made, 2);
    App()->setCalibrationVisible(false);
}

TEST_F(AppMenusTest, ASecondOpenBringsTheSameWindowForward)
{
    FakeTool harmonies;
    ToolRegistry::setWindow(ToolRegistry::Tool::Harmonies, [&] { return harmonies.get(); });
    // Index 2 is Harmonies. Two ToolAction calls and one Tools_Action call must all reuse the
    // first window.
    ToolsActions::ToolAction(2);
    QWidget* first = harmonies.window;
    ToolsActions::ToolAction(2);
    App()->Tools_Action(ToolRegistry::Tool::Harmonies);
    EXPECT_EQ(harmonies.made, 1);
    EXPECT_EQ(harmonies.window, first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(AppMenusTest, MenuHandlersOpenTheirToolsAndReturnFalse)
{
    FakeTool tools[ToolRegistry::kToolCount];
    for (int i = 0; i < ToolRegistry::kToolCount; ++i)
        ToolRegistry::setWindow(ToolRegistry::Tool(i), [&tools, i] { return tools[i].get(); });
    const std::pair<const char*, int> items[] = {{"ToolsColval", 0}, {"ToolsNext", 1},
                                                 {"ToolsHarmonie", 2}, {"ToolsRangeSelector", 3},
                                                 {"ToolsPipette", 4}, {"ToolsMood", 5},
                                                 {"ToolsCalibration", 6}};
    for (auto [name, tool] : items) {
        App()->MenuBar->findItem(name)->trigger();
        EXPECT_EQ(tools[tool].made, 1) << name;
    }
    // Tool_Action and HelpGeneral_Action both report false after doing their work.
    EXPECT_FALSE(App()->Tools_Action(ToolRegistry::Tool::ColorValues));
    EXPECT_FALSE(App()->HelpGeneral_Action());
}

TEST_F(AppMenusTest, ToolsNotThereYetDoNothing)
{
    const int windowsBefore = QApplication::topLevelWidgets().size();
    // These indices are either out of range or tools with no registered window; 6 to 9, the web
    // indices, are left out on purpose. None of them may open a window or an address.
    for (int i : {-1, 0, 1, 2, 3, 4, 5, 10, 99}) // no tool registered, no web index
        ToolsActions::ToolAction(i);
    EXPECT_TRUE(opened.isEmpty());
    // An index beyond the tool count gives nullptr instead of a window.
    EXPECT_EQ(ToolRegistry::open(ToolRegistry::Tool(42)), nullptr);
    App()->MenuBar->findItem("ToolsColval")->trigger();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST_F(AppMenusTest, WebButtonsAndNewsItemReachTheOpenerWithTheirAddresses)
{
    // Indices 6 to 9 each open one fixed address, and webAddress returns that same address.
    const std::pair<int, QString> pages[] = {
        {6, "https://www.pivandor.example/"},
        {7, "https://www.zelvo-farben.example/farbtonsuche"},
        {8, "https://www.zelvo-farben.example/musterservice"},
        {9, "https://www.zelvo-farben.example/zelvo-digital-updates"},
    };
    for (auto [index, address] : pages) {
        opened.clear();
        ToolsActions::ToolAction(index);
        ASSERT_EQ(opened.size(), 1) << index;
        EXPECT_EQ(opened[0], QUrl(address));
        EXPECT_EQ(ToolsActions::webAddress(index), address);
    }
    opened.clear();
    // The News + Updates item opens the same address as index 9.
    App()->MenuBar->findItem("HelpNewsUpdates")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(ToolsActions::webAddress(9)));
    opened.clear();
    ToolsActions::ToolAction(10);
    ToolsActions::ToolAction(-1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppMenusTest, MakerAddressesMayComeFromTheEnvironment)
{
    struct Case {
        const char* site;
        const char* design;
        const char* shadeSearch;
        const char* designService;
    };
    // The environment values are taken only when they look usable. In the first case an https site
    // and an http design address are kept. Index 7 opens the maker site with "farbtonsuche"
    // appended, and index 6 opens the design address as given. Other schemes and blank values fall
    // back to the built-in addresses.
    const Case cases[] = {
        {"https://farben.test/", "http://design.test/start", "https://farben.test/farbtonsuche",
         "http://design.test/start"},
        {"file:///etc/passwd", "javascript:alert(1)", "https://www.zelvo-farben.example/farbtonsuche",
         "https://www.pivandor.example/"},
        {"  ", "", "https://www.zelvo-farben.example/farbtonsuche", "https://www.pivandor.example/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        qputenv("ZELVO_MAKER_WEB", c.site);
        qputenv("ZELVO_DESIGN_WEB", c.design);
        opened.clear();
        ToolsActions::ToolAction(7);
        ToolsActions::ToolAction(6);
        ASSERT_EQ(opened.size(), 2);
        EXPECT_EQ(opened[0], QUrl(c.shadeSearch));
        EXPECT_EQ(opened[1], QUrl(c.designService));
    }
    // The variables are removed so later tests get the built-in addresses.
    qunsetenv("ZELVO_MAKER_WEB");
    qunsetenv("ZELVO_DESIGN_WEB");
}

TEST_F(AppMenusTest, HelpPagesOpenWhenThereAndOtherwiseNothing)
{
    struct Case {
        int index;
        const char* page; // nullptr: nothing opens
    };
    // Only indices 0, 2 and 5 open a page here. Every other index opens nothing.
    const Case cases[] = {{0, "farbwerte.htm"}, {1, nullptr}, {2, "harmonie.htm"}, {3, nullptr},
                          {4, nullptr}, {5, "farbsets.htm"}, {6, nullptr}, {7, nullptr},
                          {9, nullptr}, {-1, nullptr}, {10, nullptr}};
    for (const Case& c : cases) {
        opened.clear();
        ToolsActions::ToolHelp(c.index);
        if (c.page) {
            ASSERT_EQ(opened.size(), 1) << c.index;
            EXPECT_EQ(opened[0], helpUrl(c.page));
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.index;
        }
    }
    opened.clear();
    HelpGeneral()->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], helpUrl("index.htm"));

    opened.clear();
    // Once index.htm is gone, general help opens nothing, and so do a misspelled or empty page
    // name. A missing file is never passed to the opener.
    QFile::remove(home.path() + "/Help/deutsch/index.htm");
    HelpGeneral()->trigger();
    AppRelated::ShowHelp("indx.htm");
    AppRelated::ShowHelp("");
    EXPECT_TRUE(opened.isEmpty());

    // Without the Help folder, even a page that opens fine when present stays closed.
    QDir(home.path() + "/Help").removeRecursively();
    ToolsActions::ToolHelp(0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(AppMenusTest, QuitClosesEveryWindowOnceAndExits)
{
    // Counting calls Quit from inside its own close. This checks that a nested quit still closes
    // each window only once and exits only once.
    struct Counting : QWidget {
        int closes = 0;
        void closeEvent(QCloseEvent* e) override
        {
            ++closes;
            App()->Quit(); // a window that quits from its own close, like the palette
            QWidget::closeEvent(e);
        }
    };
    // Quit also reaches windows that are hidden or were never shown.
    Counting shown, hidden, neverShown;
    shown.show();
    hidden.show();
    hidden.hide();
    // A fan window only hides on its close box while its toggle is set; quitting closes it.
    GUIButton toggle;
    toggle.Toggles = true;
    // Pressing the toggle makes the fan window hide rather than close on its close box. Quit must
    // still delete the fan and leave the toggle pressed.
    toggle.Press(false);
    QPointer<wndFan> fan = new wndFan();
    fan->actionButton = &toggle;
    fan->show();
    App()->MenuBar->findItem("FileQuit")->trigger();
    EXPECT_EQ(shown.closes, 1);
    EXPECT_EQ(hidden.closes, 1);
    EXPECT_EQ(neverShown.closes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fan);
    EXPECT_TRUE(toggle.IsPressed());
    EXPECT_EQ(exits, QList<int>{0});
    // A second Quit records no further exit.
    App()->Quit();
    EXPECT_EQ(exits.size(), 1);
}

TEST(AppRelatedTest, NameAndFonts)
{
    EXPECT_EQ(AppRelated::ApplicationName(), "Zelvo digital");
    EXPECT_FALSE(AppRelated::FullscreenOnAir);

    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* label = new QLabel("a", central);
    QFont bold("Serif");
    bold.setPixelSize(20);
    bold.setBold(true);
    label->setFont(bold);
    auto* button = new QPushButton("b", central);
    // Fonts inside a QFrame are left alone when the whole window is processed (inner stays at 20).
    // Passing the container itself applies the font there too.
    auto* container = new QFrame(central); // a container control keeps its own fonts
    auto* inner = new QLabel("c", container);
    inner->setFont(bold);
    auto* canvas = new QWidget(container);
    (void)canvas;
    auto* link = new ActionLabel("Hilfe", central);
    link->setFont(bold);
    auto* owner = new GUIButton(central); // owner-drawn: left alone
    owner->setFont(bold);

    // Affected controls get uiFont(10)'s family and a 10-pixel size, and they keep bold. A
    // GUIButton keeps its own font.
    AppRelated::SetWin32Fonts(&window);
    EXPECT_EQ(label->font().family(), uiFont(10).family());
    EXPECT_EQ(label->font().pixelSize(), 10);
    EXPECT_TRUE(label->font().bold());
    EXPECT_EQ(button->font().pixelSize(), 10);
    EXPECT_EQ(inner->font().pixelSize(), 20);
    EXPECT_EQ(link->font().pixelSize(), 10);
    EXPECT_EQ(link->font().family(), uiFont(10).family());
    EXPECT_EQ(owner->font().pixelSize(), 20);

    AppRelated::SetWin32Fonts(container);
    EXPECT_EQ(inner->font().pixelSize(), 10);
}

} // namespace
