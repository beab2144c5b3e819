/*
 * Builds the harmonies menu bar once, at construction: the menu "Farbharmonie" with one submenu
 * per harmony panel, each holding a PDF item and a help item, then the close item. Each item gets
 * a name, which is what the window binds its handlers to.
 */
#include "tools/harmonies/mnuHarmonies.h"

#include <QMenu>
#include <QPointer>

mnuHarmonies::mnuHarmonies()
{
    setObjectName(QStringLiteral("mnuHarmonies"));
    Untitled0();
}

void mnuHarmonies::Untitled0()
{
    // The window's own commands act on the window in front only.
    const auto own = Qt::WindowShortcut;
    QMenu* menu = addNamedMenu("HLCMenus", QStringLiteral("Farbharmonie"));

    QMenu* hues = addNamedMenu("HuesMenu", QStringLiteral("Komplementärkontrast"), menu);
    addItem(hues, "HPDFMenu", QStringLiteral("Als PDF speichern..."));
    // Alt+H, Alt+L and Alt+C open the hue, lightness and chroma help pages; Ctrl+W closes the
    // window.
    addItem(hues, "HuesHelp", QStringLiteral("Komplementärkontrast Hilfe"), QKeySequence(Qt::ALT | Qt::Key_H), own);

    QMenu* lights = addNamedMenu("LightMenu", QStringLiteral("Helligkeitsvariation"), menu);
    addItem(lights, "LPDFMenu", QStringLiteral("Als PDF speichern..."));
    addItem(lights, "LightsHelp", QStringLiteral("Helligkeitsvariation Hilfe"), QKeySequence(Qt::ALT | Qt::Key_L),
            own);

    QMenu* chromas = addNamedMenu("ChromaMenu", QStringLiteral("Sättigungsvariation"), menu);
    addItem(chromas, "CPDFMenu", QStringLiteral("Als PDF speichern..."));
    addItem(chromas, "ChromasHelp", QStringLiteral("Sättigungsvariation Hilfe"), QKeySequence(Qt::ALT | Qt::Key_C),
            own);

    addItem(menu, "WindowClose", QStringLiteral("Fenster schließen"), QKeySequence(Qt::CTRL | Qt::Key_W), own);
}

class mnuHarmonies* mnuHarmonies()
{
    // Every caller gets the same bar from NamedMenuBar::single, so all harmonies windows share one
    // instance.
    return NamedMenuBar::single<class mnuHarmonies>();
}
