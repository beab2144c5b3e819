#pragma once
// A menu bar whose menus and items carry names (their object names), so that
// the program reaches an item by name at any depth, as its menu handlers and
// enabling passes do.
#include <QKeySequence>
#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class NamedMenuBar : public QMenuBar {
    Q_OBJECT
public:
    using QMenuBar::QMenuBar;

    // The one bar of class Bar, built on first use and kept for the whole
    // program: each new window of its tool takes it over and hands it back
    // when it closes. A tool's bar accessor returns it:
    //   class mnuNext* mnuNext() { return NamedMenuBar::single<class mnuNext>(); }
    template <class Bar>
    static Bar* single()
    {
        static QPointer<Bar> bar;
        if (bar.isNull())
            bar = new Bar();
        return bar.data();
    }

    // The item or menu of that name at any depth of the bar's own menus, or nullptr.
    QAction* findItem(const QString& name) const;
    QMenu* findMenu(const QString& name) const;

protected:
    // A named menu appended to the bar (parent null) or to a menu.
    QMenu* addNamedMenu(const char* name, const QString& caption, QMenu* parent = nullptr);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = QKeySequence(),
                     Qt::ShortcutContext context = Qt::ApplicationShortcut);
    QAction* addSeparator(QMenu* menu, const char* name);
};
