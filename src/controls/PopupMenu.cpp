#include "controls/PopupMenu.h"

#include <QMenu>

namespace PopupMenu {

namespace {
std::function<QAction*(QMenu&, const QPoint&)>& chooserFn()
{
    static std::function<QAction*(QMenu&, const QPoint&)> f;
    return f;
}
} // namespace

QAction* exec(QMenu& menu, const QPoint& globalPos)
{
    if (chooserFn())
        return chooserFn()(menu, globalPos);
    return menu.exec(globalPos);
}

void setChooser(std::function<QAction*(QMenu&, const QPoint&)> chooser)
{
    chooserFn() = std::move(chooser);
}

void reset()
{
    chooserFn() = nullptr;
}

} // namespace PopupMenu
