#include "app/ToolTable.h"

#include "app/wndMyMsgBox.h"
#include "colourinput/ColorInputPanel.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/Platform.h"
#include "data/DezideVezaSet.h"
#include "tools/colorrange/mnuColorRange.h"
#include "tools/colorrange/wndColorRange.h"
#include "tools/colorsets/mnuDezideVeza.h"
#include "tools/colorsets/wndDezideVeza.h"
#include "tools/colorvalues/mnuColval.h"
#include "tools/colorvalues/wndColorValues.h"
#include "tools/harmonies/mnuHarmonies.h"
#include "tools/harmonies/wndHarmonies.h"
#include "tools/next/mnuNext.h"
#include "tools/next/wndNext.h"
#include "tools/pipette/wndPipette.h"
#include "tools/rgbsetup/wndRGBSetup.h"

#include <iterator>

namespace ToolTable {

using ToolRegistry::Tool;

namespace {

// One row a tool window: its Tool value, its "Fenster" item (name, caption,
// shortcut), its palette help page, whether it has a palette button, and the
// accessors of the window and of its own menu bar.
constexpr Row kRows[] = {
    {Tool::ColorValues, "ToolsColval", "Farbwerte", Qt::CTRL | Qt::Key_1, "farbwerte.htm", true,
     []() -> QWidget* { return wndColorValues(); }, []() -> QMenuBar* { return mnuColval(); }},
    {Tool::Next, "ToolsNext", "Nächste Farbe", Qt::CTRL | Qt::Key_2, "naechste.htm", true,
     []() -> QWidget* { return wndNext(); }, []() -> QMenuBar* { return mnuNext(); }},
    {Tool::Harmonies, "ToolsHarmonie", "Farbharmonie", Qt::CTRL | Qt::Key_3, "harmonie.htm", true,
     []() -> QWidget* { return wndHarmonies(); }, []() -> QMenuBar* { return mnuHarmonies(); }},
    {Tool::ColorRange, "ToolsRangeSelector", "Farbauswahl", Qt::CTRL | Qt::Key_4, "farbauswahl.htm", true,
     []() -> QWidget* { return wndColorRange(); }, []() -> QMenuBar* { return mnuColorRange(); }},
    {Tool::Pipette, "ToolsPipette", "Farbpipette", Qt::CTRL | Qt::Key_5, "farbpipette.htm", true,
     []() -> QWidget* { return wndPipette(); }, nullptr},
    {Tool::Mood, "ToolsMood", "Farbsets", Qt::CTRL | Qt::Key_6, "farbsets.htm", true,
     []() -> QWidget* { return wndDezideVeza(); }, []() -> QMenuBar* { return mnuDezideVeza(); }},
    {Tool::RGBSetup, "ToolsCalibration", "RGB Einstellungen", Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Comma,
     nullptr, false, []() -> QWidget* { return wndRGBSetup(); }, nullptr},
};

static_assert(std::size(kRows) == ToolRegistry::kToolCount, "every tool has its row");
constexpr bool rowsInToolOrder()
{
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<size_t>(kRows[i].tool) != i)
            return false;
    return true;
}
static_assert(rowsInToolOrder(), "the rows are in the order of the Tool values");

// A colour handed to the window's colour input panel, as if typed there. The
// window is made when it is not open (a new window shows itself); brought to
// the front first, the focus goes to the panel's RGB fields with the colour.
template <class W>
void giveColour(Tool tool, bool toFront, int red, int green, int blue)
{
    auto* w = qobject_cast<W*>(ToolRegistry::window(tool));
    if (!w)
        return;
    if (toFront)
        ToolRegistry::open(tool);
    else if (!w->isVisible())
        w->show();
    w->inputColor->SetUserColor(QStringLiteral("RGB"), red, green, blue, 0);
}

} // namespace

std::span<const Row> rows()
{
    return kRows;
}

const Row& row(Tool tool)
{
    return kRows[static_cast<size_t>(tool)];
}

const Row* paletteRow(int index)
{
    for (const Row& r : kRows)
        if (r.onPalette && index-- == 0)
            return &r;
    return nullptr;
}

} // namespace ToolTable

namespace ToolRegistry {

// Every row of the tool table joins the registry. The hand-overs between tool
// windows are installed here with typed calls, and the colour sets' file
// dialogs go through the program's one file chooser.
void installTools()
{
    for (const ToolTable::Row& r : ToolTable::rows()) {
        setWindow(r.tool, r.window);
        if (r.menuBar)
            setMenuBar(r.tool, r.menuBar);
    }
    Platform::installMessageBox([](const QString& message, const QString& title, const QImage& icon, QWidget* parent) {
        wndMyMsgBox box(message, title, icon, parent);
    });

    // The nearest-colour window comes to the front; the harmonies window takes
    // the colour where it stands, shown only when it was not open.
    HandOver::colourToTool.install([](HandOver::ColourTaker taker, int red, int green, int blue) {
        if (taker == HandOver::ColourTaker::Next)
            ToolTable::giveColour<class wndNext>(Tool::Next, true, red, green, blue);
        else
            ToolTable::giveColour<class wndHarmonies>(Tool::Harmonies, false, red, green, blue);
    });
    HandOver::colourValuesAt.install([](const QString& system, int row) {
        auto* values = qobject_cast<class wndColorValues*>(window(Tool::ColorValues));
        if (!values)
            return;
        values->ShowColour(system, row);
        open(Tool::ColorValues);
    });

    DezideVezaSet::saveDialog.install([](const DezideVezaSet::FileDialogRequest& r) {
        return Platform::chooseSaveFile(r.prompt, r.folder + QLatin1Char('/') + r.suggestedName, r.filter);
    });
    DezideVezaSet::openDialog.install([](const DezideVezaSet::FileDialogRequest& r) {
        return Platform::chooseOpenFile(r.prompt, r.folder, r.filter);
    });
}

void uninstallTools()
{
    HandOver::colourToTool.install([](HandOver::ColourTaker, int, int, int) {});
    HandOver::colourValuesAt.install([](const QString&, int) {});
    DezideVezaSet::saveDialog.install({});
    DezideVezaSet::openDialog.install({});
}

} // namespace ToolRegistry
