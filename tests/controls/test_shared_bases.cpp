// The bases every owner-drawn control and window accessor builds on.
#include "controls/platform/OffscreenCanvas.h"
#include "controls/platform/SingleWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

// A widget below the canvas that notes whether the canvas had opened when
// its own show handling ran.
class ShowWatcher : public QWidget {
public:
    using QWidget::QWidget;
    std::function<bool()> openedNow;
    QList<bool> openedAtShow;

protected:
    void showEvent(QShowEvent* e) override
    {
        openedAtShow << openedNow();
        QWidget::showEvent(e);
    }
};

// Draws a red square on a transparent picture and a green dot over it.
class Square : public OffscreenCanvas<ShowWatcher> {
public:
    explicit Square(QWidget* parent = nullptr) : OffscreenCanvas<ShowWatcher>(parent)
    {
        openedNow = [this] { return isOpen(); };
    }
    int opens = 0;
    bool dot = false;
    void Event_Open() override
    {
        ++opens;
        makeCanvas();
        QPainter p(&canvas());
        p.fillRect(2, 2, 6, 6, Qt::red);
        present();
    }

protected:
    void paintOverlay(QPainter& p) override
    {
        if (dot)
            p.fillRect(4, 4, 1, 1, Qt::green);
    }
};

TEST(OffscreenCanvasBase, OpensOnceBeforeTheFirstShowHandling)
{
    Square shown;
    shown.resize(10, 10);
    shown.show();
    shown.hide();
    shown.show();
    EXPECT_EQ(shown.opens, 1);
    EXPECT_EQ(shown.openedAtShow, (QList<bool>{true, true}));

    // Configured while hidden: open() runs it once, the show adds nothing.
    Square early;
    early.resize(10, 10);
    early.open();
    early.open();
    EXPECT_EQ(early.opens, 1);
    EXPECT_EQ(early.picture().size(), QSize(10, 10));
    early.show();
    EXPECT_EQ(early.opens, 1);
}

TEST(OffscreenCanvasBase, PaintsThePictureAndTheOverlayOverIt)
{
    QWidget host;
    host.resize(20, 20);
    QPalette pal = host.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    host.setPalette(pal);
    host.setAutoFillBackground(true);
    auto* square = new Square(&host);
    square->setGeometry(0, 0, 10, 10);
    host.show();
    QImage shot = host.grab().toImage();
    EXPECT_EQ(shot.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::blue)); // transparent picture shows what lies behind
    square->dot = true;
    shot = host.grab().toImage();
    EXPECT_EQ(shot.pixelColor(4, 4), QColor(Qt::green));
    EXPECT_EQ(shot.pixelColor(3, 3), QColor(Qt::red));
}

struct Window : QWidget {
    Window() { setAttribute(Qt::WA_DeleteOnClose); }
};

TEST(SingleWindowKeeper, MakesOneAndANewOneAfterTheOldIsGone)
{
    SingleWindow<Window> one;
    int made = 0;
    auto make = [&made] {
        ++made;
        return new Window();
    };
    Window* first = one.get(make);
    EXPECT_EQ(one.get(make), first);
    EXPECT_EQ(made, 1);

    // A window that closes forgets itself, but never a successor.
    Window other;
    one.forget(&other);
    EXPECT_EQ(one.current(), first);
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(one.current(), nullptr);
    Window* second = one.get(make);
    EXPECT_EQ(made, 2);
    one.forget(second);
    EXPECT_EQ(one.current(), nullptr);
    delete second;
}

} // namespace
