// The nearest-colour window on the sample collections, opened through the tool
// registry as the palette opens it: the first search, target changes and the
// switch "Schwarzerzeugung", the menu and its shortcuts, the report handed to
// a fake sink, the pipette sheet and the pipette window's colour reaching the
// real panel, the fan docked at the left and kept on clicks in the window's
// own fan or sheet, the hidden optimum switch kept in step.
#include "app/ToolRegistry.h"
#include "colourinput/ColorInputPanel.h"
#include "common/QtPrinters.h"
#include "common/ToolWindowFixture.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/buttons/groupSelector.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/pipette/KeyState.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/platform/HandOver.h"
#include "engine/NearestPlainReading.h"
#include "tools/next/NextControl.h"
#include "tools/next/wndNext.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using ToolRegistry::Tool;

const QString kSystems = QStringLiteral("Farbsystem");
const QString kAtlases = QStringLiteral("CMYK Atlanten");

class NextWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        if (IsSkipped())
            return;
        PopupMenu::setChooser([this](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* a : menu.actions())
                if (a->text().replace(QStringLiteral("&&"), QStringLiteral("&")) == pick)
                    return a;
            return nullptr;
        });
        wndNext::reportSink.set([this](const QStringList& lines, const QImage& picture) {
            reports << lines;
            reportPicture = picture;
        });
    }

    class wndNext* open()
    {
        w = openTool<class wndNext>(Tool::Next);
        return w.data();
    }
    // A click in the group selector's group or system part, the popup
    // answered with `item`.
    void clickSelector(int x, const QString& item)
    {
        pick = item;
        const QPointF p(x, 11);
        QMouseEvent press(QEvent::MouseButtonPress, p, w->groupCenter->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w->groupCenter, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, w->groupCenter->mapToGlobal(p), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w->groupCenter, &release);
    }
    void chooseGroup(const QString& group) { clickSelector(50, group); }
    void chooseTarget(const QString& system) { clickSelector(200, system); }
    void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    const NextColors::Outcome& outcome() const { return *w->NextCenter->outcome(); }
    QString nameLabel(int i) const { return w->NextCenter->lblNames[size_t(i)]->text(); }
    QString deltaLabel(int i) const { return w->NextCenter->lblDeltas[size_t(i)]->text(); }
    bool shown(QWidget* control) const { return control->isVisibleTo(w->canvas); }

    QPointer<class wndNext> w;
    QString pick;
    QList<QStringList> reports;
    QImage reportPicture;
};

TEST_F(NextWindow, OpensThroughThePaletteAndSearchesAtOnce)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Nächste Farbe"));
    EXPECT_EQ(wndNext(), w.data()) << "one window while it is open";
    EXPECT_EQ(w->canvas->size(), QSize(591, 494));
    EXPECT_EQ(w->NextCenter->geometry(), QRect(260, 92, 324, 343));
    EXPECT_EQ(w->menuBar()->actions().value(0)->text(), QStringLiteral("Nächste Farbe"));

    // The panel's start colour has been searched in the selector's first target.
    ASSERT_TRUE(w->NextCenter->outcome());
    EXPECT_EQ(w->NextCenter->TargetGroup, kSystems);
    EXPECT_EQ(w->NextCenter->TargetSystemName, w->groupCenter->systemName());
    EXPECT_EQ(w->crtTarget, w->groupCenter->systemName());
    EXPECT_NEAR(w->NextCenter->theColor->L(), w->inputColor->theColor().L(), 1e-9);
    const auto oracle = plainReading(*w->NextCenter->theColor, w->NextCenter->theTarget, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nameLabel(i), oracle[size_t(i)].Name);
    EXPECT_TRUE(deltaLabel(0).startsWith(QStringLiteral("\u2206E = ")));
    for (QLabel* note : w->NextCenter->lblColorCopied)
        EXPECT_FALSE(note->isVisibleTo(w->NextCenter));

    // The panel holds the fourth colour system; "Schwarzerzeugung" waits for an
    // atlas; "Optimum berechnen" never shows.
    QStringList names;
    EXPECT_EQ(w->inputColor->pmSystems()->currentIndex(), CSFiles::PopulateCLFPopup(names));
    EXPECT_EQ(w->inputSystem, w->inputColor->SystemName());
    EXPECT_FALSE(shown(w->chkEconomic));
    EXPECT_TRUE(w->chkEconomic->Value());
    EXPECT_FALSE(shown(w->chkOptimum));
    EXPECT_EQ(w->chkOptimum->isEnabled(), outcome().optimumPossible);

    closeAndForget(w);
    EXPECT_TRUE(w.isNull()) << "closing discards the window";
}

TEST_F(NextWindow, TargetChangesSearchAgainAndTheBlackSwitchServesAtlasesOnly)
{
    ASSERT_TRUE(open());
    QSignalSpy searches(w->NextCenter, &NextControl::OptimumStatus);
    chooseGroup(kAtlases);
    EXPECT_EQ(searches.count(), 1);
    EXPECT_TRUE(shown(w->chkEconomic));
    EXPECT_EQ(w->NextCenter->TargetGroup, kAtlases);
    EXPECT_EQ(w->NextCenter->TargetSystemName, w->groupCenter->systemName());
    EXPECT_EQ(w->crtTarget, w->groupCenter->systemName());
    EXPECT_TRUE(deltaLabel(0).startsWith(QStringLiteral("Atlas: Se"))) << deltaLabel(0).toStdString();

    // Switched off, only entries without black take part.
    QTest::mouseClick(w->chkEconomic, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(w->chkEconomic->Value());
    EXPECT_TRUE(w->NextCenter->withoutBlack());
    EXPECT_EQ(searches.count(), 2);
    for (const auto& r : outcome().results)
        EXPECT_EQ(NextColors::atlasBlack(r->ColorLabel), 0) << r->ColorLabel.toStdString();
    const auto noBlack = plainReading(*w->NextCenter->theColor, w->NextCenter->theTarget, true);
    EXPECT_EQ(outcome().results[0]->ColorLabel, noBlack[0].Name);

    // Back to the colour systems: the switch hides and keeps its value, and
    // the search offers every colour again.
    chooseGroup(kSystems);
    EXPECT_FALSE(shown(w->chkEconomic));
    EXPECT_FALSE(w->chkEconomic->Value());
    EXPECT_EQ(searches.count(), 3);
    const auto all = plainReading(*w->NextCenter->theColor, w->NextCenter->theTarget, false);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(nameLabel(i), all[size_t(i)].Name);

    // Another colour system of the group.
    const QString other = CSFiles::ColorSystems.firstKey() == w->crtTarget ? CSFiles::ColorSystems.lastKey()
                                                                            : CSFiles::ColorSystems.firstKey();
    chooseTarget(other);
    EXPECT_EQ(w->NextCenter->TargetSystemName, other);
    EXPECT_EQ(w->crtTarget, other);
    EXPECT_EQ(searches.count(), 4);
}

TEST_F(NextWindow, ReportMenuAndShortcuts)
{
    ASSERT_TRUE(open());
    QStringList opened;
    Platform::setUrlOpener([&](const QUrl& url) { opened << url.toString(); });

    QTest::mouseClick(w->btnSaveAsPDF, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(reports.size(), 1);
    QStringList lines = reports.last();
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[2], w->crtTarget);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[3 + 7 * k], outcome().results[size_t(k)]->ColorLabel);
        EXPECT_EQ(lines[4 + 7 * k], outcome().results[size_t(k)]->LabStringS);
    }
    EXPECT_EQ(reportPicture.size(), QSize(936, 912));

    activate(w);
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports.last(), lines) << "the same report as the button";

    // An atlas as target: components and positions.
    chooseGroup(kAtlases);
    w->btnSaveAsPDF->Push();
    lines = reports.last();
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[2], w->crtTarget);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(lines[3 + 7 * k].startsWith(QStringLiteral("CMYK ("))) << lines[3 + 7 * k].toStdString();
        EXPECT_TRUE(lines[4 + 7 * k].startsWith(QStringLiteral("Atlas: Se"))) << lines[4 + 7 * k].toStdString();
    }

    QTest::keyClick(w, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("naechste.htm"))) << opened[0].toStdString();

    QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST_F(NextWindow, PipetteSheetAndPipetteWindowSetTheSourceColour)
{
    QColor screen(200, 100, 50);
    QList<KeyState::Key> held;
    Platform::setScreenSampler([&](const QRect& area) {
        QImage img(area.size(), QImage::Format_RGB32);
        img.fill(screen);
        return img;
    });
    KeyState::setSource([&](KeyState::Key k) { return held.contains(k); });
    ASSERT_TRUE(open());
    QSignalSpy searches(w->NextCenter, &NextControl::OptimumStatus);

    QTest::mouseClick(w->inputColor->tPipette(), Qt::LeftButton, {}, QPoint(10, 10));
    QPointer<wndSelfPipette> sheet = w->pipetteSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->parentWidget(), w.data());
    sheet->tmrCatcher->stop();
    sheet->tmrCatcher_Action();
    held = {KeyState::Key::Return};
    sheet->tmrCatcher_Action();
    held.clear();
    EXPECT_EQ(w->inputColor->theColor().Red, 200);
    EXPECT_EQ(w->NextCenter->theColor->Red, 200);
    EXPECT_EQ(w->NextCenter->theColor->Blue, 50);
    EXPECT_EQ(searches.count(), 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());

    // The pipette window's colour, through the program's hand-over.
    HandOver::colourToTool(HandOver::ColourTaker::Next, 10, 20, 30);
    EXPECT_EQ(w->NextCenter->theColor->Green, 20);
    EXPECT_EQ(searches.count(), 2);

    // With the window closed, a new one opens, takes the colour and searches
    // it in its first target.
    closeAndForget(w);
    ASSERT_TRUE(w.isNull());
    HandOver::colourToTool(HandOver::ColourTaker::Next, 1, 2, 3);
    w = ToolWindow::current<class wndNext>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->NextCenter->theColor->Red, 1);
    EXPECT_EQ(w->NextCenter->theColor->Blue, 3);
    EXPECT_EQ(w->NextCenter->TargetGroup, kSystems);
    closeAndForget(w);
}

TEST_F(NextWindow, FanDocksLeftAndStaysOnClicksInTheWindowsOwnWindows)
{
    ASSERT_TRUE(open());
    w->inputColor->pmSystems()->setCurrentText(QStringLiteral("Zelvo Muster"));
    GUIButton* toggle = w->inputColor->colourList()->tFan;
    ASSERT_TRUE(toggle->isEnabled());
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(10, 10));
    QPointer<QWidget> fan = w->fanWindow();
    ASSERT_TRUE(fan);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_EQ(fan->frameGeometry().right() + 1, w->frameGeometry().left());
    EXPECT_EQ(fan->frameGeometry().bottom(), w->frameGeometry().bottom());

    // Focus going to the window's own fan or pipette sheet keeps the fan.
    activate(w);
    QApplication::setActiveWindow(fan);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_TRUE(w->inputColor->fanOnAir());
    activate(w);
    QTest::mouseClick(w->inputColor->tPipette(), Qt::LeftButton, {}, QPoint(10, 10));
    QPointer<wndSelfPipette> sheet = w->pipetteSheet();
    ASSERT_TRUE(sheet);
    sheet->tmrCatcher->stop();
    activate(sheet);
    EXPECT_TRUE(fan->isVisible());
    sheet->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Another window coming to the front hides it and releases the toggle.
    activate(w);
    QWidget other;
    other.show();
    activate(&other);
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(w->inputColor->fanOnAir());
    EXPECT_FALSE(toggle->IsPressed());

    // Closing the window closes its fan window and deletes it.
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(fan->isVisible());
    w->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fan.isNull(); }));
}

TEST_F(NextWindow, HiddenOptimumSwitchFollowsTheSearch)
{
    ASSERT_TRUE(open());
    w->inputColor->SetUserColor(QStringLiteral("La*b*"), 50, 0, 0, 0);
    ASSERT_TRUE(outcome().optimumPossible) << "a grey: every result is as chromatic";
    EXPECT_TRUE(w->chkOptimum->isEnabled());
    w->chkOptimum->setValue(true);
    EXPECT_TRUE(w->NextCenter->tryOptimum());
    for (GUIButton* chip : w->NextCenter->tChips)
        EXPECT_FALSE(chip->isVisibleTo(w->NextCenter));

    // A colour more chromatic than all three results: no optimum; the switch
    // goes off (and with it the optimum layout) and is disabled.
    w->inputColor->SetUserColor(QStringLiteral("La*b*"), 50, 120, 100, 0);
    ASSERT_FALSE(outcome().optimumPossible);
    EXPECT_FALSE(w->chkOptimum->Value());
    EXPECT_FALSE(w->chkOptimum->isEnabled());
    EXPECT_FALSE(w->NextCenter->tryOptimum());
    for (GUIButton* chip : w->NextCenter->tChips)
        EXPECT_TRUE(chip->isVisibleTo(w->NextCenter));

    // Possible again: only enabled.
    w->inputColor->SetUserColor(QStringLiteral("La*b*"), 50, 0, 0, 0);
    EXPECT_TRUE(w->chkOptimum->isEnabled());
    EXPECT_FALSE(w->chkOptimum->Value());
}

} // namespace

TEST_F(NextWindow, TheReportSaysWhenNoColourIsChosenYet)
{
    ASSERT_TRUE(open());
    // The panel's start colour: no system's colour and no typed values.
    w->btnSaveAsPDF->Push();
    ASSERT_EQ(reports.size(), 1);
    const CompleteColor& start = w->inputColor->theColor();
    EXPECT_EQ(reports.last()[0], QStringLiteral("Keine Farbe gewählt"));
    EXPECT_EQ(reports.last()[1], start.LabStringS);
    EXPECT_EQ(reports.last()[2], w->crtTarget);
    EXPECT_EQ(reports.last()[3], outcome().results[0]->ColorLabel) << "the results of the start colour";

    // A row of the panel's list: its system and its name.
    RegisteredListBox* list = w->inputColor->lstColors();
    ASSERT_GT(list->ListCount(), 2);
    list->setListIndex(2);
    w->btnSaveAsPDF->Push();
    EXPECT_EQ(reports.last()[0], w->inputColor->SystemName());
    EXPECT_FALSE(reports.last()[1].isEmpty());
    EXPECT_EQ(reports.last()[1], w->inputColor->theColor().ColorLabel);

    // Values handed over (as the pipette does) to the window in front: the
    // group and its values.
    activate(w);
    w->inputColor->SetUserColor(QStringLiteral("HLC"), 120, 50, 40, 0);
    w->btnSaveAsPDF->Push();
    EXPECT_EQ(reports.last()[0], QStringLiteral("HLC"));
    EXPECT_EQ(reports.last()[1], w->inputColor->theColor().HLCStringS);
}
