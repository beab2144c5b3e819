#include "app/ToolRegistry.h"

#include "controls/platform/ToolWindow.h"

#include <QList>
#include <QMenuBar>
#include <QWidget>
#include <array>

namespace ToolRegistry {

namespace {
struct Entry {
    WindowAccessor window;
    MenuBarAccessor menuBar;
};

std::array<Entry, kToolCount>& table()
{
    static std::array<Entry, kToolCount> t;
    return t;
}

Entry* entry(Tool tool)
{
    const int i = static_cast<int>(tool);
    if (i < 0 || i >= kToolCount)
        return nullptr;
    return &table()[static_cast<size_t>(i)];
}
} // namespace

void setWindow(Tool tool, WindowAccessor accessor)
{
    if (Entry* e = entry(tool))
        e->window = std::move(accessor);
}

void setMenuBar(Tool tool, MenuBarAccessor accessor)
{
    if (Entry* e = entry(tool))
        e->menuBar = std::move(accessor);
}

bool hasWindow(Tool tool)
{
    const Entry* e = entry(tool);
    return e && e->window;
}

QWidget* window(Tool tool)
{
    Entry* e = entry(tool);
    if (!e || !e->window)
        return nullptr;
    return e->window();
}

QWidget* open(Tool tool)
{
    QWidget* w = window(tool);
    if (!w)
        return nullptr;
    showToolWindow(w);
    return w;
}

QList<QMenuBar*> sharedMenuBars()
{
    QList<QMenuBar*> bars;
    for (Entry& e : table()) {
        if (e.menuBar) {
            if (QMenuBar* bar = e.menuBar())
                bars << bar;
        }
    }
    return bars;
}

void clear()
{
    for (Entry& e : table())
        e = Entry{};
    uninstallTools();
}

} // namespace ToolRegistry
