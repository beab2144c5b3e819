#include "tools/next/mnuNext.h"

#include <QMenu>
#include <QPointer>

mnuNext::mnuNext()
{
    setObjectName(QStringLiteral("mnuNext"));
    Untitled0();
}

void mnuNext::Untitled0()
{
    QMenu* menu = addNamedMenu("NextMenu", QStringLiteral("Nächste Farbe"));
    // The window's own commands act on the window in front only.
    addItem(menu, "NextPDFSaveMenu", QStringLiteral("Als PDF speichern..."),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator");
    addItem(menu, "NextHelpMenu", QStringLiteral("Nächste Farbe Hilfe"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
            Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator1");
    addItem(menu, "WindowCloseMenu", QStringLiteral("Fenster schließen"), QKeySequence(Qt::CTRL | Qt::Key_W),
            Qt::WindowShortcut);
}

class mnuNext* mnuNext()
{
    return NamedMenuBar::single<class mnuNext>();
}
