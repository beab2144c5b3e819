#pragma once
// What every tool window shares: one open window per kind, made and opened by
// its accessor and forgotten as soon as it closes (so the accessor never hands
// out a window that its deferred delete is about to destroy), centred on the
// main screen, with its own menu bar taken over from the bar's keeper.
//
//   class wndNext : public ToolWindow {
//       Q_OBJECT
//   public:
//       wndNext();                      // Layout(), CreateControls(): builds, raises nothing
//       void Event_Open() override;     // the opening steps
//   };
//   wndNext* wndNext() { return ToolWindow::single<class wndNext>(); }
//
// A window that is not a main window (the full-screen swatch) derives from
// ToolWindowOf<QWidget> and gets the same life cycle.
#include "controls/platform/NamedMenuBar.h"
#include "controls/platform/SingleWindow.h"
#include "controls/platform/WindowExtensions.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <functional>

// Shows a tool window normal (restored when it was minimised, maximised
// again when it was maximised), raised and active. Every way of opening or
// showing a tool window ends here: the palette, the shortcuts, the
// "Fenster" menu and the hand-overs between tools.
void showToolWindow(QWidget* window);

template <class Base>
class ToolWindowOf : public Base {
public:
    // The one open window of class W. When none is open it is made with
    // `new W()` and opened (Event_Open), not shown: the caller shows it. A
    // window that has closed is never handed out again.
    template <class W>
    static W* single()
    {
        SingleWindow<W>& keeper = SingleWindow<W>::shared();
        if (W* open = keeper.current())
            return open;
        W* window = new W();
        keeper.set(window);
        ToolWindowOf* base = window;
        base->forget_ = [window] { SingleWindow<W>::shared().forget(window); };
        base->Event_Open();
        return window;
    }
    // The open window of class W, or nullptr; never makes one.
    template <class W>
    static W* current()
    {
        return SingleWindow<W>::shared().current();
    }

    // The window's opening steps, run once by single() after construction.
    virtual void Event_Open() {}

protected:
    explicit ToolWindowOf(QWidget* parent = nullptr) : Base(parent) { this->setAttribute(Qt::WA_DeleteOnClose); }

    // True keeps the window open.
    virtual bool Event_CancelClose() { return false; }
    // The window closes: the accessor has already forgotten it.
    virtual void Event_Close() {}

    void centreOnScreen() { WindowExtensions::centreOnScreen(this); }

    void closeEvent(QCloseEvent* e) override
    {
        if (Event_CancelClose()) {
            e->ignore();
            return;
        }
        if (forget_)
            forget_();
        Event_Close();
        Base::closeEvent(e);
    }

private:
    std::function<void()> forget_;
};

// A tool window with a black client area of a fixed size and its own menu bar.
class ToolWindow : public ToolWindowOf<QMainWindow> {
    Q_OBJECT
public:
    ~ToolWindow() override;

protected:
    ToolWindow();

    // Title, a black client area of that fixed size (returned: controls are
    // placed on it with their pixel positions) and the window centred on the
    // main screen.
    QWidget* setUpClient(const QString& title, QSize clientSize);

    // Takes over the tool's menu bar, which its accessor keeps for the whole
    // program; it goes back to its keeper when the window is destroyed.
    void takeMenuBar(NamedMenuBar* bar);
    NamedMenuBar* bar() const { return bar_.data(); }
    // Connects the bar's item of that name; after the command, the items'
    // enabled states are computed again. A name the bar does not have asserts
    // in a debug build (and binds nothing in a release build).
    void bindItem(const char* name, std::function<void()> handler);

    // Sets the enabled state of the window's own menu items. Runs when the
    // window becomes active, before one of its menus shows and after each
    // bound command (shortcuts act without a menu).
    virtual void EnableMenuItems() {}

    void changeEvent(QEvent* e) override;

private:
    QPointer<NamedMenuBar> bar_;
};
