// The yardstick for the program's start: a bare Qt Widgets program showing one
// window with a line of text (as every real window has some). With ZELVO_QUIT_WHEN_SHOWN=1 it ends once the window has been painted,
// as the program does with the same switch.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace {

class QuitOnPaint : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(320, 240);
    QLabel text(QStringLiteral("Hallo"), &window);
    text.move(20, 20);
    QuitOnPaint quit;
    if (qEnvironmentVariableIntValue("ZELVO_QUIT_WHEN_SHOWN") != 0)
        window.installEventFilter(&quit);
    window.show();
    return app.exec();
}
