#pragma once
// The one window of a kind: the accessor returns it, makes it when none is
// open, and forgets it once it is deleted (windows close with
// WA_DeleteOnClose). Tool windows get this through ToolWindow::single(); the
// shell's windows register themselves with a Keep member: made with the
// window, it registers it before the constructor's body runs, and it forgets
// the window when it is destroyed or when the window's close handling calls
// forget(), so that the next call of the accessor makes a new one.
//
//   class wndAbout : public QWidget {
//       SingleWindow<wndAbout>::Keep keep_{this};
//       void closeEvent(QCloseEvent* e) override { keep_.forget(); ... }
//   };
//   class wndAbout* wndAbout() { return SingleWindow<class wndAbout>::shared().make(); }
#include <QPointer>

template <class W>
class SingleWindow {
public:
    // The keeper of the window of class W.
    static SingleWindow& shared()
    {
        static SingleWindow one;
        return one;
    }

    // The open window, or nullptr.
    W* current() const { return window_.data(); }

    // The open window; made by `make` (which returns a new W*) when none is open.
    template <class Make>
    W* get(Make&& make)
    {
        if (window_.isNull())
            window_ = make();
        return window_.data();
    }
    // The open window; made with `new W()` when none is open.
    W* make()
    {
        return get([] { return new W(); });
    }

    void set(W* window) { window_ = window; }
    void forget() { window_ = nullptr; }
    // Forgets the window only when it is the one kept (a closing window must
    // not forget its successor).
    void forget(const W* window)
    {
        if (window_.data() == window)
            window_ = nullptr;
    }

    // A window's own registration with the keeper of its class.
    class Keep {
    public:
        explicit Keep(W* window) : window_(window) { shared().set(window); }
        ~Keep() { forget(); }
        Keep(const Keep&) = delete;
        Keep& operator=(const Keep&) = delete;
        // The next call of the accessor makes a new window.
        void forget() { shared().forget(window_); }

    private:
        W* window_;
    };

private:
    QPointer<W> window_;
};
