#include "app/ToolsActions.h"

#include "app/MakerWeb.h"
#include "app/ToolRegistry.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"

namespace ToolsActions {

using ToolRegistry::Tool;

void ActionColorValues() { ToolRegistry::open(Tool::ColorValues); }
void ActionNext() { ToolRegistry::open(Tool::Next); }
void ActionHarmonies() { ToolRegistry::open(Tool::Harmonies); }
void ActionColorRange() { ToolRegistry::open(Tool::ColorRange); }
void ActionPipette() { ToolRegistry::open(Tool::Pipette); }
void ActionMood() { ToolRegistry::open(Tool::Mood); }

void HelpColVal() { AppRelated::ShowHelp(QStringLiteral("farbwerte.htm")); }
void HelpNext() { AppRelated::ShowHelp(QStringLiteral("naechste.htm")); }
void HelpHarmonies() { AppRelated::ShowHelp(QStringLiteral("harmonie.htm")); }
void HelpColorRange() { AppRelated::ShowHelp(QStringLiteral("farbauswahl.htm")); }
void HelpPipette() { AppRelated::ShowHelp(QStringLiteral("farbpipette.htm")); }
void HelpMood() { AppRelated::ShowHelp(QStringLiteral("farbsets.htm")); }

QString webAddress(int index)
{
    switch (index) {
    case 6: return MakerWeb::designService();
    case 7: return MakerWeb::shadeSearch();
    case 8: return MakerWeb::sampleService();
    case 9: return MakerWeb::newsAndUpdates();
    default: return QString();
    }
}

void ToolAction(int index)
{
    switch (index) {
    case 0: ActionColorValues(); break;
    case 1: ActionNext(); break;
    case 2: ActionHarmonies(); break;
    case 3: ActionColorRange(); break;
    case 4: ActionPipette(); break;
    case 5: ActionMood(); break;
    case 6:
    case 7:
    case 8:
    case 9: Platform::openUrl(QUrl(webAddress(index))); break;
    default: break;
    }
}

void ToolHelp(int index)
{
    switch (index) {
    case 0: HelpColVal(); break;
    case 1: HelpNext(); break;
    case 2: HelpHarmonies(); break;
    case 3: HelpColorRange(); break;
    case 4: HelpPipette(); break;
    case 5: HelpMood(); break;
    default: break;
    }
}

} // namespace ToolsActions
