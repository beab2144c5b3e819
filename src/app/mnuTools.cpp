#include "app/mnuTools.h"

#include "app/App.h"
#include "app/ToolTable.h"

#include <QAction>
#include <QMenu>

mnuTools::mnuTools()
{
    setObjectName(QStringLiteral("mnuTools"));
    Untitled0();
    Untitled1();
}

void mnuTools::Untitled0()
{
    // The tools of the palette, the separator, "Alle schließen", then the
    // tools reached from the menu only (hidden until the enable pass shows them).
    QMenu* menu = addNamedMenu("ToolsMenu", QStringLiteral("Fenster"));
    const auto addTool = [this, menu](const ToolTable::Row& row) {
        return addItem(menu, row.item, QString::fromUtf8(row.caption), QKeySequence(row.shortcut));
    };
    for (const ToolTable::Row& row : ToolTable::rows())
        if (row.onPalette)
            addTool(row);
    addSeparator(menu, "UntitledSeparator0");
    QAction* quit = addItem(menu, "FileQuit", QStringLiteral("Alle schließen"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setMenuRole(QAction::QuitRole);
    for (const ToolTable::Row& row : ToolTable::rows())
        if (!row.onPalette)
            addTool(row)->setVisible(false);
}

void mnuTools::Untitled1()
{
    QMenu* menu = addNamedMenu("HelpMenu", QStringLiteral("Hilfe"));
    addItem(menu, "HelpGeneral", QStringLiteral("Hilfe"), QKeySequence(Qt::Key_F1));
    addSeparator(menu, "UntitledSeparator1");
    addItem(menu, "HelpNewsUpdates", QStringLiteral("News + Updates"), QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_F1));
    addSeparator(menu, "UntitledSeparator2");
    QAction* about = addItem(menu, "ToolsAbout", QStringLiteral("Über Zelvo digital"),
                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_0));
    about->setMenuRole(QAction::AboutRole);
}

class mnuTools* mnuTools()
{
    static class mnuTools* bar = nullptr;
    if (!bar)
        bar = new class mnuTools();
    return bar;
}

namespace {
QAction* item(const char* name)
{
    class mnuTools* bar = App()->MenuBar;
    return bar ? bar->findItem(QString::fromLatin1(name)) : nullptr;
}
} // namespace

QMenu* ToolsMenu()
{
    QAction* a = item("ToolsMenu");
    return a ? a->menu() : nullptr;
}
QMenu* HelpMenu()
{
    QAction* a = item("HelpMenu");
    return a ? a->menu() : nullptr;
}
QAction* ToolsColval() { return item("ToolsColval"); }
QAction* ToolsNext() { return item("ToolsNext"); }
QAction* ToolsRangeSelector() { return item("ToolsRangeSelector"); }
QAction* ToolsCalibration() { return item("ToolsCalibration"); }
QAction* HelpGeneral() { return item("HelpGeneral"); }
QAction* HelpNewsUpdates() { return item("HelpNewsUpdates"); }
QAction* ToolsAbout() { return item("ToolsAbout"); }
