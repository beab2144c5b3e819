#include "tools/colorvalues/mnuColval.h"

#include <QMenu>
#include <QPointer>

mnuColval::mnuColval()
{
    setObjectName(QStringLiteral("mnuColval"));
    Untitled0();
}

void mnuColval::Untitled0()
{
    QMenu* menu = addNamedMenu("ColorValuesMenu", QStringLiteral("Farbwerte"));
    QMenu* full = addNamedMenu("FullScreenMenu", QStringLiteral("Vollbild"), menu);
    addItem(full, "FullScreenLab", QStringLiteral("La*b*/HLC/RGB"));
    addItem(full, "FullScreenK", QStringLiteral("CMYK Kunstdruck"));
    addItem(full, "FullScreenN", QStringLiteral("CMYK Naturpapier"));
    addItem(full, "FullScreenZ", QStringLiteral("CMYK Zeitungsdruck"));
    addSeparator(menu, "UntitledSeparator");
    // The window's own commands act on the window in front only.
    addItem(menu, "ColvalHelpMenu", QStringLiteral("Farbwerte Hilfe"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
            Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator0");
    addItem(menu, "CloseWindow", QStringLiteral("Fenster schließen"), QKeySequence(Qt::CTRL | Qt::Key_W),
            Qt::WindowShortcut);
}

class mnuColval* mnuColval()
{
    return NamedMenuBar::single<class mnuColval>();
}
