#include "app/ToolRegistry.h"

#include "app/wndMyMsgBox.h"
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

namespace ToolRegistry {

// Each tool window joins the program here with its accessor and, where the
// window has its own menu bar, that bar's accessor; a tool that takes colours
// from other tools adds its colour input panel. The hand-overs between tool
// windows are installed here with typed calls, and the colour sets' file
// dialogs go through the program's one file chooser.
void installTools()
{
    setWindow(Tool::ColorValues, [] { return wndColorValues(); });
    setMenuBar(Tool::ColorValues, [] { return mnuColval(); });
    setWindow(Tool::Harmonies, [] { return wndHarmonies(); });
    setMenuBar(Tool::Harmonies, [] { return mnuHarmonies(); });
    setColourPanel(Tool::Harmonies, [] { return wndHarmonies()->inputColor; });
    setWindow(Tool::Next, [] { return wndNext(); });
    setMenuBar(Tool::Next, [] { return mnuNext(); });
    setColourPanel(Tool::Next, [] { return wndNext()->inputColor; });
    setWindow(Tool::ColorRange, [] { return wndColorRange(); });
    setMenuBar(Tool::ColorRange, [] { return mnuColorRange(); });
    setWindow(Tool::Pipette, [] { return wndPipette(); });
    setWindow(Tool::Mood, [] { return wndDezideVeza(); });
    setMenuBar(Tool::Mood, [] { return mnuDezideVeza(); });
    setWindow(Tool::RGBSetup, [] { return wndRGBSetup(); });
    wndRGBSetup::messageBox.install([](const QString& message, const QString& title, const QImage& picture) {
        wndMyMsgBox box(message, title, picture, ToolWindow::current<class wndRGBSetup>());
    });

    HandOver::colourToTool.install([](HandOver::ColourTaker taker, int red, int green, int blue) {
        handColour(taker == HandOver::ColourTaker::Next ? Tool::Next : Tool::Harmonies, red, green, blue);
    });
    HandOver::colourValuesAt.install([](const QString& system, int row) {
        if (!hasWindow(Tool::ColorValues))
            return;
        wndColorValues()->ShowColour(system, row);
        open(Tool::ColorValues);
    });

    DezideVezaSet::saveDialog.install([](const DezideVezaSet::FileDialogRequest& r) {
        return Platform::chooseSaveFile(r.prompt, r.folder + QLatin1Char('/') + r.suggestedName, r.filter);
    });
    DezideVezaSet::openDialog.install([](const DezideVezaSet::FileDialogRequest& r) {
        return Platform::chooseOpenFile(r.prompt, r.folder, r.filter);
    });
}

} // namespace ToolRegistry
