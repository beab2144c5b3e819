#include "app/MeasureSwitches.h"

#include "app/ToolRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class StartWatcher : public QObject {
public:
    StartWatcher(bool openAll, bool quitWhenShown) : openAll_(openAll), quitWhenShown_(quitWhenShown) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !paletteShown_ && w->objectName() == QLatin1String("wndTools")) {
            paletteShown_ = true;
            pending_ << w;
            if (openAll_)
                QTimer::singleShot(0, this, &StartWatcher::openTools);
        } else if (event->type() == QEvent::Paint && pending_.removeAll(w->window()) > 0 && pending_.isEmpty()
                   && quitWhenShown_ && !(openAll_ && !toolsOpened_)) {
            // A window counts as painted with its first painted part: one
            // covered by its controls gets no paint of its own.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    void openTools()
    {
        for (int i = 0; i < ToolRegistry::kToolCount; ++i)
            if (QWidget* tool = ToolRegistry::open(ToolRegistry::Tool(i)))
                pending_ << tool;
        toolsOpened_ = true;
        pending_.removeAll(nullptr);
    }

    bool openAll_;
    bool quitWhenShown_;
    bool paletteShown_ = false;
    bool toolsOpened_ = false;
    QList<QPointer<QWidget>> pending_;
};

bool switchOn(const char* name)
{
    return qEnvironmentVariableIntValue(name) != 0;
}

} // namespace

void installMeasureSwitches()
{
    const bool openAll = switchOn("ZELVO_OPEN_ALL_TOOLS");
    const bool quitWhenShown = switchOn("ZELVO_QUIT_WHEN_SHOWN");
    if (!openAll && !quitWhenShown)
        return;
    qApp->installEventFilter(new StartWatcher(openAll, quitWhenShown));
}
