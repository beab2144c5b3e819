#include "app/ToolRegistry.h"

#include "colourinput/ColorInputPanel.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/ToolWindow.h"
#include "data/DezideVezaSet.h"

#include <QList>
#include <QMenuBar>
#include <QWidget>
#include <array>

namespace ToolRegistry {

namespace {
struct Entry {
    WindowAccessor window;
    MenuBarAccessor menuBar;
    PanelAccessor panel;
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

void setColourPanel(Tool tool, PanelAccessor accessor)
{
    if (Entry* e = entry(tool))
        e->panel = std::move(accessor);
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

void handColour(Tool tool, int red, int green, int blue)
{
    Entry* e = entry(tool);
    if (!e || !e->window || !e->panel)
        return;
    QWidget* w = window(tool);
    ColorInputPanel* panel = w ? e->panel() : nullptr;
    if (!panel)
        return;
    // Shown first, so that the focus goes to the panel's RGB fields with the colour.
    if (tool == Tool::Next)
        open(tool);
    else if (!w->isVisible())
        w->show();
    panel->SetUserColor(QStringLiteral("RGB"), red, green, blue, 0);
}

QList<QMenuBar*> sharedMenuBars()
{
    QList<QMenuBar*> bars;
    for (Tool t : {Tool::ColorValues, Tool::Next, Tool::Mood, Tool::Harmonies, Tool::ColorRange}) {
        Entry* e = entry(t);
        if (e && e->menuBar) {
            if (QMenuBar* bar = e->menuBar())
                bars << bar;
        }
    }
    return bars;
}

void clear()
{
    for (Entry& e : table())
        e = Entry{};
    // What installTools put in the other layers goes too.
    HandOver::colourToTool.install([](HandOver::ColourTaker, int, int, int) {});
    HandOver::colourValuesAt.install([](const QString&, int) {});
    DezideVezaSet::saveDialog.install({});
    DezideVezaSet::openDialog.install({});
}

} // namespace ToolRegistry
