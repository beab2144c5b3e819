#pragma once
// The application object: the start-up sequence of the open event, the
// application's menu handlers and enable pass, and the one quit routine.
#include "app/ToolRegistry.h"
#include "engine/Seam.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class mnuTools;

class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    // The application's menu bar: the tools menu bar, set once at start-up.
    class mnuTools* MenuBar = nullptr;

    // The long version text shown by the start-up window.
    static QString LongVersion();

    // Runs the start-up sequence, once, when the event loop starts.
    void Event_Open();
    // The application's enable pass, run before a shared menu opens.
    void Event_EnableMenuItems();

    // The application's menu handlers; each acts and returns false.
    bool FileQuit_Action();
    bool ToolsAbout_Action();
    // The handler of every tool's "Fenster" item (the tool table's rows):
    // opens that tool's window.
    bool Tools_Action(ToolRegistry::Tool tool);
    bool HelpGeneral_Action();
    bool HelpNewsUpdates_Action();

    // Binds the handlers above to the menu items by item name (once).
    void AddMenuHandlers();

    // Shows or hides "RGB Einstellungen". Its shortcut works either way: while
    // the item is hidden a separate action carries it.
    void setCalibrationVisible(bool visible);
    QAction* calibrationShortcut() const { return calibrationShortcut_; }

    // Every action whose shortcut works application-wide; each program
    // window (except the start-up window) carries them.
    QList<QAction*> shortcutActions() const;
    // Gives a window the application-wide shortcuts (done for every window
    // when it is first shown).
    void installShortcuts(QWidget* window);

    // The one quit routine: closes every window once (hidden ones too, so each
    // runs its close handling; the tools palette writes its preferences there)
    // and ends the event loop. Further calls while quitting do nothing.
    void Quit(int exitCode = 0);
    bool isQuitting() const { return quitting_; }

    // Seams for tests (Platform::reset() removes their fakes): how the program
    // finally exits, and a watcher told the name of each start-up step before it runs.
    void setExitHandler(std::function<void(int)> handler);
    void setStepObserver(std::function<void(const QString&)> observer);
    // The platform's modal message dialog (tests replace it).
    void showMessage(const QString& text);
    void setMessageHandler(std::function<void(const QString&)> handler);
    // The names of the open event's steps, in the order they run.
    QStringList openStepNames() const;

    // Puts the object back to its state before the open event (tests).
    void resetForTests();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        QString name;
        std::function<void()> run;
    };
    static std::vector<Step> openSteps();

    QAction* calibrationShortcut_ = nullptr;
    bool handlersBound_ = false;
    bool quitting_ = false;
    Seam<void(int)> exitHandler_;
    Seam<void(const QString&)> stepObserver_;
    Seam<void(const QString&)> messageHandler_;
    bool opened_ = false;
};

// The application object, created on first use.
class App* App();

// Program start, before the event loop: the program's names (no display name:
// the window system would append it to every window title), the file types,
// the application object with its menu bar, and the binding of its menu handlers.
void InitApplicationIdentity();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
