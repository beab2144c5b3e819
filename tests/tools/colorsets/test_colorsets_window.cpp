// The colour-sets window on the sample collections, opened through the tool
// registry as the palette opens it: its opening state, the layout and
// relayout, tabs and views, adding and removing colours, reordering, the
// set's life cycle with its question and files, the menus and the report.
#include "common/QtPrinters.h"
#include "common/ToolWindowFixture.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/TabCard.h"
#include "controls/buttons/roundButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/FrameBox.h"
#include "controls/plates/cvRoundRectangle.h"
#include "data/DezideVezaSet.h"
#include "data/MoodCombinationPicture.h"
#include "tools/colorsets/MoodCanvas.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/SetsDrag.h"
#include "tools/colorsets/mnuDezideVeza.h"
#include "tools/colorsets/wndDezideVeza.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using Answer = Platform::Answer;

class ColourSetsWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(dir.isValid());
        Platform::setScreenSize([] { return QSize(1280, 1024); });
        Platform::setQuestionBox([this](const Platform::Question& q) {
            questions << q;
            return answer;
        });
        DezideVezaSet::saveDialog.set([this](const DezideVezaSet::FileDialogRequest&) { return saveAs; });
        DezideVezaSet::openDialog.set([this](const DezideVezaSet::FileDialogRequest&) { return openFrom; });
        w = openTool<class wndDezideVeza>(ToolRegistry::Tool::Mood);
        ASSERT_TRUE(w);
    }

    QAction* item(const char* name) { return mnuDezideVeza()->findItem(QString::fromLatin1(name)); }
    MoodCombination& active() { return w->MoodSet().Combinations[size_t(w->ActiveCombination)]; }
    QStringList orderNames() { return w->lstOrder->names(); }

    // Adds picker rows through the add button.
    void addRows(std::initializer_list<int> rows)
    {
        for (int row : rows) {
            w->lstColors->setListIndex(row);
            w->btnAdd->Push();
        }
    }
    // Back to the design size: edit mode off, the colour strip instead of names.
    void designSize()
    {
        item("VMEditMenu")->trigger();
        w->lblExpander->Push();
        ASSERT_EQ(w->canvas->size(), QSize(496, 508));
    }
    void click(QWidget* widget, QPoint at = {})
    {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    }

    QTemporaryDir dir;
    class wndDezideVeza* w = nullptr;
    QList<Platform::Question> questions;
    Answer answer = Answer::Cancel;
    QString saveAs, openFrom;
};

// ---- opening and layout -----------------------------------------------------------

TEST_F(ColourSetsWindow, OpensAsANewSetWithPickerAndNameList)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Farbsets"));
    EXPECT_EQ(w->lblSetName->text(), QStringLiteral("Namenlos"));
    EXPECT_EQ(w->tabCombination[0]->Caption, QStringLiteral("Kombination 1"));
    EXPECT_FALSE(w->tabViews[0]->Ready());
    EXPECT_EQ(w->lstOrder->ListCount(), 0);
    EXPECT_TRUE(w->editMode);
    EXPECT_TRUE(w->fullList);
    EXPECT_TRUE(w->eZone->isVisible());
    EXPECT_TRUE(w->lblSelcolors->isVisible());
    EXPECT_EQ(w->picker->pmSystems->currentIndex(), 3);
    EXPECT_GT(w->lstColors->ListCount(), 0);
    // 496 + 268 + 204, centred on a 1280-pixel screen.
    EXPECT_EQ(w->canvas->size(), QSize(968, 508));
    EXPECT_EQ(w->x(), 156);
    EXPECT_EQ(w->canvas->minimumWidth(), 968);
    for (const char* name : {"VMSaveMenu", "VMPDFSaveMenu", "VMRemoveColor", "VMEmptyCombination", "VMAddColor"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_FALSE(w->btnSave->isEnabled());
    EXPECT_FALSE(w->btnSaveAsPDF->isEnabled());
    EXPECT_TRUE(item("VMHorizontalMenu")->isChecked());
    // The menu bar: the window's three menus, then "Fenster" and "Hilfe".
    QStringList titles;
    for (QAction* a : w->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles.mid(0, 3), (QStringList{"Set", "Kombination", "Ansicht"}));
}

TEST_F(ColourSetsWindow, RelayoutAtDesignSizeGrownAndInEditMode)
{
    designSize();
    // The first relayout at 496 by 508.
    EXPECT_EQ(w->imgMood->geometry(), QRect(37, 53, 414, 342));
    EXPECT_EQ(w->roundBabe->geometry(), QRect(33, 49, 448, 350));
    EXPECT_EQ(w->lstOrder->geometry(), QRect(458, 53, 16, 342));
    EXPECT_EQ(w->btnSaveAsPDF->x(), 312);
    EXPECT_EQ(w->lblExpander->x(), 456);
    EXPECT_EQ(w->lblSetName->width(), 344);
    EXPECT_EQ(w->tabCombination[0]->y(), 398); // the extended tab
    EXPECT_EQ(w->tabCombination[1]->y(), 399);
    EXPECT_EQ(w->lstOrder->DefaultRowHeight(), 17);
    EXPECT_FALSE(w->eZone->isVisible());
    EXPECT_EQ(w->ActivePicture.size(), QSize(414, 342));

    // 100 wider and 50 higher, by a drag: the controls follow at once, the
    // frames hide and the old picture stretches; it is rendered once, when
    // the size has stayed put.
    w->tmrRelayout->setInterval(60000);
    w->resize(w->width() + 100, w->height() + 50);
    QTRY_COMPARE(w->canvas->size(), QSize(596, 558));
    EXPECT_EQ(w->imgMood->geometry(), QRect(37, 53, 514, 392));
    EXPECT_FALSE(w->gbTheMood->isVisible());
    EXPECT_EQ(w->ActivePicture.size(), QSize(414, 342));
    w->tmrRelayout->setInterval(0);
    w->tmrRelayout->start();
    QTRY_COMPARE(w->ActivePicture.size(), QSize(514, 392));
    EXPECT_TRUE(w->gbTheMood->isVisible());
    EXPECT_EQ(w->lstOrder->geometry(), QRect(558, 53, 16, 392));
    EXPECT_EQ(w->lstOrder->DefaultRowHeight(), 392 / 20);
    EXPECT_EQ(w->roundBabe->size(), QSize(548, 400));
    EXPECT_EQ(w->btnNew->y(), 503);
    EXPECT_EQ(w->tabCombination[1]->y(), 449);

    // Edit mode adds the zone; the set keeps its sizes.
    item("VMEditMenu")->trigger();
    EXPECT_EQ(w->canvas->size(), QSize(864, 558));
    EXPECT_EQ(w->imgMood->geometry(), QRect(37, 53, 514, 392));
    EXPECT_EQ(w->eZone->geometry(), QRect(596, 0, 268, 558));
    EXPECT_TRUE(w->eZone->isVisible());
    EXPECT_EQ(w->canvas->minimumWidth(), 764);
    EXPECT_EQ(w->lstColors->height(), 558 - 93);
    EXPECT_EQ(w->picker->scrollColors->Value(), 0);
}

TEST_F(ColourSetsWindow, WidthChangesReachTheLayoutAlsoWhenTheWindowCannotGrow)
{
    // A maximised window keeps its width: edit mode off still gives the set the zone's room.
    w->showMaximized();
    QTRY_VERIFY(w->isMaximized());
    const int W = w->canvas->width();
    item("VMEditMenu")->trigger();
    EXPECT_EQ(w->canvas->width(), W);
    EXPECT_FALSE(w->eZone->isVisible());
    EXPECT_EQ(w->imgMood->width(), W - 66 - 220);
    w->lblExpander->Push(); // the colour strip instead of the names
    EXPECT_EQ(w->imgMood->width(), W - 66 - 16);
    EXPECT_EQ(w->wState, 1);

    // A double click on the background restores; another maximises again.
    QTest::mouseDClick(w->canvas, Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_VERIFY(!w->isMaximized());
    EXPECT_EQ(w->wState, 0);
    QTest::mouseDClick(w->canvas, Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_VERIFY(w->isMaximized());
    // Clicks on the picture are no clicks on the background.
    QTest::mouseDClick(w->imgMood, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(w->wState, 1);
}

TEST_F(ColourSetsWindow, NarrowScreenCapsEditModeAndMinimumWidth)
{
    ToolWindowTest::closeAndForget(w);
    Platform::setScreenSize([] { return QSize(900, 700); });
    w = openTool<class wndDezideVeza>(ToolRegistry::Tool::Mood);
    ASSERT_TRUE(w);
    // 700 + 268 would not fit: exactly the screen's width, and no minimum beyond it.
    EXPECT_EQ(w->canvas->width(), 900);
    EXPECT_EQ(w->canvas->minimumWidth(), 900);
    EXPECT_EQ(w->eZone->x(), 900 - 268);
    item("VMEditMenu")->trigger();
    EXPECT_EQ(w->canvas->width(), 700);
}

// ---- tabs, views and the picture -----------------------------------------------------

TEST_F(ColourSetsWindow, CombinationTabsRowAndViewsRememberedPerCombination)
{
    auto lefts = [&] {
        std::vector<int> out;
        for (TabCard* t : w->tabCombination)
            out.push_back(t->x());
        return out;
    };
    EXPECT_EQ(lefts(), (std::vector<int>{40, 182, 202, 222, 242, 262, 282, 302, 322, 342}));
    EXPECT_EQ(w->tabCombination[0]->width(), 142);

    click(w->tabCombination[3]);
    EXPECT_EQ(w->ActiveCombination, 3);
    EXPECT_EQ(lefts(), (std::vector<int>{40, 60, 80, 100, 242, 262, 282, 302, 322, 342}));
    EXPECT_EQ(w->tabCombination[3]->width(), 142);

    // Circles for combination 3 by its tab: the menu's mark stays where it was.
    click(w->tabViews[3]);
    EXPECT_EQ(w->ActiveView, 3);
    EXPECT_TRUE(item("VMHorizontalMenu")->isChecked());
    // Another combination shows its own view; coming back shows circles again, now marked.
    click(w->tabCombination[5]);
    EXPECT_EQ(w->ActiveView, 0);
    EXPECT_FALSE(w->tabViews[0]->Ready());
    click(w->tabCombination[3]);
    EXPECT_EQ(w->ActiveView, 3);
    EXPECT_TRUE(item("VMCirclesMenu")->isChecked());
    // The view tabs stay one gapless column.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(w->tabViews[size_t(i)]->y(), w->tabViews[size_t(i - 1)]->geometry().bottom() + 1);

    // The menu's next and previous wrap.
    w->SetCombination(9);
    item("VMNextCombination")->trigger();
    EXPECT_EQ(w->ActiveCombination, 0);
    item("VMPrevCombination")->trigger();
    EXPECT_EQ(w->ActiveCombination, 9);
    EXPECT_FALSE(w->tabCombination[9]->Ready());
}

TEST_F(ColourSetsWindow, PictureAtTheDesignSizeShowsEachView)
{
    designSize();
    addRows({0, 1, 2, 3});
    std::vector<QColor> c;
    for (int k : active().Order)
        c.push_back(active().Colors[size_t(k)].DisplayColor());
    ASSERT_EQ(c.size(), 4u);

    struct Probe {
        int view;
        QPoint at;
        int colour;
    };
    // 414 by 342 with four colours: stripes of 85 in a 340 square, stretched;
    // rings of 42 in a 336 square; circles and pie in the square of 332 at (41, 5).
    const Probe probes[] = {
        {0, {207, 20}, 0}, {0, {207, 321}, 3}, {1, {20, 171}, 0}, {1, {394, 171}, 3},
        {2, {25, 171}, 0}, {2, {207, 171}, 3}, {3, {51, 171}, 0}, {3, {207, 171}, 3},
        {4, {207 + 100, 171 - 5}, 0}, {4, {207 + 100, 171 + 60}, 3},
    };
    for (const Probe& p : probes) {
        item(mnuDezideVeza::kViewItems[p.view])->trigger();
        const QImage shown = w->imgMood->grab().toImage();
        EXPECT_EQ(shown.size(), QSize(414, 342));
        EXPECT_EQ(shown.pixelColor(p.at), c[size_t(p.colour)]) << "view " << p.view << " at " << p.at.x() << ","
                                                               << p.at.y();
    }
    // The plate behind: white inside its border.
    const QImage plate = w->roundBabe->grab().toImage();
    EXPECT_EQ(plate.pixelColor(224, 175), QColor(Qt::white));
}

// ---- adding and removing -------------------------------------------------------------

TEST_F(ColourSetsWindow, AddingAppliesTheLimitAndRefusesDuplicates)
{
    // A selected addable row enables the button and names itself in the menu.
    w->lstColors->setListIndex(2);
    const QString label = w->lstColors->Cell(2, 0);
    EXPECT_TRUE(w->btnAdd->isEnabled());
    EXPECT_EQ(item("VMAddColor")->text(), QStringLiteral("Hinzufügen ") + label);
    QTest::keyClick(w->lstColors, Qt::Key_Return);
    EXPECT_EQ(orderNames(), QStringList{label});
    EXPECT_FALSE(w->btnAdd->isEnabled());
    EXPECT_EQ(item("VMAddColor")->text(), QStringLiteral("Hinzufügen"));
    EXPECT_FALSE(w->session.isSaved);
    EXPECT_FALSE(w->session.isNew);
    // Again: refused, by every path.
    QTest::keyClick(w->lstColors, Qt::Key_Plus);
    w->btnAdd->Push();
    item("VMAddColor")->trigger();
    EXPECT_EQ(orderNames().size(), 1);

    // A colour of another system with the same label in other letter case counts as present.
    const QString other = w->lstColors->Cell(4, 0);
    w->MoodSet().AddColor(0, QStringLiteral("Anderes System"), 9, EasyColor(40, 0, 0, other.toUpper()));
    w->SetCombination(0);
    w->lstColors->setListIndex(4);
    EXPECT_FALSE(w->btnAdd->isEnabled());
    w->btnAdd->Push();
    EXPECT_EQ(orderNames().size(), 2);

    // Another combination takes the selected colour: the add command follows it.
    w->lstColors->setListIndex(2);
    EXPECT_FALSE(w->btnAdd->isEnabled());
    click(w->tabCombination[1]);
    EXPECT_TRUE(w->btnAdd->isEnabled());
    EXPECT_EQ(item("VMAddColor")->text(), QStringLiteral("Hinzufügen ") + label);
    click(w->tabCombination[0]);
    EXPECT_FALSE(w->btnAdd->isEnabled());

    // Up to 19 colours one more is taken; at 20 none.
    int row = 10;
    auto nextNewRow = [&] {
        while (orderNames().contains(w->lstColors->Cell(row, 0), Qt::CaseInsensitive))
            ++row;
        return row;
    };
    while (orderNames().size() < 19)
        addRows({nextNewRow()});
    addRows({nextNewRow()});
    EXPECT_EQ(orderNames().size(), 20);
    w->lstColors->setListIndex(nextNewRow());
    EXPECT_FALSE(w->btnAdd->isEnabled());
    QTest::keyClick(w->lstColors, Qt::Key_Return);
    w->lstColors->scrollTo(w->lstColors->model()->index(row, 0));
    QTest::mouseDClick(w->lstColors->viewport(), Qt::LeftButton, {},
                       w->lstColors->visualRect(w->lstColors->model()->index(row, 0)).center());
    EXPECT_EQ(orderNames().size(), 20);
    EXPECT_EQ(active().Colors.size(), 20u);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(w->btnAdd, &enter);
    EXPECT_EQ(w->btnAdd->toolTip(), QStringLiteral("Deaktiviert, weil die maximale Anzahl Farben (20) erreicht wurde."));
}

TEST_F(ColourSetsWindow, PickerByKeyboard)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    RegisteredListBox* list = w->lstColors;
    const int last = list->ListCount() - 1;
    list->setFocus();
    // End and Home select the last and first colour; the add command follows.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->ListIndex(), last);
    EXPECT_TRUE(w->btnAdd->isEnabled());
    EXPECT_EQ(item("VMAddColor")->text(), QStringLiteral("Hinzufügen ") + list->Cell(last, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(orderNames(), QStringList{list->Cell(last, 0)});
    EXPECT_FALSE(w->btnAdd->isEnabled());
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_TRUE(w->btnAdd->isEnabled());
    // Tab and Shift+Tab walk the order list, the search field, the colour list
    // and the system popup, without moving the list's selection.
    QWidget* const chain[] = {w->lstOrder, w->picker->srcColors->efSearch, list, w->picker->pmSystems};
    w->lstOrder->setFocus();
    for (int k = 1; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), chain[k]) << k;
    }
    for (int k = 2; k >= 0; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), chain[k]) << k;
    }
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(orderNames().size(), 1);
}

TEST_F(ColourSetsWindow, AddWithoutSelectionAndForeignDropsAddNothing)
{
    // No picker row selected: the button and the menu item do nothing.
    w->lstColors->setListIndex(-1);
    w->btnAdd->Push();
    item("VMAddColor")->trigger();
    EXPECT_EQ(active().Colors.size(), 0u);

    auto drop = [&](QWidget* target, QMimeData* data) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &enter);
        if (!enter.isAccepted())
            return;
        QDropEvent e(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(target, &e);
    };
    // Text from elsewhere is refused, even with a row selected.
    w->lstColors->setListIndex(5);
    QMimeData text;
    text.setText(QStringLiteral("5"));
    drop(w->imgMood, &text);
    drop(w->lstOrder, &text);
    EXPECT_EQ(active().Colors.size(), 0u);
    // The picker's own drag adds once; the rules hold again at the second drop.
    QMimeData row;
    SetsDrag::put(&row, 5);
    drop(w->imgMood, &row);
    drop(w->lstOrder, &row);
    EXPECT_EQ(orderNames(), QStringList{w->lstColors->Cell(5, 0)});
    // The picker starts a drag only for an addable row.
    QMimeData again;
    bool started = false;
    emit w->lstColors->DragRowRegistered(&again, 5, &started);
    EXPECT_FALSE(started);
    w->lstColors->setListIndex(6);
    emit w->lstColors->DragRowRegistered(&again, 6, &started);
    EXPECT_TRUE(started);
    EXPECT_TRUE(SetsDrag::carriesPickerRow(&again));
}

TEST_F(ColourSetsWindow, RemovingSelectsTheNextRowAndThePickerRow)
{
    addRows({1, 2, 3});
    const QStringList labels = orderNames();
    w->session.isSaved = true;

    // A middle colour by the "-" key: the row below moves up and stays selected.
    w->lstOrder->setListIndex(1);
    EXPECT_EQ(item("VMRemoveColor")->text(), QStringLiteral("Entfernen ") + labels[1]);
    QTest::keyClick(w->lstOrder, Qt::Key_Minus);
    EXPECT_EQ(orderNames(), (QStringList{labels[0], labels[2]}));
    EXPECT_EQ(w->lstOrder->ListIndex(), 1);
    EXPECT_EQ(w->lstColors->ListIndex(), 2); // the removed colour, ready to add again
    EXPECT_TRUE(w->btnAdd->isEnabled());
    EXPECT_FALSE(w->session.isSaved);
    // Return removes only with Alt; a double click likewise.
    QTest::keyClick(w->lstOrder, Qt::Key_Return);
    EXPECT_EQ(orderNames().size(), 2);
    // The last colour: the new last row is selected.
    QTest::keyClick(w->lstOrder, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(orderNames(), QStringList{labels[0]});
    EXPECT_EQ(w->lstOrder->ListIndex(), 0);
    // The only one: nothing left, the picture shows the empty checkerboard.
    item("VMRemoveColor")->trigger();
    EXPECT_EQ(orderNames(), QStringList{});
    EXPECT_TRUE(active().Colors.empty());
    EXPECT_EQ(w->ActivePicture.pixelColor(4, 22), MoodPicture::fillColor());
    EXPECT_FALSE(item("VMRemoveColor")->isEnabled());
    EXPECT_FALSE(item("VMEmptyCombination")->isEnabled());

    // Emptying the combination.
    addRows({7, 8});
    EXPECT_TRUE(item("VMEmptyCombination")->isEnabled());
    item("VMEmptyCombination")->trigger();
    EXPECT_TRUE(active().Colors.empty());
    EXPECT_EQ(w->lstOrder->ListCount(), 0);
}

TEST_F(ColourSetsWindow, ADragReorderAfterAnAdditionIsStored)
{
    w->lblExpander->Push(); // the strip: small rows are enough
    addRows({1, 2, 3});
    // The refill after the addition must not swallow the user's next reorder.
    OrderStrip* list = w->lstOrder;
    QTest::mousePress(list, Qt::LeftButton, {}, list->rowRect(2).center());
    QTest::mouseMove(list, list->rowRect(1).center());
    QTest::mouseMove(list, list->rowRect(0).center());
    QTest::mouseRelease(list, Qt::LeftButton, {}, list->rowRect(0).center());
    EXPECT_EQ(active().Order, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(active().SelectedIndex, 0);
    // The picture follows: the top stripe has the colour stored third.
    EXPECT_EQ(w->ActivePicture.pixelColor(w->ActivePicture.width() / 2, 20), active().Colors[2].DisplayColor());
    // Reordering leaves the saved state alone.
    w->session.isSaved = true;
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(w->session.isSaved);
}

// ---- the set's life cycle ----------------------------------------------------------

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(ColourSetsWindow, SavesAndReadsBackByteForByte)
{
    // A new set: 159 bytes.
    saveAs = dir.filePath(QStringLiteral("neu"));
    w->btnSave->Push();
    QByteArray fresh = "Namenlos";
    for (int m = 1; m <= 10; ++m)
        fresh += "\x05Kombination " + QByteArray::number(m) + "\r";
    ASSERT_EQ(fresh.size(), 159);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("neu.nvms"))), fresh);
    EXPECT_TRUE(w->session.isSaved);
    EXPECT_FALSE(w->btnSave->isEnabled());

    // Three colours A, B, C; C dragged to the top gives the order 2, 0, 1.
    const char* names[3] = {"Eins", "Zwei", "Drei"};
    for (int k = 0; k < 3; ++k)
        w->MoodSet().AddColor(0, QStringLiteral("Probe"), k, EasyColor(50 + k, 10, -5, QString::fromLatin1(names[k])));
    w->SetCombination(0);
    OrderStrip* list = w->lstOrder;
    QTest::mousePress(list, Qt::LeftButton, {}, list->rowRect(2).center());
    QTest::mouseMove(list, list->rowRect(1).center());
    QTest::mouseRelease(list, Qt::LeftButton, {}, list->rowRect(0).center());
    ASSERT_EQ(active().Order, (std::vector<int>{2, 0, 1}));
    w->session.Changed();
    w->btnSave->Push();
    const QByteArray f = "\xEF\xA3\xBF";
    QByteArray three = "Namenlos\x05Kombination 1\r";
    three += "Probe" + f + "0" + f + "50" + f + "10" + f + "-5" + f + "Eins>2\r";
    three += "Probe" + f + "1" + f + "51" + f + "10" + f + "-5" + f + "Zwei>0\r";
    three += "Probe" + f + "2" + f + "52" + f + "10" + f + "-5" + f + "Drei>1";
    for (int m = 2; m <= 10; ++m)
        three += "\x05Kombination " + QByteArray::number(m) + "\r";
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("neu.nvms"))), three); // no dialog: its own file

    // Read back into a new window: the names in display order.
    ToolWindowTest::closeAndForget(w);
    w = openTool<class wndDezideVeza>(ToolRegistry::Tool::Mood);
    openFrom = dir.filePath(QStringLiteral("neu.nvms"));
    w->btnOpen->Push();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(orderNames(), (QStringList{"Drei", "Eins", "Zwei"}));
    EXPECT_TRUE(w->session.isNew); // no colour added in this window yet
    EXPECT_FALSE(item("VMPDFSaveMenu")->isEnabled());
}

TEST_F(ColourSetsWindow, QuestionBeforeUnsavedChangesAreReplaced)
{
    DezideVezaSet other;
    other.Name = QStringLiteral("Anderes");
    ASSERT_TRUE(other.SaveTo(dir.filePath(QStringLiteral("anderes.nvms"))));
    openFrom = dir.filePath(QStringLiteral("anderes.nvms"));

    struct Case {
        bool open;
        Answer answer;
        bool saveChosen;
        QString nameAfter;
    };
    const Case cases[] = {
        {false, Answer::Action, true, "Namenlos"},    {false, Answer::Action, false, "Mein Set"},
        {false, Answer::Alternate, false, "Namenlos"}, {false, Answer::Cancel, false, "Mein Set"},
        {true, Answer::Action, true, "Anderes"},      {true, Answer::Action, false, "Mein Set"},
        {true, Answer::Alternate, false, "Anderes"},  {true, Answer::Cancel, false, "Mein Set"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.open ? "open" : "new") << " answer " << int(c.answer));
        ToolWindowTest::closeAndForget(w);
        w = openTool<class wndDezideVeza>(ToolRegistry::Tool::Mood);
        addRows({1});
        w->MoodSet().Name = QStringLiteral("Mein Set");
        w->lblSetName->setText(QStringLiteral("Mein Set"));
        questions.clear();
        answer = c.answer;
        saveAs = c.saveChosen ? dir.filePath(QStringLiteral("gesichert%1").arg(n++)) : QString();
        (c.open ? w->btnOpen : w->btnNew)->Push();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_EQ(questions[0].message,
                  QStringLiteral("Der aktuelle Farbset ist nicht gespeichert. Möchten Sie diesen Farbset speichern?"));
        EXPECT_EQ(questions[0].action, QStringLiteral("Speichern"));
        EXPECT_EQ(questions[0].alternate, QStringLiteral("Nicht speichern"));
        EXPECT_EQ(questions[0].cancel, QStringLiteral("Abbruch"));
        EXPECT_EQ(w->lblSetName->text(), c.nameAfter);
        EXPECT_EQ(w->session.isSaved, c.nameAfter != QStringLiteral("Mein Set"));
        EXPECT_EQ(w->lstOrder->ListCount(), c.nameAfter == QStringLiteral("Mein Set") ? 1 : 0);
    }
}

// A file that cannot be written or read is said, once; a cancelled dialog is not.
TEST_F(ColourSetsWindow, AFileThatCannotBeWrittenOrReadIsSaid)
{
    addRows({1});
    const auto messages = [this] {
        QStringList m;
        for (const Platform::Question& q : questions)
            m << q.message;
        questions.clear();
        return m;
    };

    saveAs = QString(); // cancelled
    w->btnSave->Push();
    EXPECT_EQ(messages(), QStringList());
    saveAs = dir.filePath(QStringLiteral("fehlt/nirgends")); // a folder that does not exist
    w->btnSave->Push();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Der Farbset konnte nicht gespeichert werden.")});
    EXPECT_FALSE(w->session.isSaved);
    EXPECT_TRUE(w->btnSave->isEnabled());

    // "Speichern" before a new set fails the same way: the set stays, with the message.
    answer = Answer::Action;
    w->btnNew->Push();
    EXPECT_EQ(messages(), (QStringList{SetSession::questionMessage(),
                                       QStringLiteral("Der Farbset konnte nicht gespeichert werden.")}));
    EXPECT_EQ(w->lstOrder->ListCount(), 1);

    // A file that cannot be read (here a folder): said, and the set stays as it was.
    saveAs = dir.filePath(QStringLiteral("gut"));
    w->btnSave->Push();
    ASSERT_TRUE(w->session.isSaved);
    openFrom = dir.path();
    w->btnOpen->Push();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Der Farbset konnte nicht geöffnet werden.")});
    EXPECT_EQ(w->lstOrder->ListCount(), 1);
    EXPECT_EQ(w->MoodSet().fileReference, dir.filePath(QStringLiteral("gut.nvms")));
}

// Any file that can be read opens, as the reader reads it: an empty file or a
// name alone is an empty set, and foreign bytes give names of one line.
TEST_F(ColourSetsWindow, OpensWhatTheReaderReadsWithOneLineNames)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QString setName;
        QString firstCombination;
    } files[] = {
        {"empty", QByteArray(), "", ""},
        {"a name only", "Sommer", "Sommer", ""},
        {"foreign bytes", QByteArray("Zeile\neins\r\x01\x05Zwei\tZeilen\n\r\x7F", 24), "Zeile eins ", "Zwei Zeilen"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        QFile file(dir.filePath(QStringLiteral("fremd.nvms")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        file.close();
        openFrom = file.fileName();
        w->btnOpen->Push();
        EXPECT_TRUE(questions.isEmpty()); // no message, and nothing unsaved to ask about
        EXPECT_EQ(w->MoodSet().fileReference, file.fileName());
        EXPECT_EQ(w->lblSetName->text(), f.setName);
        EXPECT_EQ(w->tabCombination[0]->Caption, f.firstCombination);
        EXPECT_EQ(w->lstOrder->ListCount(), 0);
        EXPECT_TRUE(w->session.isSaved);
    }
}

// However a name comes in, typed, pasted or read from a file, a line break or
// a tab in it is one space and other control characters go: the name stored
// and written is the one the window shows, and it comes back as it was.
TEST_F(ColourSetsWindow, NamesKeepTheirWordsApartThroughSaveAndOpen)
{
    enum class Came { Typed, Pasted, Read };
    const struct {
        const char* what;
        Came came;
        QString set, combination;         // as they come in
        QString setName, combinationName; // as shown, stored and read back
    } cases[] = {
        {"typed", Came::Typed, "Sommer Abend", "Nacht", "Sommer Abend", "Nacht"},
        {"pasted lines", Came::Pasted, "Erste Zeile\nZweite Zeile", "Rot\r\nBlau", "Erste Zeile Zweite Zeile",
         "Rot Blau"},
        {"pasted breaks of every kind", Came::Pasted, "A\rB\r\n\r\nC\tD\u2028E\u2029F", "x\u0001y\u007Fz\u0005!",
         "A B  C D E F", "xyz!"},
        {"read from a file", Came::Read, "Erste Zeile\nZweite\tZeile", "Eins\u2029Zwei\u001B",
         "Erste Zeile Zweite Zeile", "Eins Zwei"},
    };
    auto enter = [&](QLineEdit* field, QWidget* opener, bool doubleClick, const QString& text, const QString& name,
                     Came came) {
        click(opener, doubleClick ? QPoint(8, 9) : QPoint());
        if (doubleClick)
            click(opener, QPoint(8, 9));
        ASSERT_TRUE(field->isVisible());
        if (came == Came::Pasted) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, text);
        }
        EXPECT_EQ(field->text(), name) << "the field shows another name than it stores";
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_FALSE(field->isVisible());
    };
    auto shows = [&](const QString& setName, const QString& combinationName) {
        EXPECT_EQ(w->lblSetName->text(), setName);
        EXPECT_EQ(w->MoodSet().Name, setName);
        EXPECT_EQ(w->tabCombination[0]->Caption, combinationName);
        EXPECT_EQ(w->MoodSet().Combinations[0].Name, combinationName);
    };
    int file = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QStringLiteral("namen-%1.nvms").arg(++file));
        if (c.came == Came::Read) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write((c.set + QChar(0x05) + c.combination + u'\r').toUtf8());
            f.close();
            openFrom = path;
            w->btnOpen->Push();
            ASSERT_EQ(w->MoodSet().fileReference, path);
        } else {
            w->SetCombination(0);
            enter(w->efSetName, w->lblSetName, false, c.set, c.setName, c.came);
            enter(w->efCombinationName, w->tabCombination[0], true, c.combination, c.combinationName, c.came);
        }
        shows(c.setName, c.combinationName);

        // Saved: the file holds the names as shown ...
        saveAs = path;
        w->session.isSaved = false;
        w->btnSave->Push();
        ASSERT_TRUE(w->session.isSaved);
        QFile saved(w->MoodSet().fileReference);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith((c.setName + QChar(0x05) + c.combinationName + u'\r').toUtf8()));

        // ... and opened again, they come back unchanged.
        w->MoodSet().Name = QStringLiteral("vorher");
        openFrom = w->MoodSet().fileReference;
        w->btnOpen->Push();
        shows(c.setName, c.combinationName);
        w->MoodSet().fileReference.clear();
    }

    // Pasted inside a name, the cursor stays behind what was pasted.
    click(w->lblSetName);
    QTest::keyClicks(w->efSetName, QStringLiteral("AB"));
    QTest::keyClick(w->efSetName, Qt::Key_Left);
    QGuiApplication::clipboard()->setText(QStringLiteral("x\r\ny\t"));
    QTest::keyClick(w->efSetName, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->efSetName->text(), QStringLiteral("Ax y B"));
    EXPECT_EQ(w->efSetName->cursorPosition(), 5);
    QTest::keyClick(w->efSetName, Qt::Key_Return);
    EXPECT_EQ(w->MoodSet().Name, QStringLiteral("Ax y B"));
}

TEST_F(ColourSetsWindow, ANameBeingTypedBelongsToTheSetItWasTypedFor)
{
    DezideVezaSet other;
    other.Name = QStringLiteral("Anderes");
    ASSERT_TRUE(other.SaveTo(dir.filePath(QStringLiteral("anderes.nvms"))));
    openFrom = dir.filePath(QStringLiteral("anderes.nvms"));
    ASSERT_TRUE(w->session.isSaved);

    // Typing a name makes the set unsaved: opening asks first.
    click(w->lblSetName);
    ASSERT_TRUE(w->efSetName->isVisible());
    w->efSetName->setText(QStringLiteral("Sommer"));
    answer = Answer::Cancel;
    w->btnOpen->Push();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(w->efSetName->isVisible());
    EXPECT_EQ(w->lblSetName->text(), QStringLiteral("Sommer"));
    EXPECT_EQ(w->MoodSet().Name, QStringLiteral("Sommer"));
    EXPECT_FALSE(w->session.isSaved);

    // Given up, the opened set arrives untouched and saved.
    click(w->lblSetName);
    w->efSetName->setText(QStringLiteral("Herbst"));
    answer = Answer::Alternate;
    w->btnOpen->Push();
    EXPECT_EQ(w->MoodSet().Name, QStringLiteral("Anderes"));
    EXPECT_EQ(w->lblSetName->text(), QStringLiteral("Anderes"));
    EXPECT_TRUE(w->lblSetName->isVisible());
    EXPECT_TRUE(w->session.isSaved);
}

TEST_F(ColourSetsWindow, RenamingInPlace)
{
    // A combination: double click on its tab (the first click makes it active), type, Return.
    auto doubleClick = [&](int tab) {
        click(w->tabCombination[size_t(tab)], QPoint(8, 9));
        click(w->tabCombination[size_t(tab)], QPoint(8, 9));
    };
    doubleClick(2);
    ASSERT_TRUE(w->efCombinationName->isVisible());
    EXPECT_EQ(w->efCombinationName->geometry().topLeft(), w->tabCombination[2]->geometry().topLeft() + QPoint(3, 0));
    w->efCombinationName->setText(QStringLiteral(" Abend") + QChar(0x05) + QChar(0xF8FF));
    QTest::keyClick(w->efCombinationName, Qt::Key_Return);
    EXPECT_FALSE(w->efCombinationName->isVisible());
    EXPECT_EQ(w->MoodSet().Combinations[2].Name, QStringLiteral(" Abend"));
    EXPECT_EQ(w->tabCombination[2]->Caption, QStringLiteral(" Abend"));
    EXPECT_FALSE(w->session.isSaved);

    // Blank keeps the old name and the saved state.
    w->session.isSaved = true;
    doubleClick(2);
    w->efCombinationName->setText(QStringLiteral("   "));
    QTest::keyClick(w->efCombinationName, Qt::Key_Return);
    EXPECT_EQ(w->MoodSet().Combinations[2].Name, QStringLiteral(" Abend"));
    EXPECT_TRUE(w->session.isSaved);

    // Typing stops at 20 characters; a longer name from a file is not cut.
    w->MoodSet().Combinations[2].Name = QString(30, u'x');
    w->tabCombination[2]->Caption = w->MoodSet().Combinations[2].Name;
    doubleClick(2);
    EXPECT_EQ(w->efCombinationName->text().size(), 30);
    QTest::keyClick(w->efCombinationName, Qt::Key_Return);
    EXPECT_EQ(w->MoodSet().Combinations[2].Name.size(), 30);
    w->SetCombination(3);
    doubleClick(3);
    w->efCombinationName->clear();
    QTest::keyClicks(w->efCombinationName, QString(25, u'y'));
    EXPECT_EQ(w->efCombinationName->text().size(), 20);

    // A click on the window's background ends renaming; an unchanged set name
    // left that way still counts as a change.
    w->session.isSaved = true;
    click(w->lblSetName);
    ASSERT_TRUE(w->efSetName->isVisible());
    click(w->canvas, QPoint(3, 3));
    EXPECT_FALSE(w->efSetName->isVisible());
    EXPECT_TRUE(w->lblSetName->isVisible());
    EXPECT_EQ(w->MoodSet().Name, QStringLiteral("Namenlos"));
    EXPECT_FALSE(w->session.isSaved);
    doubleClick(3);

    // A name field being typed in is committed by a click on another tab.
    QTest::keyClick(w->efCombinationName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->efCombinationName, QStringLiteral("Nacht"));
    click(w->tabCombination[6]);
    EXPECT_EQ(w->MoodSet().Combinations[3].Name, QStringLiteral("Nacht"));
    EXPECT_EQ(w->ActiveCombination, 6);
}

// ---- menus, keys and the report ------------------------------------------------------

TEST_F(ColourSetsWindow, EnablingFollowsTheSetAndTheReportGoesToItsSink)
{
    QList<std::tuple<DezideVezaSet*, int, int>> reports;
    wndDezideVeza::reportSink.set([&](DezideVezaSet* s, int c, int v) { reports << std::make_tuple(s, c, v); });

    // A state that changed without a command is put right before a menu shows,
    // when the window becomes active again ...
    w->session.isSaved = false;
    emit mnuDezideVeza()->findMenu(QStringLiteral("VMSetMenu"))->aboutToShow();
    EXPECT_TRUE(item("VMSaveMenu")->isEnabled());
    EXPECT_TRUE(w->btnSave->isEnabled());
    w->session.isSaved = true;
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_FALSE(item("VMSaveMenu")->isEnabled());
    EXPECT_FALSE(w->btnSave->isEnabled());
    // ... and before a shortcut's key is matched.
    w->session.isSaved = false;
    saveAs = dir.filePath(QStringLiteral("kurz"));
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(w->session.isSaved);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kurz.nvms"))));

    addRows({3});
    EXPECT_TRUE(item("VMSaveMenu")->isEnabled());
    EXPECT_TRUE(w->btnSave->isEnabled());
    EXPECT_TRUE(item("VMPDFSaveMenu")->isEnabled());
    EXPECT_TRUE(w->btnSaveAsPDF->isEnabled());
    EXPECT_TRUE(item("VMEmptyCombination")->isEnabled());
    EXPECT_FALSE(item("VMRemoveColor")->isEnabled());
    w->lstOrder->setListIndex(0);
    EXPECT_TRUE(item("VMRemoveColor")->isEnabled());

    item("VMPieMenu")->trigger();
    item("VMPDFSaveMenu")->trigger();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], std::make_tuple(&w->MoodSet(), 0, 4));

    // Another combination, empty: the button is off, the menu item still makes the report.
    click(w->tabCombination[4]);
    EXPECT_FALSE(w->btnSaveAsPDF->isEnabled());
    EXPECT_TRUE(item("VMPDFSaveMenu")->isEnabled());
    item("VMPDFSaveMenu")->trigger();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(std::get<1>(reports[1]), 4);
    EXPECT_EQ(std::get<2>(reports[1]), 0);

    // Closing with unsaved changes asks nothing; the next window has a new set.
    item("VMCloseWindow")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(questions.isEmpty());
    w = openTool<class wndDezideVeza>(ToolRegistry::Tool::Mood);
    EXPECT_TRUE(w->MoodSet().Combinations[0].Colors.empty());
}

// Every change makes the opened set unsaved at once: the button lights up and
// Ctrl+S writes the file, with no menu opened in between.
TEST_F(ColourSetsWindow, EveryChangeCanBeSavedAtOnceByButtonAndCtrlS)
{
    const QString path = dir.filePath(QStringLiteral("gesichert.nvms"));
    ASSERT_TRUE(DezideVezaSet().SaveTo(path));
    openFrom = path;
    w->btnOpen->Push();
    ASSERT_EQ(w->MoodSet().fileReference, path);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    auto doubleClickTab = [&](int tab) {
        click(w->tabCombination[size_t(tab)], QPoint(8, 9));
        click(w->tabCombination[size_t(tab)], QPoint(8, 9));
    };
    QString label;
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool(const DezideVezaSet&)> saved;
    } changes[] = {
        {"add",
         [&] {
             addRows({4});
             label = orderNames().value(0);
         },
         [&](const DezideVezaSet& s) {
             return s.Combinations[0].Colors.size() == 1 && s.Combinations[0].Colors[0].mColor.Name == label;
         }},
        {"remove by the minus button",
         [&] {
             w->lstOrder->setListIndex(0);
             w->btnRemove->Push();
         },
         [](const DezideVezaSet& s) { return s.Combinations[0].Colors.empty(); }},
        {"rename the set",
         [&] {
             click(w->lblSetName);
             w->efSetName->setText(QStringLiteral("Sommer"));
             QTest::keyClick(w->efSetName, Qt::Key_Return);
         },
         [](const DezideVezaSet& s) { return s.Name == QStringLiteral("Sommer"); }},
        {"rename a combination",
         [&] {
             doubleClickTab(2);
             w->efCombinationName->setText(QStringLiteral("Abend"));
             QTest::keyClick(w->efCombinationName, Qt::Key_Return);
         },
         [](const DezideVezaSet& s) { return s.Combinations[2].Name == QStringLiteral("Abend"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(w->btnSave->isEnabled());
        c.change();
        EXPECT_TRUE(w->btnSave->isEnabled());
        EXPECT_TRUE(item("VMSaveMenu")->isEnabled());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == w ? focus : w, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(w->session.isSaved);
        EXPECT_FALSE(w->btnSave->isEnabled());
        DezideVezaSet back;
        ASSERT_TRUE(back.OpenFile(path));
        EXPECT_TRUE(c.saved(back));
        EXPECT_EQ(back.FileText(), w->MoodSet().FileText());
    }
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ColourSetsWindow, ShortcutsAndTextFieldsKeepTheirKeys)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    addRows({1, 2});
    w->lstOrder->setListIndex(0);
    w->lstOrder->setFocus();

    // ">" and "<" with and without Shift: a German keyboard gives ">" as
    // Shift with "<", others give "<" as Shift with ",".
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int combination;
    } steps[] = {
        {Qt::Key_Greater, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {Qt::Key_Greater, Qt::ControlModifier, 2},
        {Qt::Key_Less, Qt::ControlModifier, 1},
        {Qt::Key_Less, Qt::ControlModifier | Qt::ShiftModifier, 0},
    };
    for (const auto& step : steps) {
        QTest::keyClick(w->lstOrder, step.key, step.mods);
        EXPECT_EQ(w->ActiveCombination, step.combination) << int(step.key) << " " << int(step.mods);
    }

    // Delete and Ctrl+Backspace in a name field edit the text, not the combination.
    w->lstOrder->setListIndex(0);
    click(w->lblSetName);
    ASSERT_TRUE(w->efSetName->hasFocus());
    QTest::keyClick(w->efSetName, Qt::Key_End);
    QTest::keyClick(w->efSetName, Qt::Key_Home);
    QTest::keyClick(w->efSetName, Qt::Key_Delete);
    QTest::keyClick(w->efSetName, Qt::Key_End);
    QTest::keyClick(w->efSetName, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(active().Colors.size(), 2u);
    EXPECT_EQ(w->efSetName->text(), QString());
    QTest::keyClick(w->efSetName, Qt::Key_Return);
    EXPECT_EQ(w->MoodSet().Name, QStringLiteral("Namenlos")); // a blank name changes nothing

    // Outside a text field Delete removes the selected colour.
    w->lstOrder->setFocus();
    w->lstOrder->setListIndex(0);
    QTest::keyClick(w->lstOrder, Qt::Key_Delete);
    EXPECT_EQ(active().Colors.size(), 1u);
}

} // namespace
