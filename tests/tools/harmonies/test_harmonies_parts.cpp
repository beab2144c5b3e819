// The harmonies window's parts that need no window: its menu bar, where its
// controls stand and how the panels are arranged, the result lists' rows of
// every kind, the selection texts and the report's table kind.
#include "engine/CMYKLookup.h"
#include "engine/CompleteColor.h"
#include "engine/EngineTestSupport.h"
#include "tools/harmonies/HarmoniesLayout.h"
#include "tools/harmonies/HarmonyListTexts.h"
#include "tools/harmonies/HarmonyReportKind.h"
#include "tools/harmonies/mnuHarmonies.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

// Declaring PrintTo inside Qt's namespace lets googletest find these by argument-dependent lookup,
// so failed comparisons print QString and QRect values readably.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}
QT_END_NAMESPACE

namespace {

using namespace HarmonyListTexts;

// ---- menu bar ---------------------------------------------------------------------

TEST(HarmoniesMenuBar, BuildsTheMenuTreeWithItsCaptionsAndShortcuts)
{
    // mnuHarmonies() returns the same bar on every call.
    class mnuHarmonies* bar = mnuHarmonies();
    ASSERT_TRUE(bar);
    EXPECT_EQ(mnuHarmonies(), bar) << "one bar for the whole program";
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        const char* parent; // nullptr: the bar itself
    } items[] = {
        {"HLCMenus", "Farbharmonie", {}, nullptr},
        {"HuesMenu", "Komplementärkontrast", {}, "HLCMenus"},
        {"HPDFMenu", "Als PDF speichern...", {}, "HuesMenu"},
        {"HuesHelp", "Komplementärkontrast Hilfe", QKeySequence(Qt::ALT | Qt::Key_H), "HuesMenu"},
        {"LightMenu", "Helligkeitsvariation", {}, "HLCMenus"},
        {"LPDFMenu", "Als PDF speichern...", {}, "LightMenu"},
        {"LightsHelp", "Helligkeitsvariation Hilfe", QKeySequence(Qt::ALT | Qt::Key_L), "LightMenu"},
        {"ChromaMenu", "Sättigungsvariation", {}, "HLCMenus"},
        {"CPDFMenu", "Als PDF speichern...", {}, "ChromaMenu"},
        {"ChromasHelp", "Sättigungsvariation Hilfe", QKeySequence(Qt::ALT | Qt::Key_C), "ChromaMenu"},
        {"WindowClose", "Fenster schließen", QKeySequence(Qt::CTRL | Qt::Key_W), "HLCMenus"},
    };
    // The order in which each parent holds its children is the table's.
    QMap<QString, QStringList> children;
    // Each entry must be found by object name with its caption and shortcut, enabled and not
    // checkable; its name is then filed under its parent, "" standing for the bar.
    for (const auto& it : items) {
        SCOPED_TRACE(it.name);
        QAction* item = bar->findItem(QString::fromLatin1(it.name));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), QString::fromUtf8(it.caption));
        EXPECT_EQ(item->shortcut(), it.shortcut);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_FALSE(item->isCheckable());
        children[QString::fromLatin1(it.parent ? it.parent : "")] << QString::fromLatin1(it.name);
    }
    // Unnamed actions are skipped, so only the table's named items are compared.
    auto names = [](const QList<QAction*>& actions) {
        QStringList out;
        for (QAction* a : actions)
            if (!a->objectName().isEmpty())
                out << a->objectName();
        return out;
    };
    // Only the bar's first named action is compared with the table's single top-level item,
    // HLCMenus.
    EXPECT_EQ(names(bar->actions()).mid(0, 1), children[QString()]);
    // Each menu must hold exactly its table children, in table order.
    for (const char* menu : {"HLCMenus", "HuesMenu", "LightMenu", "ChromaMenu"}) {
        SCOPED_TRACE(menu);
        QMenu* m = bar->findMenu(QString::fromLatin1(menu));
        ASSERT_TRUE(m);
        EXPECT_EQ(names(m->actions()), children[QString::fromLatin1(menu)]);
    }
}

// ---- layout ---------------------------------------------------------------------------

TEST(HarmoniesLayoutTest, EveryPanelControlLiesInsideItsFrame)
{
    // For each of the three panels every control rectangle, moved into frame-local coordinates,
    // must lie inside the frame and keep its size.
    for (int panel = 0; panel < 3; ++panel) {
        SCOPED_TRACE(panel);
        const QRect frame = HarmoniesLayout::frameRect(panel);
        const HarmoniesLayout::PanelRects& r = HarmoniesLayout::panelRects(panel);
        const QRect inside(0, 0, frame.width(), frame.height());
        for (const QRect& c : {r.canvas, r.steps, r.slider, r.stepsValue, r.lowerLimit, r.limits, r.upperLimit,
                               r.check, r.help, r.list, r.scroll, r.tabs, r.name, r.wheel, r.pdf, r.info,
                               r.delta}) {
            // A null rectangle marks a control the panel lacks, and only panel 0 may have one.
            if (c.isNull()) {
                EXPECT_EQ(panel, 0) << "only the hue panel has no limits";
                continue;
            }
            const QRect local = HarmoniesLayout::inFrame(c, frame.topLeft());
            EXPECT_TRUE(inside.contains(local)) << c.x() << "," << c.y();
            EXPECT_EQ(local.size(), c.size());
        }
    }
    // Moved to the first place, the chroma panel's controls keep their offsets.
    const QRect frame = HarmoniesLayout::frameRect(2);
    // Place one's left edge is 254, where the chroma panel lands when it is the only panel shown.
    const QPoint first(254, 7);
    const HarmoniesLayout::PanelRects& c = HarmoniesLayout::panelRects(2);
    EXPECT_EQ(HarmoniesLayout::inFrame(c.list, frame.topLeft()).translated(first), QRect(266, 294, 166, 160));
    EXPECT_EQ(HarmoniesLayout::inFrame(c.canvas, frame.topLeft()).translated(first), QRect(263, 31, 186, 186));
    EXPECT_EQ(HarmoniesLayout::inFrame(c.scroll, frame.topLeft()).translated(first).x(), 430);
}

TEST(HarmoniesLayoutTest, ShownPanelsFillThePlacesFromTheLeft)
{
    using HarmoniesLayout::PanelState;
    // The places are 211 apart, so the width is 254 + 211 times the shown count: 887, 676, 465 or
    // 254.
    const std::array<PanelState, 3> start{{{254, true}, {465, true}, {676, true}}};
    const int off = -211;
    const struct {
        std::array<bool, 3> shown;
        std::array<int, 3> left;
        int width;
    } cases[] = {
        {{true, true, true}, {254, 465, 676}, 887},
        {{true, true, false}, {254, 465, off}, 676},
        {{true, false, true}, {254, off, 465}, 676},
        {{false, true, true}, {254, 254, 465}, 676},
        {{true, false, false}, {254, off, off}, 465},
        {{false, true, false}, {254, 254, off}, 465},
        {{false, false, true}, {254, off, 254}, 465},
        {{false, false, false}, {254, off, off}, 254},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.shown[0] << c.shown[1] << c.shown[2]);
        const HarmoniesLayout::Arrangement a = HarmoniesLayout::arrangePanels(c.shown, start);
        EXPECT_EQ(a.width, c.width);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(a.panels[i].visible, c.shown[i]) << i;
            EXPECT_EQ(a.panels[i].left, c.left[i]) << i;
        }
    }
    // Hue off and on again: the hue frame keeps its place while hidden, and
    // the others move back behind it.
    const auto hueOff = HarmoniesLayout::arrangePanels({false, true, true}, start);
    // Starting from the hue-off arrangement, the hue panel goes back to 254 and the others step
    // back one place.
    const auto hueOn = HarmoniesLayout::arrangePanels({true, true, true}, hueOff.panels);
    EXPECT_EQ(hueOn.panels[0].left, 254);
    EXPECT_EQ(hueOn.panels[1].left, 465);
    EXPECT_EQ(hueOn.panels[2].left, 676);
    EXPECT_EQ(HarmoniesLayout::platePlace(1), QPoint(472, 289));
}

// ---- result lists -----------------------------------------------------------------------

class HarmonyRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine is reset and book H and the CMYK-to-Lab table are saved; TearDown restores
        // both and calls booksChanged so later tests see the original books.
        resetEngine();
        book = CMYKBooks::Lab2CMYKArrayH;
        conversion = CMYKBooks::CMYK2LabBig;
    }
    void TearDown() override
    {
        CMYKBooks::Lab2CMYKArrayH = book;
        CMYKBooks::CMYK2LabBig = conversion;
        CMYKBooks::booksChanged();
    }
    // Two positions: a matched colour and one with no real colour in reach.
    std::vector<EasyColor> colours() const
    {
        // The second colour, at L 8 with no '#' parts, is the one the delta 100000 pairs with.
        return {EasyColor(52.346, -20.5, 31.006, QStringLiteral("Blau zwei#12,5#Z 3")),
                EasyColor(8.004, 0.0, -0.125, QStringLiteral("[ideal harmony]"))};
    }
    std::vector<EasyColor> book;
    std::vector<CMYKToLabColor> conversion;
};

TEST_F(HarmonyRowsTest, EachKindFillsItsValueColumns)
{
    // The Real list shows the square root of each delta: 6.25 gives 2.50 and 100000 gives 316.23.
    const std::vector<double> deltas{6.25, 100000.0};
    const struct {
        int kind;
        Cells first, second; // cells 0 to 4
    } cases[] = {
        {Lab, {"La*b*", "52.35", "-20.50", "31.01", ""}, {"La*b*", "8.00", "0.00", "-0.13", ""}},
        {HLC, {"HLC", "123", "52", "37", ""}, {"HLC", "270", "8", "0", ""}},
        // The real-colour list shows the sign of a and b although its pattern has none.
        {Real, {"Blau zwei", "52.35", "-20.50", "31.01", "2.50"}, {"[ideal harmony]", "8.00", "0.00", "-0.13", "316.23"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<EasyColor> source = colours();
        const std::vector<Row> rows = buildRows(c.kind, source, deltas);
        ASSERT_EQ(rows.size(), 2u);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(rows[0].cells[size_t(k)], c.first[size_t(k)]) << k;
            EXPECT_EQ(rows[1].cells[size_t(k)], c.second[size_t(k)]) << k;
        }
    }
    // The RGB list shows the display colour, which is also the swatch.
    std::vector<EasyColor> source = colours();
    // In the RGB list cells 1 to 3 repeat cells 5 to 7, the display RGB, and swatchColour read
    // from the cells gives the row colour.
    for (const Row& r : buildRows(RGB, source, deltas)) {
        EXPECT_EQ(r.cells[1], r.cells[5]);
        EXPECT_EQ(r.cells[3], r.cells[7]);
        EXPECT_EQ(swatchColour(r.cells), r.colour);
    }
    // Lab rows need no deltas; their swatch is the engine's display colour.
    EXPECT_EQ(buildRows(Lab, source, {})[0].colour, source[0].RGBColor());
    std::vector<EasyColor> none;
    EXPECT_TRUE(buildRows(Real, none, deltas).empty());
}

TEST_F(HarmonyRowsTest, TheCmykListShowsBookHValuesAndThePrintedColour)
{
    // The CMYK list converts the book's CMYK back to a colour, so the conversion table is filled
    // first.
    fillConversionBook();
    // Book H patches carry their CMYK in characters 10 to 21 of their names.
    CMYKBooks::Lab2CMYKArrayH = {EasyColor(50, -20, 30, QStringLiteral("000000000100030060000")),
                                 EasyColor(10, 0, 0, QStringLiteral("000000000000000000090"))};
    // booksChanged is called after replacing book H, before rows are built from it.
    CMYKBooks::booksChanged();
    std::vector<EasyColor> source = colours();
    const std::vector<Row> rows = buildRows(CMYK, source, {});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ((Cells{rows[0].cells[0], rows[0].cells[1], rows[0].cells[2], rows[0].cells[3], rows[0].cells[4]}),
              (Cells{"CMYK", "100", "30", "60", "0"}));
    EXPECT_EQ(rows[1].cells[4], QStringLiteral("90"));
    // Building CMYK rows leaves the source colour's Cyan unchanged.
    EXPECT_EQ(source[0].Cyan, colours()[0].Cyan) << "the engine's colour stays as it is";
    CompleteColor printed;
    printed.CMYKSetTo(100, 30, 60, 0);
    EXPECT_EQ(rows[0].colour, printed.GetRGBColor());
    EXPECT_EQ(swatchColour(rows[0].cells), printed.GetRGBColor());
    EXPECT_NE(rows[0].colour, source[0].RGBColor()) << "the swatch is the printed colour, not the ideal";
}

TEST(HarmonyListTest, ColumnWidthsByKind)
{
    using W = std::array<int, kColumns>;
    // What the division leaves goes one pixel a column from the left.
    EXPECT_EQ(columnWidths(Lab, 178), (W{14, 55, 55, 54, 0, 0, 0, 0}));
    EXPECT_EQ(columnWidths(RGB, 180), (W{14, 56, 55, 55, 0, 0, 0, 0}));
    EXPECT_EQ(columnWidths(HLC, 176), (W{14, 54, 54, 54, 0, 0, 0, 0}));
    // CMYK has four value columns: 167 / 4 is 41 remainder 3, so 181 gives 42, 42, 42, 41.
    EXPECT_EQ(columnWidths(CMYK, 164), (W{14, 38, 38, 37, 37, 0, 0, 0}));
    EXPECT_EQ(columnWidths(CMYK, 181), (W{14, 42, 42, 42, 41, 0, 0, 0}));
    // The Real kind puts the whole width into the name column.
    EXPECT_EQ(columnWidths(Real, 180), (W{180, 0, 0, 0, 0, 0, 0, 0}));
    // A width of 0 keeps the 14-pixel first column and gives the value columns 0, not a negative
    // width.
    EXPECT_EQ(columnWidths(HLC, 0), (W{14, 0, 0, 0, 0, 0, 0, 0}));
    for (int k = 0; k < kColumns; ++k)
        EXPECT_EQ(rightAligned(k), k >= 1 && k <= 4) << k;
}

TEST(HarmonyListTest, KindAndSelectionTexts)
{
    // A real-colour list is Real whatever the tab; otherwise tab 1 gives HLC and tab 3 gives CMYK.
    EXPECT_EQ(kindFor(true, 3), Real);
    EXPECT_EQ(kindFor(false, 1), HLC);
    EXPECT_EQ(kindFor(false, 3), CMYK);
    const Cells row{"Blau zwei", "52.35", "-20.50", "31.01", "2.50", "12", "140", "90"};
    // The info text pairs cells 1 to 3 as La*b* with cells 5 to 7 as RGB, and the delta text
    // prefixes cell 4 with "∆E: ".
    const Selection s = selectionTexts(&row);
    EXPECT_EQ(s.name, QStringLiteral("Blau zwei"));
    EXPECT_EQ(s.info, QStringLiteral("La*b*  52.35, -20.50, 31.01\nRGB  12, 140, 90\n"));
    EXPECT_EQ(s.delta, QStringLiteral("\u2206E: 2.50"));
    // Without a row every selection text is empty.
    const Selection none = selectionTexts(nullptr);
    EXPECT_TRUE(none.name.isEmpty() && none.info.isEmpty() && none.delta.isEmpty());
}

// ---- report ----------------------------------------------------------------------------------

TEST(HarmonyReportKindTest, RealColoursWinOverTheColourSpace)
{
    using namespace HarmonyReportKind;
    const struct {
        bool real;
        int tab;
        int kind;
    } cases[] = {{true, 0, RealNames}, {true, 3, RealNames}, {false, 3, IdealCMYK}, {false, 0, IdealHLC},
                 {false, 1, IdealHLC}, {false, 2, IdealHLC}};
    // Real colours always give RealNames; without them tab 3 gives IdealCMYK and tabs 0 to 2 give
    // IdealHLC.
    for (const auto& c : cases)
        EXPECT_EQ(tableKind(c.real, c.tab), c.kind) << c.real << " " << c.tab;
}

} // namespace
