// Zelvo digital: the program entry.
#include "app/App.h"
#include "app/MeasureSwitches.h"
#include "app/QtTranslation.h"
#include "app/ToolRegistry.h"

#include <QApplication>
#include <QTimer>
#include <exception>

int main(int argc, char** argv)
{
    // The pipette reads screen pixels, which a Wayland session refuses to
    // programs; through XWayland it can.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    InitApplicationIdentity();
    // The program speaks German only: so do Qt's dialogs, menus and shortcut texts.
    LoadQtTranslation();
    // The program ends through its own quit routine, never by the last window going.
    QApplication::setQuitOnLastWindowClosed(false);

    try {
        InitFileTypes();
        NewAppInstance();
        ApplicationAddMenuHandlers();
        ToolRegistry::installTools();
        installMeasureSwitches();
    } catch (const std::exception& e) {
        // The program cannot start: report it and end without an event loop.
        qCritical("Zelvo digital could not start: %s", e.what());
        return 1;
    } catch (...) {
        qCritical("Zelvo digital could not start.");
        return 1;
    }

    // The open event: the first thing the running event loop delivers.
    QTimer::singleShot(0, App(), &App::Event_Open);
    return application.exec();
}
