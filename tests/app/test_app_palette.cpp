// The tools palette: its three forms from the preferences file, the switches
// between them, the strip's painting and its links.
#include "app/PalettePrefs.h"
#include "app/wndTools.h"
#include "app_fixture.h"
#include "controls/buttons/ActionLabel.h"
#include "controls/buttons/roundButton.h"
#include "app/MakerWeb.h"
#include "app/mnuTools.h"
#include "app/ToolsActions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

class PaletteTest : public AppShellFixture {
protected:
    void SetUp() override
    {
        AppShellFixture::SetUp();
        QFile::remove(PalettePrefs::filePath());
    }
    void TearDown() override
    {
        delete palette;
        QFile::remove(PalettePrefs::filePath());
        AppShellFixture::TearDown();
    }
    void writePrefs(const QByteArray& bytes)
    {
        QFile f(PalettePrefs::filePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    class wndTools* make()
    {
        palette = new class wndTools();
        return palette;
    }
    QByteArray savedBytes()
    {
        QFile f(PalettePrefs::filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QPointer<class wndTools> palette;
};

enum Form { Wide, Narrow, Strip };

void expectForm(class wndTools* w, Form form, int bWidth)
{
    switch (form) {
    case Wide:
    case Narrow: {
        const int width = form == Wide ? 161 : 46;
        EXPECT_EQ(w->size(), QSize(width, 483));
        EXPECT_EQ(w->windowTitle(), form == Wide ? "Zelvo digital" : "Zelvo");
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(w->toolsButtons[i]->geometry(), QRect(3, 3 + 43 * i, bWidth, 40)) << i;
            EXPECT_EQ(w->toolsButtons[i]->showInfo, bWidth > 40 && i < 6) << i;
            EXPECT_FALSE(w->toolsButtons[i]->IsMinimized());
        }
        EXPECT_EQ(w->btnUpDown->pos(), QPoint(6, 433));
        EXPECT_EQ(w->btnUpDown->upCaption, "up");
        EXPECT_EQ(w->GState(), 0);
        break;
    }
    case Strip:
        EXPECT_EQ(w->size(), QSize(242, 24));
        EXPECT_EQ(w->windowTitle(), "Zelvo digital");
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(w->toolsButtons[i]->geometry(), QRect(2 + 22 * i, 2, 20, 20)) << i;
            EXPECT_TRUE(w->toolsButtons[i]->IsMinimized());
        }
        EXPECT_EQ(w->btnUpDown->pos(), QPoint(224, 4));
        EXPECT_EQ(w->btnUpDown->upCaption, "down");
        EXPECT_EQ(w->GState(), 1);
        break;
    }
    EXPECT_EQ(w->BWidth(), bWidth);
}

TEST_F(PaletteTest, OpensInTheFormThePreferencesFileGives)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool file;
        Form form;
        int bWidth;
    };
    const Case cases[] = {
        {"none", {}, false, Wide, 155},
        {"1/0", QByteArray("\x01\x00", 2), true, Strip, 155},
        {"0/1", QByteArray("\x00\x01", 2), true, Narrow, 40},
        {"1/1", QByteArray("\x01\x01", 2), true, Strip, 155},
        {"cut short", QByteArray("\x01", 1), true, Wide, 155},
        {"2/2", QByteArray("\x02\x02", 2), true, Wide, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(PalettePrefs::filePath());
        if (c.file)
            writePrefs(c.bytes);
        delete palette;
        class wndTools* w = make();
        EXPECT_FALSE(w->isVisible());
        expectForm(w, c.form, c.bWidth);
        if (c.form == Strip) {
            // Restoring the strip gives the wide column: a saved narrow state
            // is not applied under a strip.
            w->btnUpDown->Push();
            expectForm(w, Wide, 155);
            EXPECT_EQ(w->ButtonState(), 0);
        }
    }
}

TEST_F(PaletteTest, NarrowThenStripThenRestoreKeepsTheNarrowColumnAcrossStarts)
{
    class wndTools* w = make();
    w->btnLeftRight->Push();
    expectForm(w, Narrow, 40);
    EXPECT_EQ(w->ButtonState(), 1);
    w->btnUpDown->Push();
    expectForm(w, Strip, 40);
    // The wide/narrow switch does nothing while collapsed.
    w->btnLeftRight->Push();
    expectForm(w, Strip, 40);
    w->btnUpDown->Push();
    expectForm(w, Narrow, 40);
    EXPECT_EQ(w->ButtonState(), 1);
    w->btnLeftRight->Push();
    expectForm(w, Wide, 155);
    EXPECT_EQ(w->ButtonState(), 0);

    // Strip from the wide column, restored, closed: the next start is wide.
    // Strip from the narrow column, restored, closed: the next start is narrow.
    for (bool narrow : {false, true}) {
        SCOPED_TRACE(narrow);
        delete palette;
        QFile::remove(PalettePrefs::filePath());
        w = make();
        if (narrow)
            w->btnLeftRight->Push();
        w->btnUpDown->Push();
        w->btnUpDown->Push();
        w->close();
        EXPECT_EQ(savedBytes(), narrow ? QByteArray("\x00\x01", 2) : QByteArray("\x00\x00", 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(palette.isNull());
        w = make();
        expectForm(w, narrow ? Narrow : Wide, narrow ? 40 : 155);
        App()->resetForTests();
    }
}

TEST_F(PaletteTest, ClosingWritesThePreferencesAndQuitsOnce)
{
    class wndTools* w = make();
    w->btnUpDown->Push();
    w->show();
    w->close();
    EXPECT_EQ(savedBytes(), QByteArray("\x01\x00", 2));
    EXPECT_EQ(exits, QList<int>{0});

    // Quitting from the menu with the palette hidden still writes its file.
    App()->resetForTests();
    exits.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(PalettePrefs::filePath());
    w = make();
    w->btnLeftRight->Push();
    App()->MenuBar->findItem("FileQuit")->trigger();
    EXPECT_EQ(savedBytes(), QByteArray("\x00\x01", 2));
    EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(PaletteTest, TheStripPaintsItsGreyLinesAndTheColumnsStayBlack)
{
    class wndTools* w = make();
    QImage column = w->grab().toImage();
    EXPECT_EQ(column.pixel(159, 200) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(column.pixel(159, 470) & 0xFFFFFF, 0x000000u);

    w->btnUpDown->Push();
    const QImage strip = w->grab().toImage();
    ASSERT_EQ(strip.size(), QSize(242, 24));
    struct Probe {
        int x, y;
        unsigned rgb;
    };
    // Row H-10 (n = 10): &h414141 across, &h4A4A4A in the bands x0+3..x0+14.
    // Row H-2 (n = 2): 13 across, 14 in the bands x0..x0+19.
    // Row H-1 (n = 1): 6 across, 7 in the bands x0..x0+20.
    const Probe probes[] = {
        {0, 14, 0x414141}, {22, 14, 0x414141}, {23, 14, 0x414141}, {240, 14, 0x414141},
        {0, 22, 0x0D0D0D}, {5, 22, 0x0E0E0E}, {21, 22, 0x0E0E0E}, {22, 22, 0x0D0D0D}, {23, 22, 0x0D0D0D},
        {210, 22, 0x0E0E0E}, {219, 22, 0x0E0E0E}, {221, 22, 0x0D0D0D}, {240, 22, 0x0D0D0D},
        {1, 23, 0x060606}, {2, 23, 0x070707}, {22, 23, 0x070707}, {23, 23, 0x060606}, {220, 23, 0x070707},
        {221, 23, 0x060606}, {222, 12, 0x000000}, {241, 0, 0x000000},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(strip.pixel(p.x, p.y) & 0xFFFFFF, p.rgb) << p.x << "," << p.y;
}

TEST_F(PaletteTest, ButtonsLinksAndLogoReachTheirTargets)
{
    QDir().mkpath(home.path() + "/Help/deutsch");
    for (const char* page : {"index.htm", "impressum.htm", "farbwerte.htm"}) {
        QFile f(home.path() + "/Help/deutsch/" + page);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    class wndTools* w = make();
    w->show();
    auto page = [this](const char* name) {
        return QUrl::fromLocalFile(QDir(home.path()).absoluteFilePath(QString("Help/deutsch/") + name));
    };

    QTest::mouseClick(w->lblHelp, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->lblContact, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w->cvKorvaneLogo, Qt::LeftButton, {}, QPoint(10, 10));
    w->toolsButtons[7]->Push();
    // The info corner of button 0 (lower right) asks for its help page.
    QTest::mouseMove(w->toolsButtons[0], QPoint(145, 30));
    QTest::mouseClick(w->toolsButtons[0], Qt::LeftButton, {}, QPoint(145, 30));
    ASSERT_EQ(opened.size(), 5);
    EXPECT_EQ(opened[0], page("index.htm"));
    EXPECT_EQ(opened[1], page("impressum.htm"));
    EXPECT_EQ(opened[2].host(), QUrl(MakerWeb::homePage()).host());
    EXPECT_EQ(opened[3], QUrl(ToolsActions::webAddress(7)));
    EXPECT_EQ(opened[4], page("farbwerte.htm"));

    // Captions and help tags as the buttons carry them.
    EXPECT_EQ(w->toolsButtons[1]->Caption, "Nächste Farbe");
    EXPECT_EQ(w->toolsButtons[9]->Help, ToolsActions::webAddress(9));
    // Umlauts are whole letters, never a letter with a loose (or doubled) diaeresis.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(wndTools::helpText(i).contains(QChar(0x0308))) << i;
        EXPECT_EQ(wndTools::helpText(i), wndTools::helpText(i).normalized(QString::NormalizationForm_C)) << i;
    }
    EXPECT_EQ(w->toolsButtons[2]->Help, "Überzeugende Farbharmonien für alle Farbsysteme");

    // Help tags: the help texts in the wide column, the captions when narrow.
    QTest::mouseMove(w->toolsButtons[1], QPoint(60, 20));
    EXPECT_EQ(w->toolsButtons[1]->toolTip(), wndTools::helpText(1));
    QTest::mouseMove(w->toolsButtons[8], QPoint(60, 20));
    EXPECT_EQ(w->toolsButtons[8]->toolTip(), ToolsActions::webAddress(8));
    w->btnLeftRight->Push();
    QTest::mouseMove(w->toolsButtons[2], QPoint(20, 20));
    EXPECT_EQ(w->toolsButtons[2]->toolTip(), "Farbharmonie");
}

// No menu bar stands at the top of the screen: the palette's context menu holds
// the tools menu bar's menus, with their shortcuts shown.
TEST_F(PaletteTest, ContextMenuHoldsTheToolsMenusWithTheirShortcuts)
{
    class wndTools* w = make();
    w->show();
    EXPECT_EQ(w->size(), QSize(161, 483)); // the palette keeps its geometry

    // Right click over a button: the menu, and the button does nothing.
    QTest::mouseClick(w->toolsButtons[7], Qt::RightButton, {}, QPoint(60, 20));
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(60, 20), w->toolsButtons[7]->mapToGlobal(QPoint(60, 20)));
    QApplication::sendEvent(w->toolsButtons[7], &right);
    ASSERT_NE(w->ContextMenu(), nullptr);
    EXPECT_TRUE(w->ContextMenu()->isVisible());
    EXPECT_TRUE(opened.isEmpty());

    QList<QMenu*> menus;
    for (QAction* a : w->ContextMenu()->actions())
        menus << a->menu();
    EXPECT_EQ(menus, (QList<QMenu*>{ToolsMenu(), HelpMenu()}));
    QStringList items;
    for (QMenu* m : menus)
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            items << a->text();
            EXPECT_FALSE(a->shortcut().isEmpty()) << a->text().toStdString();
            EXPECT_TRUE(a->isShortcutVisibleInContextMenu()) << a->text().toStdString();
        }
    EXPECT_EQ(items, (QStringList{"Farbwerte", "Nächste Farbe", "Farbharmonie", "Farbauswahl", "Farbpipette",
                                  "Farbsets", "Alle schließen", "Hilfe", "News + Updates", "Über Zelvo digital"}));
    w->ContextMenu()->hide();

    // Ctrl with the left button, over a button or the palette's own ground.
    QTest::mouseClick(w->toolsButtons[7], Qt::LeftButton, Qt::ControlModifier, QPoint(60, 20));
    EXPECT_TRUE(w->ContextMenu()->isVisible());
    EXPECT_TRUE(opened.isEmpty());
    w->ContextMenu()->hide();
    QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier, QPoint(100, 440));
    EXPECT_TRUE(w->ContextMenu()->isVisible());
    w->ContextMenu()->hide();

    // A plain click still works the button.
    QTest::mouseClick(w->toolsButtons[7], Qt::LeftButton, {}, QPoint(60, 20));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl(ToolsActions::webAddress(7)));
}

} // namespace
