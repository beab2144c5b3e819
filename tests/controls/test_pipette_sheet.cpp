// The pipette sheet: opening, handing the shown colour to its panel with
// Return or Enter, Escape, and a key already held when it opens.
#include "controls/pipette/PipetteParts.h"
#include "controls/pipette/PipetteSwatch.h"
#include "controls/pipette/cvSPipette.h"
#include "controls/pipette/localePipette.h"
#include "controls/sliders/vSlider.h"
#include "controls/pipette/wndSelfPipette.h"
#include "pipette_fakes.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using KeyState::Key;
using pipettetest::FakeScreen;

namespace {

// Stands in for a colour input panel.
class TestPanel : public QObject {
public:
    // One recorded SetUserColor call: the colour space's name and its four components, kept in the
    // order the calls arrive.
    struct Call {
        QString space;
        double first, second, third, fourth;
    };
    QList<Call> calls;
    // Appends every call, so a test can check both how many hand-overs there were and what each
    // carried.
    void SetUserColor(const QString& space, double first, double second, double third, double fourth)
    {
        calls << Call{space, first, second, third, fourth};
    }
};

class PipetteSheet : public ::testing::Test {
protected:
    // Every test starts with an average of 1, so each sheet opens sampling a single pixel; the
    // first test checks the slider, grid and labels against that value.
    void SetUp() override { localePipette::pipetteAverage = 1; }
    // Runs pending deferred deletions, so a sheet that closed itself with a deferred delete is
    // gone before the panel and owner members are destroyed.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A new sheet on its panel, its timer left to the test.
    QPointer<wndSelfPipette> openSheet()
    {
        // Stopping the timer lets each test drive sampling itself, one tick for each call of
        // tmrCatcher_Action, instead of waiting on real ticks.
        auto* sheet = new wndSelfPipette(&owner);
        sheet->tmrCatcher->stop();
        sheet->setOwnerSelector(&panel);
        return sheet;
    }
    // A sheet that closed has only queued its deletion; the QPointer turns null only once the
    // deferred deletes run here.
    static void gone(QPointer<wndSelfPipette>& sheet)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull());
    }

    Platform::ScopedFakes fakes;
    // Every pixel of the fake screen is (200, 100, 50) unless a test changes it with put or fill.
    FakeScreen screen{QColor(200, 100, 50)};
    QWidget owner;
    TestPanel panel;
};

TEST_F(PipetteSheet, OpensAtSizeOneShowingThePixelBeforeThePointer)
{
    // This one pixel differs from the fill, and the test expects the newly opened sheet to show
    // exactly it.
    screen.put(49, 39, QColor(7, 8, 9));
    QPointer<wndSelfPipette> sheet = openSheet();
    EXPECT_EQ(sheet->windowTitle(), "Farbpipette");
    EXPECT_EQ(sheet->size(), QSize(225, 157));
    EXPECT_TRUE(sheet->isModal());
    EXPECT_EQ(sheet->parts->sldAverage->Value(), 1);
    EXPECT_EQ(sheet->parts->cvGrid->sampleSize(), 1);
    EXPECT_EQ(sheet->parts->lblSize->text(), "Größe: 1x1");
    EXPECT_EQ(sheet->parts->sldAverage->toolTip(), "Pipettenbereich: 1x1 Pixel");
    EXPECT_EQ(sheet->parts->cvGrid->toolTip(), "Pipettenbereich: ");
    EXPECT_EQ(sheet->parts->shownRGB(), (std::array<int, 3>{7, 8, 9}));
    EXPECT_TRUE(sheet->parts->cvGetColor->isOpen());
    // The interval still reads 10 although openSheet stopped the timer.
    EXPECT_TRUE(sheet->tmrCatcher->interval() == 10);
    delete sheet;
}

TEST_F(PipetteSheet, ReturnOrEnterHandsTheShownColourOverOnce)
{
    // Each key runs on a fresh sheet; the recorded calls are cleared first and the held keys
    // cleared last, so the second round starts with no key and no calls.
    for (Key key : {Key::Return, Key::Enter}) {
        panel.calls.clear();
        QPointer<wndSelfPipette> sheet = openSheet();
        sheet->tmrCatcher_Action(); // samples (200, 100, 50)
        screen.held = {key};
        // The second tick sees the key: exactly one RGB call with a fourth component of 0, the
        // timer stopped, and the sheet deleted.
        sheet->tmrCatcher_Action();
        ASSERT_EQ(panel.calls.size(), 1);
        EXPECT_EQ(panel.calls[0].space, "RGB");
        EXPECT_EQ(panel.calls[0].first, 200);
        EXPECT_EQ(panel.calls[0].second, 100);
        EXPECT_EQ(panel.calls[0].third, 50);
        EXPECT_EQ(panel.calls[0].fourth, 0);
        EXPECT_FALSE(sheet->tmrCatcher->isActive());
        gone(sheet);
        screen.held.clear();
    }
}

TEST_F(PipetteSheet, ReturnBeforeAnyColourGivesWhiteAndOverTheMagnifierTheLastColour)
{
    screen.fill(Qt::white);
    QPointer<wndSelfPipette> sheet = openSheet();
    screen.held = {Key::Return};
    // Return is already held on the first tick, before any sampling tick has run.
    sheet->tmrCatcher_Action();
    ASSERT_EQ(panel.calls.size(), 1);
    EXPECT_EQ(panel.calls[0].first, 255);
    gone(sheet);

    // The pointer over the magnifier keeps the colour taken before it entered.
    screen.held.clear();
    screen.fill(QColor(30, 60, 90));
    sheet = openSheet();
    // tmpState set to true stands for the pointer over the magnifier, so the tick after the fill
    // to (1, 1, 1) must keep the (30, 60, 90) the sheet took when it opened.
    sheet->parts->tmpState = true;
    screen.fill(QColor(1, 1, 1));
    sheet->tmrCatcher_Action();
    screen.held = {Key::Enter};
    sheet->tmrCatcher_Action();
    // calls is not cleared between the two sheets, so the second hand-over is at index 1.
    ASSERT_EQ(panel.calls.size(), 2);
    EXPECT_EQ(panel.calls[1].first, 30);
    EXPECT_EQ(panel.calls[1].third, 90);
    gone(sheet);
}

TEST_F(PipetteSheet, EscapeClosesWithoutHandingOver)
{
    QPointer<wndSelfPipette> sheet = openSheet();
    // A sampling tick first, so the sheet does hold a colour that Escape must still not hand over.
    sheet->tmrCatcher_Action();
    screen.held = {Key::Escape};
    sheet->tmrCatcher_Action();
    EXPECT_TRUE(panel.calls.isEmpty());
    gone(sheet);
}

TEST_F(PipetteSheet, AReturnHeldWhenItOpensCountsOnlyAfterARelease)
{
    screen.held = {Key::Return};
    QPointer<wndSelfPipette> sheet = openSheet();
    // Two ticks with the same Return still held neither hand over nor close the sheet; only a
    // release and a new press count.
    sheet->tmrCatcher_Action();
    sheet->tmrCatcher_Action();
    EXPECT_TRUE(panel.calls.isEmpty());
    ASSERT_FALSE(sheet.isNull());
    screen.held.clear();
    sheet->tmrCatcher_Action();
    screen.held = {Key::Return};
    sheet->tmrCatcher_Action();
    EXPECT_EQ(panel.calls.size(), 1);
    gone(sheet);
}

TEST_F(PipetteSheet, APanelGoneBeforeTheSheetReceivesNothing)
{
    // The panel is destroyed while the sheet still refers to it; the Return hand-over must not
    // crash, and the sheet still closes.
    auto* shortLived = new TestPanel;
    QPointer<wndSelfPipette> sheet = new wndSelfPipette(&owner);
    sheet->tmrCatcher->stop();
    sheet->setOwnerSelector(shortLived);
    delete shortLived;
    sheet->tmrCatcher_Action();
    screen.held = {Key::Return};
    sheet->tmrCatcher_Action(); // no crash, the connection went with the panel
    gone(sheet);
}

} // namespace
