#pragma once
// Pop-up menus built at run time and opened at the mouse. Tests replace the
// chooser so that a "user" picks an item (or dismisses the menu) without a
// modal loop; Platform::reset() puts the real menu back as well.
#include <QPoint>
#include <functional>

class QAction;
class QMenu;

namespace PopupMenu {

// Opens the menu at the global position and returns the chosen item, or null
// when the menu was dismissed.
QAction* exec(QMenu& menu, const QPoint& globalPos);
void setChooser(std::function<QAction*(QMenu&, const QPoint&)> chooser);
void reset();

} // namespace PopupMenu
