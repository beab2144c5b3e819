/*
 * Builds menus and items with object names and finds them again by name across every menu the bar
 * holds.
 */
#include "controls/platform/NamedMenuBar.h"

#include <QAction>
#include <QMenu>

QMenu* NamedMenuBar::addNamedMenu(const char* name, const QString& caption, QMenu* parent)
{
    // A submenu is owned by its parent menu and a top menu by the bar; either way it sits under
    // the bar, so findChildren reaches it.
    auto* menu = new QMenu(caption, parent ? static_cast<QWidget*>(parent) : this);
    menu->setObjectName(QString::fromLatin1(name));
    // The menu's own action gets the same name, and that action is what findItem compares for
    // menus.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    if (parent)
        parent->addMenu(menu);
    else
        addMenu(menu);
    return menu;
}

QAction* NamedMenuBar::addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& shortcut,
                               Qt::ShortcutContext context)
{
    auto* item = new QAction(caption, menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setEnabled(true);
    // Shown also where the menus appear in a context menu (the palette's).
    item->setShortcutVisibleInContextMenu(true);
    // An empty shortcut leaves the action with no shortcut and its context unchanged.
    if (!shortcut.isEmpty()) {
        item->setShortcut(shortcut);
        item->setShortcutContext(context);
    }
    menu->addAction(item);
    return item;
}

QAction* NamedMenuBar::addSeparator(QMenu* menu, const char* name)
{
    QAction* sep = menu->addSeparator();
    sep->setObjectName(QString::fromLatin1(name));
    return sep;
}

QAction* NamedMenuBar::findItem(const QString& name) const
{
    const QList<QMenu*> menus = findChildren<QMenu*>();
    for (QMenu* menu : menus) {
        // A name used twice returns whichever match comes first in findChildren order.
        if (menu->menuAction()->objectName() == name)
            return menu->menuAction();
        const QList<QAction*> items = menu->actions();
        for (QAction* item : items)
            if (item->objectName() == name)
                return item;
    }
    return nullptr;
}

QMenu* NamedMenuBar::findMenu(const QString& name) const
{
    QAction* item = findItem(name);
    // The name of a plain item gives nullptr, since only a submenu's action has a menu.
    return item ? item->menu() : nullptr;
}
