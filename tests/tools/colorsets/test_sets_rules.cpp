// The colour-sets window's rules without the window: its geometry, the
// adding and ordering rules of a combination, the menu bar and its enabling
// table, and the set's life cycle.
#include "common/QtPrinters.h"
#include "data/DezideVezaSet.h"
#include "engine/Seam.h"
#include "tools/colorsets/CombinationRules.h"
#include "tools/colorsets/SetSession.h"
#include "tools/colorsets/SetsGeometry.h"
#include "tools/colorsets/mnuDezideVeza.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace SetsGeometry;

// ---- geometry ---------------------------------------------------------------------

TEST(SetsGeometry, DesignSizeKeepsTheLayoutButForTheFirstRelayoutsMoves)
{
    // At design size with neither edit mode nor the name list, every rectangle is pinned to
    // absolute pixels: the frame is inset 7 on each side (496 - 14 = 482 wide), the picture sits 4
    // inside the plate at 37,53, and the strip starts at 458, just right of the picture's
    // 414-pixel width.
    const Layout l = layout({496, 508}, false, false);
    EXPECT_EQ(l.plate, QRect(33, 49, 448, 350));
    EXPECT_EQ(l.gbTheMood, QRect(7, 7, 482, 417));
    EXPECT_EQ(l.gbCommands, QRect(7, 429, 482, 72));
    EXPECT_EQ(l.imgMood, QRect(37, 53, 414, 342));
    EXPECT_EQ(l.lstOrder, QRect(458, 53, 16, 342));
    // What the first relayout changes: tabs 400 -> 399, PDF 311 -> 312,
    // expander 458 -> 456, set name 405 -> 344 wide.
    EXPECT_EQ(l.combinationTop, 399);
    EXPECT_EQ(l.btnSaveAsPDF, QRect(312, 453, 40, 40));
    EXPECT_EQ(l.btnEdit, QRect(355, 453, 128, 40));
    EXPECT_EQ(l.lblExpander, QRect(456, 27, 16, 16));
    EXPECT_EQ(l.lblSetName, QRect(39, 30, 344, 16));
    EXPECT_EQ(l.lblSelcolors.left(), 481);
    EXPECT_EQ(l.btnNew, QRect(13, 453, 92, 40));
    EXPECT_EQ(l.btnOpen, QRect(110, 453, 92, 40));
    EXPECT_EQ(l.btnSave, QRect(207, 453, 100, 40));
    // The row height is the strip's 342-pixel height divided by 20 with integer truncation, so
    // 17.1 becomes 17.
    EXPECT_EQ(l.orderRowHeight, 17);
    EXPECT_EQ(l.orderTextOffset, 19);
    // Outside edit mode the zone lies beyond the right edge.
    EXPECT_EQ(l.eZone, QRect(496, 0, 268, 508));
    EXPECT_EQ(l.theSelector, QRect(27, 7, 234, 494));
    // The picker list's 415-pixel height is the source of the page step checked below.
    EXPECT_EQ(l.lstColors, QRect(34, 53, 206, 415));
    EXPECT_EQ(l.scrollColors, QRect(239, 53, 16, 415));
    EXPECT_EQ(l.srcColors, QRect(34, 475, 220, 20));
    EXPECT_EQ(l.pickerPageStep, 24); // 415 / 16 - 1
}

// Each case gives the client size and the two flags, then the rectangles and positions expected
// from layout for that combination.
TEST(SetsGeometry, RelayoutFollowsSizeEditModeAndNameList)
{
    struct Case {
        QSize client;
        bool edit, list;
        QRect picture, strip, plate, commands;
        int zoneLeft, tabsTop;
    };
    const Case cases[] = {
        // 100 wider and 50 higher: picture 514 x 392, plate 548 x 400, all down by 50.
        {{596, 558}, false, false, {37, 53, 514, 392}, {558, 53, 16, 392}, {33, 49, 548, 400}, {7, 479, 582, 72}, 596, 449},
        // Edit mode at 764: the same sizes as at 496, the zone fills the right 268.
        {{764, 508}, true, false, {37, 53, 414, 342}, {458, 53, 16, 342}, {33, 49, 448, 350}, {7, 429, 482, 72}, 496, 399},
        // The name list at 700: a 220-wide list, the picture keeps its size.
        {{700, 508}, false, true, {37, 53, 414, 342}, {458, 53, 220, 342}, {33, 49, 652, 350}, {7, 429, 686, 72}, 700, 399},
        // Both, as the window first opens.
        {{968, 508}, true, true, {37, 53, 414, 342}, {458, 53, 220, 342}, {33, 49, 652, 350}, {7, 429, 686, 72}, 700, 399},
    };
    // SCOPED_TRACE tags any failure with the case's size and flags, so the failing row of the
    // table can be told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.width() << "x" << c.client.height() << " edit " << c.edit
                                        << " list " << c.list);
        const Layout l = layout(c.client, c.edit, c.list);
        EXPECT_EQ(l.imgMood, c.picture);
        EXPECT_EQ(l.lstOrder, c.strip);
        EXPECT_EQ(l.plate, c.plate);
        EXPECT_EQ(l.gbCommands, c.commands);
        EXPECT_EQ(l.eZone.left(), c.zoneLeft);
        EXPECT_EQ(l.combinationTop, c.tabsTop);
        // In every case the expander stays 2 pixels left of the strip, e.g. 458 - 2 = 456 at
        // design size.
        EXPECT_EQ(l.lblExpander.left(), l.lstOrder.left() - 2);
        // At design size the Edit button ends at 355 + 128 = 483, and the frame's edge is 7 + 482
        // = 489; 489 - 6 = 483, so the button tracks the frame as it widens.
        EXPECT_EQ(l.btnEdit.right() + 1, l.gbTheMood.right() + 1 - 6); // 6 inside the frame's right edge
    }
    // The 392-high picture of the wider case gives 392 / 20 = 19 after truncation.
    EXPECT_EQ(layout({596, 558}, false, false).orderRowHeight, 392 / 20);
}

// The base width is 496; the name list adds 204 (700), edit mode adds 268 (764), both add 472
// (968); the screen width caps the result.
TEST(SetsGeometry, MinimumAndEditWidths)
{
    // Outside / inside edit mode, without / with the name list; capped by the screen.
    EXPECT_EQ(minimumWidth(false, false, 1600), 496);
    EXPECT_EQ(minimumWidth(false, true, 1600), 700);
    EXPECT_EQ(minimumWidth(true, false, 1600), 764);
    EXPECT_EQ(minimumWidth(true, true, 1600), 968);
    EXPECT_EQ(minimumWidth(true, true, 900), 900);

    // Entering edit mode from 700 adds the 268-wide zone, giving 968, unless the screen is
    // narrower, in which case the screen width is returned.
    EXPECT_EQ(widthEnteringEditMode(700, 1280), 968);
    EXPECT_EQ(widthEnteringEditMode(700, 900), 900); // exactly as wide as the screen
    EXPECT_EQ(widthEnteringEditMode(700, 968), 968);
}

// ---- combination rules ------------------------------------------------------------

QStringList names(int n)
{
    // Builds "Farbe 0" to "Farbe n-1", the names already in the combination for the cases below.
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("Farbe %1").arg(i);
    return out;
}

// The first argument false is the case the test calls having no row; with it addable is false even
// for a new name.
TEST(CombinationRules, AddingLimitsAndDuplicates)
{
    using CombinationRules::addable;
    // 19 colours accept one more, 20 none.
    EXPECT_TRUE(addable(true, QStringLiteral("Neu"), names(19)));
    // Twenty colours is the ceiling: 19 existing names still accept "Neu", 20 do not.
    EXPECT_FALSE(addable(true, QStringLiteral("Neu"), names(20)));
    // No row, or a name already there (any letter case, from any system).
    EXPECT_FALSE(addable(false, QStringLiteral("Neu"), names(3)));
    // A name already present is refused, and the upper-case variant shows the comparison ignores
    // letter case.
    EXPECT_FALSE(addable(true, QStringLiteral("Farbe 1"), names(3)));
    EXPECT_FALSE(addable(true, QStringLiteral("FARBE 1"), names(3)));
    // Names compare whole.
    EXPECT_TRUE(addable(true, QStringLiteral("Farbe"), names(3)));
    EXPECT_TRUE(addable(true, QStringLiteral("Farbe 1 hell"), names(3)));

    // The picker label is grey when the name is already present (matched here in lower case) or
    // when 20 colours are reached, and black when the colour can still be added.
    const QColor grey(0x33, 0x33, 0x33), black(0, 0, 0);
    EXPECT_EQ(CombinationRules::pickerLabelColour(QStringLiteral("farbe 2"), names(3)), grey);
    EXPECT_EQ(CombinationRules::pickerLabelColour(QStringLiteral("Neu"), names(3)), black);
    EXPECT_EQ(CombinationRules::pickerLabelColour(QStringLiteral("Neu"), names(20)), grey);
}

TEST(CombinationRules, OrderIsStoredOnlyAsAPermutation)
{
    using CombinationRules::orderToStore;
    // orderToStore turns the strip's cell texts into indices and returns nothing unless they are
    // exactly a permutation of 0 to count-1.
    EXPECT_EQ(orderToStore({"2", "0", "1"}, 3), (std::vector<int>{2, 0, 1}));
    // An empty strip with zero colours is a valid, empty permutation.
    EXPECT_EQ(orderToStore({}, 0), std::vector<int>{});
    EXPECT_FALSE(orderToStore({"0", "1"}, 3));      // rows missing
    EXPECT_FALSE(orderToStore({"0", "1", "2"}, 2)); // a row too many
    EXPECT_FALSE(orderToStore({"0", "0", "1"}, 3)); // twice
    EXPECT_FALSE(orderToStore({"0", "3", "1"}, 3)); // beyond
    EXPECT_FALSE(orderToStore({"0", "x", "1"}, 3)); // no number
    // A negative index is rejected like one beyond the end.
    EXPECT_FALSE(orderToStore({"0", "-1", "1"}, 3));
}

TEST(CombinationRules, RemovalSelectionAndGestures)
{
    using CombinationRules::rowAfterRemoval;
    // The results show the selection staying on the same row index when a middle row goes,
    // stepping back one when the last row goes, and becoming empty when nothing is left.
    EXPECT_EQ(rowAfterRemoval(1, 3), 1);  // a middle colour: the row that moved up
    EXPECT_EQ(rowAfterRemoval(3, 3), 2);  // the last: the new last
    EXPECT_EQ(rowAfterRemoval(0, 0), std::nullopt); // the only one: nothing left

    using CombinationRules::StripGesture;
    using CombinationRules::gestureRemoves;
    // Across these rows the minus key removes with only a selection, Return and a double click
    // need both a selection and Alt, and another key removes nothing even with both.
    struct Case {
        StripGesture g;
        bool selected, alt, removes;
    };
    const Case cases[] = {
        {StripGesture::MinusKey, true, false, true},     {StripGesture::MinusKey, false, false, false},
        {StripGesture::Return, true, false, false},      {StripGesture::Return, true, true, true},
        {StripGesture::Return, false, true, false},      {StripGesture::DoubleClick, true, false, false},
        {StripGesture::DoubleClick, true, true, true},   {StripGesture::OtherKey, true, true, false},
    };
    // The streamed gesture number and flags identify which row of the table failed.
    for (const Case& c : cases)
        EXPECT_EQ(gestureRemoves(c.g, c.selected, c.alt), c.removes)
            << int(c.g) << " selected " << c.selected << " alt " << c.alt;
}

TEST(CombinationRules, Texts)
{
    using namespace CombinationRules;
    // The colour name is appended after a space only when the first argument is true; the remove
    // caption drops it when there is no name.
    EXPECT_EQ(addCaption(true, QStringLiteral("Ton 3")), QStringLiteral("Hinzufügen Ton 3"));
    EXPECT_EQ(addCaption(false, QStringLiteral("Ton 3")), QStringLiteral("Hinzufügen"));
    EXPECT_EQ(removeCaption(QStringLiteral("Ton 3")), QStringLiteral("Entfernen Ton 3"));
    EXPECT_EQ(removeCaption(std::nullopt), QStringLiteral("Entfernen"));
    // At 20 colours the help text names the limit; below it another text is returned.
    EXPECT_EQ(addButtonHelp(false, 20), QStringLiteral("Deaktiviert, weil die maximale Anzahl Farben (20) erreicht wurde."));
    EXPECT_TRUE(addButtonHelp(false, 4).startsWith(QStringLiteral("Akuelle Farbe")));
    // With no colours the help invites adding and reordering; with a selected colour its name
    // follows on a second line.
    EXPECT_EQ(orderStripHelp(0, std::nullopt),
              QStringLiteral("Fügen Sie Farben hinzu und ordnen Sie sie neu an (Farbe an neue Position ziehen)"));
    EXPECT_EQ(orderStripHelp(2, QStringLiteral("Ton 3")),
              QStringLiteral("Ziehen Sie die Farben an eine andere Position\nAusgewählte Farbe: Ton 3"));
}

// ---- menu bar ---------------------------------------------------------------------

TEST(SetsMenu, EnablingTable)
{
    // Across these four rows the PDF item is on only for sets that are not new, the save item and
    // button follow unsaved state, the PDF button needs a set that is neither new nor unsaved, add
    // follows the add flag, remove follows selection, and empty needs at least one row.
    struct Case {
        SetsMenuState s;
        SetsEnabling e;
    };
    // isNew, isSaved, rows, selected, add  ->  pdf item, save item, save button, pdf button, add, remove, empty
    const Case cases[] = {
        {{true, true, 0, false, false}, {false, false, false, false, false, false, false}}, // a new set
        {{true, false, 3, false, true}, {false, true, true, false, true, false, true}},      // new: no report yet
        {{false, false, 0, false, false}, {true, true, true, false, false, false, false}},  // empty combination
        {{false, true, 2, true, false}, {true, false, false, true, false, true, true}},     // saved, row selected
    };
    // The whole seven-flag result is compared at once, and the message names the inputs of the
    // failing row.
    for (const Case& c : cases)
        EXPECT_EQ(setsEnabling(c.s), c.e) << "new " << c.s.isNew << " saved " << c.s.isSaved << " rows "
                                          << c.s.orderRows;
}

TEST(SetsMenu, MenusItemsAndShortcuts)
{
    class mnuDezideVeza bar;
    QStringList titles;
    for (QAction* a : bar.actions())
        titles << a->text();
    // The bar's own actions are its three menus, so their texts are the menu titles in order.
    EXPECT_EQ(titles, (QStringList{"Set", "Kombination", "Ansicht"}));

    // Lists each menu's entries by object name in order, separators included, since each separator
    // has a name of its own.
    auto items = [&bar](const char* menu) {
        QStringList out;
        for (QAction* a : bar.findMenu(QString::fromLatin1(menu))->actions())
            out << a->objectName();
        return out;
    };
    EXPECT_EQ(items("VMSetMenu"), (QStringList{"VMNewMenu", "VMOpenMenu", "VMSaveMenu", "UntitledSeparator",
                                               "VMHelpMenu", "UntitledSeparator2", "VMCloseWindow"}));
    EXPECT_EQ(items("VMCombinationMenu"),
              (QStringList{"VMEditMenu", "VMPDFSaveMenu", "UntitledSeparator0", "VMNextCombination",
                           "VMPrevCombination", "UntitledSeparator1", "VMAddColor", "VMRemoveColor",
                           "VMEmptyCombination"}));
    EXPECT_EQ(items("VMViewMenu"), (QStringList{"VMHorizontalMenu", "VMVerticalMenu", "VMSquaresMenu", "VMCirclesMenu",
                                                "VMPieMenu", "ViewSeparator", "VMRefreshView"}));

    // Returns every shortcut of an item, not only the first.
    auto keys = [&bar](const char* item) { return bar.findItem(QString::fromLatin1(item))->shortcuts(); };
    EXPECT_EQ(keys("VMPDFSaveMenu"), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    EXPECT_EQ(keys("VMEmptyCombination"), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Backspace)});
    EXPECT_EQ(keys("VMPieMenu"), QList<QKeySequence>{QKeySequence(Qt::ALT | Qt::Key_5)});
    // ">" and "<" with and without Shift, as keyboards give them.
    EXPECT_TRUE(keys("VMNextCombination").contains(QKeySequence(Qt::CTRL | Qt::Key_Greater)));
    EXPECT_TRUE(keys("VMNextCombination").contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Greater)));
    EXPECT_TRUE(keys("VMPrevCombination").contains(QKeySequence(Qt::CTRL | Qt::Key_Less)));
    EXPECT_TRUE(keys("VMPrevCombination").contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Less)));
    // Adding a colour has no keyboard shortcut.
    EXPECT_TRUE(keys("VMAddColor").isEmpty());

    // checkView(3) leaves exactly item 3 of the five view items checked; the loop checks the other
    // four are unchecked.
    bar.checkView(3);
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(bar.findItem(QString::fromLatin1(mnuDezideVeza::kViewItems[v]))->isChecked(), v == 3);
    // The flags are in SetsEnabling order: PDF item on, save item off, add on, remove off.
    bar.applyEnabling({true, false, false, false, true, false, true});
    EXPECT_TRUE(bar.findItem(QStringLiteral("VMPDFSaveMenu"))->isEnabled());
    EXPECT_FALSE(bar.findItem(QStringLiteral("VMSaveMenu"))->isEnabled());
    EXPECT_TRUE(bar.findItem(QStringLiteral("VMAddColor"))->isEnabled());
    EXPECT_FALSE(bar.findItem(QStringLiteral("VMRemoveColor"))->isEnabled());
}

// ---- set life cycle ---------------------------------------------------------------

class SetLifeCycle : public ::testing::Test {
protected:
    // Both file dialogs are replaced by lambdas that count calls and return the fixture's answers;
    // as the cases show, a cleared answer behaves as a cancelled dialog.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        DezideVezaSet::saveDialog.set([this](const DezideVezaSet::FileDialogRequest&) {
            ++saveDialogs;
            return saveAnswer;
        });
        DezideVezaSet::openDialog.set([this](const DezideVezaSet::FileDialogRequest&) {
            ++openDialogs;
            return openAnswer;
        });
    }
    // A session with one colour added and reported through ColourAdded, which leaves it unsaved so
    // New and Open must ask first.
    SetSession changedSession()
    {
        SetSession s;
        s.MoodSet.AddColor(0, QStringLiteral("System"), 0, EasyColor(50, 10, -5, QStringLiteral("Eins")));
        s.ColourAdded();
        return s;
    }
    Seams::ScopedFakes fakes;
    // Each test gets its own temporary directory for the files it writes.
    QTemporaryDir dir;
    QString saveAnswer, openAnswer;
    int saveDialogs = 0, openDialogs = 0;
};

TEST_F(SetLifeCycle, QuestionAnswersForNewAndOpen)
{
    // A readable set file to open.
    DezideVezaSet other;
    other.Name = QStringLiteral("Anderes");
    // Open cases load this file, so a replaced set can be recognised by its name "Anderes".
    ASSERT_TRUE(other.SaveTo(dir.filePath(QStringLiteral("anderes.nvms"))));

    using A = SetSession::Answer;
    struct Case {
        bool open;              // Open instead of New
        A answer;
        bool saveChosen;        // the save dialog gives a file
        bool replaced;          // the set was replaced
        int saveDialogs;
    };
    // Save with a file chosen opens one save dialog and replaces the set; Save with the dialog
    // cancelled opens it but keeps the set; DontSave skips the save dialog; Cancel stops before
    // any dialog.
    const Case cases[] = {
        {false, A::Save, true, true, 1},    {false, A::Save, false, false, 1}, {false, A::DontSave, true, true, 0},
        {false, A::Cancel, true, false, 0}, {true, A::Save, true, true, 1},    {true, A::Save, false, false, 1},
        {true, A::DontSave, true, true, 0}, {true, A::Cancel, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.open ? "open" : "new") << " answer " << int(c.answer) << " save chosen "
                                        << c.saveChosen);
        // The counter is reset because the fixture, and its hooks, are shared by every iteration
        // of the loop.
        saveDialogs = 0;
        // The answer has no extension; the later test shows Save appending ".nvms".
        saveAnswer = c.saveChosen ? dir.filePath(QStringLiteral("eigenes")) : QString();
        openAnswer = dir.filePath(QStringLiteral("anderes.nvms"));
        SetSession s = changedSession();
        int asked = 0;
        const bool done = c.open ? s.OpenSet([&] { ++asked; return c.answer; })
                                 : s.NewSet([&] { ++asked; return c.answer; });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(done, c.replaced);
        EXPECT_EQ(saveDialogs, c.saveDialogs);
        // A replaced set counts as saved and its first combination is empty; only New resets isNew
        // to true and names the set "Namenlos".
        if (c.replaced) {
            EXPECT_TRUE(s.isSaved);
            EXPECT_EQ(s.MoodSet.Name, c.open ? QStringLiteral("Anderes") : QStringLiteral("Namenlos"));
            EXPECT_TRUE(s.MoodSet.Combinations[0].Colors.empty());
            EXPECT_EQ(s.isNew, c.open ? false : true); // opening leaves isNew alone
        } else {
            EXPECT_EQ(s.MoodSet.Combinations[0].Colors.size(), 1u);
            EXPECT_EQ(s.isSaved, false);
        }
    }
}

TEST_F(SetLifeCycle, NoQuestionWhileSavedAndAFailedOpenChangesNothing)
{
    SetSession s;
    int asked = 0;
    // A fresh session is already saved, so NewSet replaces it without asking and the Cancel answer
    // is never used.
    EXPECT_TRUE(s.NewSet([&] { ++asked; return SetSession::Answer::Cancel; }));
    EXPECT_EQ(asked, 0);

    // "Nicht speichern", then a cancelled open dialog: the changes stay, unsaved.
    SetSession changed = changedSession();
    // The cleared answer makes the open dialog act as cancelled, so OpenSet fails after the
    // DontSave answer.
    openAnswer.clear();
    EXPECT_FALSE(changed.OpenSet([] { return SetSession::Answer::DontSave; }));
    EXPECT_EQ(openDialogs, 1);
    EXPECT_EQ(changed.MoodSet.Combinations[0].Colors.size(), 1u);
    EXPECT_FALSE(changed.isSaved);

    // A set with a file saves there without a dialog.
    saveAnswer = dir.filePath(QStringLiteral("eins"));
    // The first save goes through the dialog, and ".nvms" is added to the chosen path.
    ASSERT_TRUE(changed.Save());
    EXPECT_EQ(changed.MoodSet.fileReference, dir.filePath(QStringLiteral("eins.nvms")));
    // Changed marks the set unsaved again; the second Save reuses fileReference, so the dialog
    // count stays 1.
    changed.Changed();
    EXPECT_TRUE(changed.Save());
    EXPECT_EQ(saveDialogs, 1);
    EXPECT_TRUE(changed.isSaved);
}

TEST(SetSessionNames, RenamingRefusesBlankAndStripsWhatBreaksTheFile)
{
    SetSession s;
    // A name of spaces only is refused, and both the name and the saved state stay as they were.
    EXPECT_FALSE(s.RenameSet(QStringLiteral("   ")));
    EXPECT_EQ(s.MoodSet.Name, QStringLiteral("Namenlos"));
    EXPECT_TRUE(s.isSaved);
    EXPECT_TRUE(s.RenameSet(QStringLiteral(" Sommer ")));
    // An accepted name is kept untrimmed, with its spaces.
    EXPECT_EQ(s.MoodSet.Name, QStringLiteral(" Sommer ")); // kept as typed
    EXPECT_FALSE(s.isSaved);

    // The typed name mixes a control character and U+F8FF, both dropped, with a carriage return
    // and a tab, each turned into a space; ">" is kept, giving "AB C DE>F".
    const QString typed = QStringLiteral("A") + QChar(0x05) + QStringLiteral("B\rC\tD") + QChar(0xF8FF) +
                          QStringLiteral("E>F");
    EXPECT_TRUE(s.RenameCombination(2, typed));
    EXPECT_EQ(s.MoodSet.Combinations[2].Name, QStringLiteral("AB C DE>F"));
    // A name that is empty once the dropped characters are gone is refused.
    EXPECT_FALSE(s.RenameCombination(2, QString(QChar(0x05))));      // nothing left
    // Index 10 is beyond the combinations, so the rename is refused.
    EXPECT_FALSE(s.RenameCombination(10, QStringLiteral("Zehn")));   // no such combination
    // The name goes through the file whole.
    DezideVezaSet back;
    // Writing the file text and reading it back must keep the cleaned name, while untouched
    // combination 3 keeps its default "Kombination 4".
    back.ReadFileText(s.MoodSet.FileText());
    EXPECT_EQ(back.Combinations[2].Name, QStringLiteral("AB C DE>F"));
    EXPECT_EQ(back.Combinations[3].Name, QStringLiteral("Kombination 4"));
}

} // namespace
