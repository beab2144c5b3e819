#include "app/App.h"

#include "app/FileTypes.h"
#include "app/MakerWeb.h"
#include "app/ReportServices.h"
#include "app/ToolRegistry.h"
#include "app/ToolTable.h"
#include "app/wndAbout.h"
#include "app/wndInit.h"
#include "app/wndTools.h"
#include "app/mnuTools.h"
#include "colourinput/FanSelector.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/pipette/localePipette.h"
#include "data/CSFiles.h"
#include "data/Fan.h"
#include "data/FileTypeTable.h"
#include "data/Globals.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"
#include "reports/PDFModule.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

#ifndef ZELVO_VERSION
#define ZELVO_VERSION "1.0.0"
#endif

App::App()
    : exitHandler_([](int code) { QCoreApplication::exit(code); }),
      messageHandler_([](const QString& text) {
          QMessageBox box(QMessageBox::NoIcon, AppRelated::ApplicationName(), text, QMessageBox::Ok);
          box.exec();
      })
{
    setObjectName(QStringLiteral("App"));
    // A fan file that names colours beyond its system says so in the message box.
    Fan::setMessageHandler([this](const QString& text) { showMessage(text); });

    calibrationShortcut_ = new QAction(this);
    calibrationShortcut_->setObjectName(QStringLiteral("ToolsCalibrationShortcut"));
    calibrationShortcut_->setShortcut(QKeySequence(ToolTable::row(ToolRegistry::Tool::RGBSetup).shortcut));
    calibrationShortcut_->setShortcutContext(Qt::ApplicationShortcut);
    connect(calibrationShortcut_, &QAction::triggered, this, [this] { Tools_Action(ToolRegistry::Tool::RGBSetup); });

    if (qApp)
        qApp->installEventFilter(this);
}

App::~App() = default;

QString App::LongVersion()
{
    const QString v = QCoreApplication::applicationVersion();
    return v.isEmpty() ? QStringLiteral(ZELVO_VERSION) : v;
}

std::vector<App::Step> App::openSteps()
{
    // The steps of the start-up, in their order. The engine's, the
    // collections', the reports' and the fan's steps join here as those parts
    // come in; nothing stands in for them.
    std::vector<Step> steps;
    steps.push_back({QStringLiteral("macEOL"), [] { Globals::macEOL = QString(QChar(13)); }});
    steps.push_back({QStringLiteral("BuildCMYKSTEPS"), [] { ColorEngineSetup::BuildCMYKSTEPS(); }});
    steps.push_back({QStringLiteral("ReadCMYKAtlasValues"), [] { CSFiles::ReadCMYKAtlasValues(); }});
    steps.push_back({QStringLiteral("ReadGroups"), [] { CSFiles::ReadGroups(); }});
    steps.push_back({QStringLiteral("ReadPDFDefaults"), [] {
                         PDFModule::ReadPDFDefaults();
                         InstallReportServices();
                     }});
    steps.push_back({QStringLiteral("FanSelector.Init"), [] { FanSelector::Init(); }});
    steps.push_back({QStringLiteral("BuildDefaultProfile"), [] { RGBSpaceConstants::BuildDefaultProfile(false); }});
    steps.push_back({QStringLiteral("SetCalibrationCore"), [] { ColorEngineSetup::SetCalibrationCore(); }});
    steps.push_back({QStringLiteral("pipetteAverage"), [] { localePipette::pipetteAverage = 1; }});
    // The palette is made (its open handling reads the preferences file) and
    // stays hidden until the start-up window has faded; it is never flashed
    // on screen in between.
    steps.push_back({QStringLiteral("wndTools"), [] { wndTools()->hide(); }});
    steps.push_back({QStringLiteral("ToolsRangeSelector"), [] {
                         if (QAction* a = ToolsRangeSelector())
                             a->setEnabled(true);
                     }});
    steps.push_back({QStringLiteral("sharedMenus"), [] {
                         const QList<QMenuBar*> bars = ToolRegistry::sharedMenuBars();
                         for (QMenuBar* bar : bars) {
                             bar->addMenu(ToolsMenu());
                             bar->addMenu(HelpMenu());
                         }
                     }});
    steps.push_back({QStringLiteral("wndInit"), [] { wndInit()->show(); }});
    return steps;
}

QStringList App::openStepNames() const
{
    QStringList names;
    for (const Step& s : openSteps())
        names << s.name;
    return names;
}

void App::Event_Open()
{
    if (opened_)
        return;
    opened_ = true;
    for (const Step& step : openSteps()) {
        if (stepObserver_)
            stepObserver_(step.name);
        step.run();
    }
}

void App::Event_EnableMenuItems()
{
    for (QAction* a : {ToolsNext(), ToolsRangeSelector(), ToolsCalibration(), HelpGeneral(), HelpNewsUpdates()})
        if (a)
            a->setEnabled(true);
    if (QMenu* help = HelpMenu())
        help->setEnabled(true);

    const Qt::KeyboardModifiers mods = Platform::keyboardModifiers();
    const bool shift = mods.testFlag(Qt::ShiftModifier);
    const bool option = mods.testFlag(Qt::AltModifier);
    const bool command = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::MetaModifier);
    setCalibrationVisible(shift && option && command);
    if (QAction* a = ToolsCalibration())
        a->setEnabled(true);
}

void App::setCalibrationVisible(bool visible)
{
    if (QAction* item = ToolsCalibration())
        item->setVisible(visible);
    // One of the two carries the shortcut at any time, never both.
    calibrationShortcut_->setEnabled(!visible);
}

bool App::FileQuit_Action()
{
    Quit(0);
    return false;
}

bool App::ToolsAbout_Action()
{
    class wndAbout* about = wndAbout();
    about->show();
    about->raise();
    about->activateWindow();
    return false;
}

bool App::Tools_Action(ToolRegistry::Tool tool)
{
    ToolRegistry::open(tool);
    return false;
}

bool App::HelpGeneral_Action()
{
    AppRelated::ShowHelp(QStringLiteral("index.htm"));
    return false;
}

bool App::HelpNewsUpdates_Action()
{
    Platform::openUrl(QUrl(MakerWeb::newsAndUpdates()));
    return false;
}

void App::AddMenuHandlers()
{
    if (handlersBound_ || !MenuBar)
        return;
    handlersBound_ = true;
    const std::pair<const char*, bool (App::*)()> bindings[] = {
        {"FileQuit", &App::FileQuit_Action},
        {"ToolsAbout", &App::ToolsAbout_Action},
        {"HelpGeneral", &App::HelpGeneral_Action},
        {"HelpNewsUpdates", &App::HelpNewsUpdates_Action},
    };
    for (const auto& [name, handler] : bindings) {
        QAction* item = MenuBar->findItem(QString::fromLatin1(name));
        if (!item)
            continue;
        auto method = handler;
        connect(item, &QAction::triggered, this, [this, method] { (this->*method)(); });
    }
    for (const ToolTable::Row& row : ToolTable::rows())
        if (QAction* item = MenuBar->findItem(QString::fromLatin1(row.item)))
            connect(item, &QAction::triggered, this, [this, tool = row.tool] { Tools_Action(tool); });
    for (QMenu* menu : {ToolsMenu(), HelpMenu()})
        if (menu)
            connect(menu, &QMenu::aboutToShow, this, &App::Event_EnableMenuItems);
}

QList<QAction*> App::shortcutActions() const
{
    QList<QAction*> actions;
    if (MenuBar) {
        for (QMenu* menu : {MenuBar->findMenu(QStringLiteral("ToolsMenu")), MenuBar->findMenu(QStringLiteral("HelpMenu"))}) {
            if (!menu)
                continue;
            const QList<QAction*> items = menu->actions();
            for (QAction* a : items)
                if (!a->isSeparator() && !a->shortcut().isEmpty())
                    actions << a;
        }
    }
    actions << calibrationShortcut_;
    return actions;
}

void App::installShortcuts(QWidget* window)
{
    if (!window || window->property("zelvoShortcuts").toBool())
        return;
    window->setProperty("zelvoShortcuts", true);
    window->addActions(shortcutActions());
}

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // Every program window carries the shared shortcuts from its first
    // showing on, except those that ask not to (the start-up window).
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        const Qt::WindowType type = w->windowType();
        const bool programWindow = type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
        // Modal dialogs stay without them: no tool opens from under a modal box.
        if (w->isWindow() && programWindow && !w->isModal() && w->windowModality() == Qt::NonModal
            && !qobject_cast<QMenuBar*>(w) && !w->property("zelvoNoShortcuts").toBool())
            installShortcuts(w);
    }
    return QObject::eventFilter(watched, event);
}

void App::Quit(int exitCode)
{
    if (quitting_)
        return;
    quitting_ = true;
    AppRelated::AppQuitting = true;
    QList<QPointer<QWidget>> windows;
    const QList<QWidget*> tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isWindow() && !qobject_cast<QMenu*>(w) && !qobject_cast<QMenuBar*>(w))
            windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (w)
            w->close();
    exitHandler_(exitCode);
}

void App::setExitHandler(std::function<void(int)> handler)
{
    exitHandler_.set(std::move(handler));
}

void App::setStepObserver(std::function<void(const QString&)> observer)
{
    stepObserver_.set(std::move(observer));
}

void App::showMessage(const QString& text)
{
    messageHandler_(text);
}

void App::setMessageHandler(std::function<void(const QString&)> handler)
{
    messageHandler_.set(std::move(handler));
}

void App::resetForTests()
{
    quitting_ = false;
    AppRelated::AppQuitting = false;
    setCalibrationVisible(false);
}

class App* App()
{
    static class App* app = nullptr;
    if (!app) {
        app = new class App();
        app->MenuBar = mnuTools();
    }
    return app;
}

void InitApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("zelvo-digital"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
    // No application display name: Qt would add " — <name>" to every window
    // title, and each title is exactly the window's own.
}

void InitFileTypes()
{
    FileTypeTable::InitFileTypes(&FileTypes::_Initialize);
}

void NewAppInstance()
{
    App();
}

void ApplicationAddMenuHandlers()
{
    App()->AddMenuHandlers();
}
