#include "app/ToolsActions.h"

#include "app/MakerWeb.h"
#include "app/ToolRegistry.h"
#include "app/ToolTable.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"

namespace ToolsActions {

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
    if (const ToolTable::Row* row = ToolTable::paletteRow(index))
        ToolRegistry::open(row->tool);
    else if (index >= 6 && index <= 9)
        Platform::openUrl(QUrl(webAddress(index)));
}

void ToolHelp(int index)
{
    if (const ToolTable::Row* row = ToolTable::paletteRow(index); row && row->helpPage)
        AppRelated::ShowHelp(QString::fromLatin1(row->helpPage));
}

} // namespace ToolsActions
