/*
 * Sends every pop-up menu through one replaceable chooser: by default it runs the menu's own modal
 * exec, setChooser swaps in a fake, and reset restores the default.
 */
#include "controls/buttons/PopupMenu.h"

#include "engine/Seam.h"

#include <QMenu>

namespace PopupMenu {

namespace {
Seam<QAction*(QMenu&, const QPoint&)> chooser{[](QMenu& menu, const QPoint& at) { return menu.exec(at); }};
} // namespace

QAction* exec(QMenu& menu, const QPoint& globalPos)
{
    return chooser(menu, globalPos);
}

void setChooser(std::function<QAction*(QMenu&, const QPoint&)> fake)
{
    chooser.set(std::move(fake));
}

void reset()
{
    chooser.reset();
}

} // namespace PopupMenu
