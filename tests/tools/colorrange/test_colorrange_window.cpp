// The colour-range window on collections of our own, opened through the tool
// registry as the palette opens it: the list against a plain filter while the
// sliders move, choosing systems (one without colours among them), the list's
// scroll bar, the double click that opens the colour-values window, and the
// report handed to a fake sink.
#include "common/ToolWindowFixture.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/sliders/HLCDoubleSlider.h"
#include "data/collection_fixtures.h"
#include "tools/colorrange/RangeListModel.h"
#include "tools/colorrange/RangeListView.h"
#include "tools/colorrange/RangeReport.h"
#include "tools/colorrange/range_fixtures.h"
#include "tools/colorrange/wndColorRange.h"
#include "tools/colorvalues/wndColorValues.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

namespace {

QByteArray system(const QByteArray& name, const std::vector<EasyColor>& colours)
{
    QByteArray out = fixture::header("clf\x05", "German_" + name);
    for (const EasyColor& c : colours)
        fixture::record(out, c.Name.toUtf8() + "#12,5#Z 1", float(c.L), float(c.a), float(c.b));
    return out;
}

// Two colours share the name "Zwilling" (indexes 1 and 4).
std::vector<EasyColor> twins()
{
    return {EasyColor(70, 10, 10, "Kiesel"), EasyColor(30, 20, 5, "Zwilling"), EasyColor(50, -5, 30, "Moos"),
            EasyColor(60, 0, -40, "Teich"),  EasyColor(80, 20, 5, "Zwilling"), EasyColor(40, 35, 35, "Rost")};
}

// n colours on a lightness ramp.
std::vector<EasyColor> ramp(int n)
{
    std::vector<EasyColor> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(5 + 90.0 * i / n, (i % 11) * 6 - 30, (i % 7) * 8 - 24, QStringLiteral("Stufe %1").arg(i));
    return out;
}

class ColorRangeWindow : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/Color Systems");
        // In name order; the window starts on the fourth, "Gamma".
        fixture::write(folder, "a.vtq", system("Alpha", rangefixture::generatedCollection()));
        fixture::write(folder, "b.vtq", system("Beta", twins()));
        fixture::write(folder, "c.vtq", system("Delta", ramp(12)));
        fixture::write(folder, "d.vtq", system("Gamma", ramp(100)));
        fixture::write(folder, "e.vtq", system("Leer", {}));
        CSFiles::CSystemsFolder = folder;
        CSFiles::ScanAllSystemsWithProgress(folder);
        w = openTool<class wndColorRange>(ToolRegistry::Tool::ColorRange);
        ASSERT_TRUE(w);
        model = w->rangeModel;
    }

    void choose(const QString& name)
    {
        const int i = w->pmSystems->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        w->pmSystems->setCurrentIndex(i);
    }

    // The colours a user expects in the list: those of the loaded system
    // inside the window's ranges, in system order.
    std::vector<int> plainFilter() const
    {
        const RangeFilter::Bounds& b = w->ranges();
        std::vector<int> kept;
        const std::vector<EasyColor>& colours = w->RangedSystem.colours();
        for (size_t i = 0; i < colours.size(); ++i) {
            const double h = colours[i].H(), l = colours[i].L, c = colours[i].C();
            const bool hueOk = b.hueReversed ? !(h > b.minHLC[0] && h < b.maxHLC[0])
                                             : h >= b.minHLC[0] && h <= b.maxHLC[0];
            if (hueOk && l >= b.minHLC[1] && l <= b.maxHLC[1] && c >= b.minHLC[2] && c <= b.maxHLC[2])
                kept.push_back(int(i));
        }
        return kept;
    }
    std::vector<int> listed() const
    {
        std::vector<int> rows = model->systemIndexes();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList boundLabels() const
    {
        QStringList texts;
        for (QLabel* l : w->lblV)
            texts << l->text();
        return texts;
    }
    // A double click as the hue slider hears it: two clicks within the
    // double-click time on the clock.
    void doubleClickHue()
    {
        Platform::setClock([] { return qint64(5000); });
        const QPoint p(w->HLCSliders[0]->lowerKnobX(), 10);
        QTest::mouseClick(w->HLCSliders[0], Qt::LeftButton, {}, p);
        QTest::mouseClick(w->HLCSliders[0], Qt::LeftButton, {}, p);
    }

    QTemporaryDir dir;
    QString folder;
    class wndColorRange* w = nullptr;
    RangeListModel* model = nullptr;
};

TEST_F(ColorRangeWindow, OpensThroughThePaletteOnTheFourthSystemWithTheFullRanges)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Farbauswahl"));
    EXPECT_EQ(w->canvas->size(), QSize(410, 524));
    EXPECT_EQ(w->systemName(), QStringLiteral("Gamma"));
    EXPECT_EQ(boundLabels(), (QStringList{"0", "360", "0", "100", "0", "135"}));
    EXPECT_EQ(w->xCount(), 99);
    EXPECT_EQ(listed(), plainFilter());
    EXPECT_EQ(model->rowCount(), 100);
    EXPECT_TRUE(w->btnPDF->isEnabled());
    // The palette's button again: the same window, as it was.
    w->HLCSliders[1]->SetValues(20, 0, 60);
    const int rows = model->rowCount();
    EXPECT_EQ(ToolRegistry::open(ToolRegistry::Tool::ColorRange), w);
    EXPECT_EQ(model->rowCount(), rows);
}

TEST_F(ColorRangeWindow, ClosingAndOpeningAgainStartsFromTheFullRanges)
{
    choose(QStringLiteral("Alpha"));
    w->HLCSliders[1]->SetValues(20, 0, 60);
    doubleClickHue();
    ASSERT_TRUE(w->ranges().hueReversed);
    closeAndForget(w);
    w = openTool<class wndColorRange>(ToolRegistry::Tool::ColorRange);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ranges(), RangeFilter::Bounds{});
    EXPECT_FALSE(w->HLCSliders[0]->reversed());
    EXPECT_EQ(w->systemName(), QStringLiteral("Gamma"));
}

TEST_F(ColorRangeWindow, TheListFollowsTheSlidersAndTheHueFlipLikeAPlainFilter)
{
    choose(QStringLiteral("Alpha"));
    ASSERT_EQ(listed(), plainFilter());
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    w->HLCSliders[1]->SetValues(20, 0, 60);
    EXPECT_EQ(boundLabels().mid(2, 2), (QStringList{"20", "60"}));
    EXPECT_EQ(listed(), plainFilter());
    EXPECT_EQ(resets.count(), 1);
    // A knob that reports the same bounds again changes nothing.
    w->HLCSliders[1]->SetValues(20, 0, 60);
    EXPECT_EQ(resets.count(), 1);

    w->HLCSliders[0]->SetValues(30, 0, 300);
    EXPECT_EQ(listed(), plainFilter());
    const std::vector<int> inside = listed();
    doubleClickHue();
    ASSERT_TRUE(w->ranges().hueReversed);
    EXPECT_EQ(listed(), plainFilter());
    EXPECT_NE(listed(), inside);
    w->HLCSliders[2]->SetValues(50, 0, 50);
    EXPECT_EQ(listed(), plainFilter());
    EXPECT_FALSE(listed().empty()); // chroma 50 exactly: 3-4-5 colours on the bounds

    // Dragging the lightness slider's upper knob filters while the mouse is still down.
    HLCDoubleSlider* s = w->HLCSliders[1];
    const int before = resets.count();
    const QPoint knob(s->upperKnobX(), 10);
    QTest::mousePress(s, Qt::LeftButton, {}, knob);
    QTest::mouseMove(s, knob - QPoint(60, 0));
    EXPECT_LT(w->ranges().maxHLC[1], 60);
    EXPECT_EQ(boundLabels()[3], QString::number(w->ranges().maxHLC[1]));
    EXPECT_GT(resets.count(), before);
    EXPECT_EQ(listed(), plainFilter());
    QTest::mouseRelease(s, Qt::LeftButton, {}, knob - QPoint(60, 0));
}

TEST_F(ColorRangeWindow, AnotherSystemKeepsTheRangesAndOneWithoutColoursEmptiesTheList)
{
    w->HLCSliders[0]->SetValues(30, 0, 300);
    w->HLCSliders[1]->SetValues(35, 0, 80);
    doubleClickHue();
    choose(QStringLiteral("Alpha"));
    EXPECT_EQ(w->ranges().minHLC[1], 35);
    EXPECT_TRUE(w->ranges().hueReversed);
    EXPECT_EQ(listed(), plainFilter());
    ASSERT_GT(model->rowCount(), 0);
    ASSERT_TRUE(w->btnPDF->isEnabled());

    choose(QStringLiteral("Leer"));
    EXPECT_EQ(w->systemName(), QStringLiteral("Leer"));
    EXPECT_EQ(w->xCount(), -1);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_FALSE(w->btnPDF->isEnabled());
    EXPECT_EQ(w->scrollRange->Value(), 0);
    EXPECT_TRUE(w->scrollRange->isHidden());

    choose(QStringLiteral("Beta"));
    EXPECT_GT(model->rowCount(), 0);
    EXPECT_TRUE(w->btnPDF->isEnabled());

    // A registered file that has gone: nothing loaded, nothing changed.
    const std::vector<int> rows = model->systemIndexes();
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/c.vtq")));
    choose(QStringLiteral("Delta"));
    EXPECT_EQ(w->systemName(), QStringLiteral("Beta"));
    EXPECT_EQ(model->systemIndexes(), rows);
}

TEST_F(ColorRangeWindow, TheScrollBarFollowsTheListAndGivesWayWhenEverythingFits)
{
    // "Gamma": 100 rows.
    ASSERT_FALSE(w->scrollRange->isHidden());
    EXPECT_EQ(w->lstRange->width(), 367);
    EXPECT_EQ(w->scrollRange->Maximum(), 100 - w->scrollRange->PageStep);
    w->scrollRange->setValue(40);
    EXPECT_EQ(w->lstRange->ScrollPosition(), 40);
    w->lstRange->setListIndex(90);
    w->lstRange->scrollTo(model->index(90, 0));
    EXPECT_EQ(w->scrollRange->Value(), w->lstRange->ScrollPosition());
    EXPECT_GT(w->scrollRange->Value(), 40);
    // The wheel scrolls the list itself; the bar goes along.
    w->scrollRange->setValue(10);
    const QPointF at(50, 50);
    QWheelEvent wheel(at, w->lstRange->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->lstRange->viewport(), &wheel);
    EXPECT_GT(w->lstRange->ScrollPosition(), 10);
    EXPECT_EQ(w->scrollRange->Value(), w->lstRange->ScrollPosition());

    // Few rows: no bar, the list covers its place; every filtering shows the first row.
    w->HLCSliders[1]->SetValues(0, 0, 10);
    ASSERT_LT(model->rowCount(), 10);
    EXPECT_TRUE(w->scrollRange->isHidden());
    EXPECT_EQ(w->lstRange->width(), 381);
    w->HLCSliders[1]->SetValues(0, 0, 100);
    EXPECT_FALSE(w->scrollRange->isHidden());
    EXPECT_EQ(w->lstRange->width(), 367);
    EXPECT_EQ(w->lstRange->ScrollPosition(), 0);
    EXPECT_EQ(w->scrollRange->Value(), 0);
}

// The keyboard: Tab and Shift+Tab go between the popup and the list without
// touching the selection; the list's keys move the selection, Home and End to
// its ends, and the scroll bar follows.
TEST_F(ColorRangeWindow, TabGoesRoundTheControlsAndTheListKeepsItsKeys)
{
    // "Gamma": 100 rows, sorted by lightness downwards.
    model->sort(RangeListModel::L, Qt::DescendingOrder);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->lstRange->setFocus();
    w->lstRange->setListIndex(2);
    QWidget* const order[] = {w->lstRange, w->pmSystems};
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[step % 2]) << "Tab " << step;
    }
    for (int step = 1; step <= 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[step % 2]) << "Shift+Tab " << step;
    }
    ASSERT_EQ(QApplication::focusWidget(), w->lstRange);
    EXPECT_EQ(w->lstRange->ListIndex(), 2);
    EXPECT_EQ(w->systemName(), QStringLiteral("Gamma"));

    const int page = w->lstRange->height() / RangeListView::kRowHeight;
    const struct {
        Qt::Key key;
        int row;
    } moves[] = {{Qt::Key_End, 99}, {Qt::Key_Home, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0}, {Qt::Key_End, 99}};
    for (const auto& m : moves) {
        QTest::keyClick(w->lstRange, m.key);
        EXPECT_EQ(w->lstRange->ListIndex(), m.row) << QKeySequence(m.key).toString().toStdString();
    }
    // At the end the bar stands where the list does, and the last row shows whole.
    EXPECT_EQ(w->scrollRange->Value(), w->lstRange->ScrollPosition());
    EXPECT_GE(w->scrollRange->Value(), 100 - page);
    EXPECT_LT(w->lstRange->visualRect(model->index(99, 0)).bottom(), w->lstRange->viewport()->height());
    QTest::keyClick(w->lstRange, Qt::Key_Home);
    EXPECT_EQ(w->scrollRange->Value(), 0);
    // Return opens the row the keys reached: the lightest colour, the last of the ramp.
    QTest::keyClick(w->lstRange, Qt::Key_Return);
    auto* values = ToolWindow::current<class wndColorValues>();
    ASSERT_TRUE(values);
    EXPECT_EQ(values->lstColors->ListIndex(), 99);
    closeAndForget(values);
}

TEST_F(ColorRangeWindow, ADoubleClickOpensTheColourValuesWindowOnExactlyThatColour)
{
    choose(QStringLiteral("Beta"));
    // Sorted by L the second "Zwilling" (index 4, L 80) stands first.
    model->sort(RangeListModel::L, Qt::DescendingOrder);
    ASSERT_EQ(model->systemIndex(0), 4);
    const QPoint first = w->lstRange->visualRect(model->index(0, RangeListModel::Name)).center();
    QTest::mouseDClick(w->lstRange->viewport(), Qt::LeftButton, {}, first);

    auto* values = ToolWindow::current<class wndColorValues>();
    ASSERT_TRUE(values);
    EXPECT_TRUE(values->isVisible());
    EXPECT_EQ(values->pmSystems->currentText(), QStringLiteral("Beta"));
    EXPECT_EQ(values->lstColors->ListIndex(), 4);
    EXPECT_EQ(values->lstColors->Cell(4, 0), QStringLiteral("Zwilling"));

    // The first "Zwilling" (index 1) by Return on its row.
    const int row = int(std::find(model->systemIndexes().begin(), model->systemIndexes().end(), 1)
                        - model->systemIndexes().begin());
    w->lstRange->setListIndex(row);
    QTest::keyClick(w->lstRange, Qt::Key_Return);
    EXPECT_EQ(values->lstColors->ListIndex(), 1);

    // Below the last row nothing opens and nothing changes there.
    QTest::mouseDClick(w->lstRange->viewport(), Qt::LeftButton, {}, QPoint(40, 10 * RangeListView::kRowHeight));
    EXPECT_EQ(values->lstColors->ListIndex(), 1);
    closeAndForget(values);
}

TEST_F(ColorRangeWindow, TheReportGetsTheColoursInRangeInSystemOrderAndTheRangeTexts)
{
    struct Report {
        QString system, hue, light, chroma;
        QStringList rows;
        QList<ColorValue> colours;
    };
    QList<Report> reports;
    wndColorRange::reportSink.set([&](const QString& s, const QString& h, const QString& l, const QString& c,
                                      const QStringList& rows, const QList<ColorValue>& colours) {
        reports << Report{s, h, l, c, rows, colours};
    });
    choose(QStringLiteral("Alpha"));
    w->HLCSliders[0]->SetValues(30, 0, 300);
    doubleClickHue();
    model->sort(RangeListModel::C, Qt::AscendingOrder);
    QTest::mouseClick(w->btnPDF, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(reports.size(), 1);
    const Report& r = reports.first();
    EXPECT_EQ(r.system, QStringLiteral("Alpha"));
    EXPECT_EQ(r.hue, QStringLiteral("300..30"));
    EXPECT_EQ(r.light, QStringLiteral("0..100"));
    EXPECT_EQ(r.chroma, QStringLiteral("0..135"));
    const std::vector<int> expected = plainFilter();
    ASSERT_EQ(r.rows.size(), qsizetype(expected.size()));
    ASSERT_EQ(r.colours.size(), r.rows.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const int i = expected[k];
        EXPECT_EQ(r.rows[qsizetype(k)], RangeReport::row(w->RangedSystem.colour(i), w->RangedSystem.numbersOf(i)));
        EXPECT_EQ(r.colours[qsizetype(k)], w->RangedSystem.colour(i).RGBColor());
    }

    doubleClickHue();
    w->HLCSliders[1]->SetValues(20, 0, 60);
    w->btnPDF->Push();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[1].hue, QStringLiteral("30..300"));
    EXPECT_EQ(reports[1].light, QStringLiteral("20..60"));

    // A system without colours makes no report, even when the button is pushed.
    choose(QStringLiteral("Leer"));
    w->btnPDF->Push();
    EXPECT_EQ(reports.size(), 2);
}

} // namespace
