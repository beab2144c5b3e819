// Zelvo digital: the program entry.
#include "app/App.h"
#include "app/MeasureSwitches.h"
#include "app/QtTranslation.h"
#include "app/ToolRegistry.h"
#include "controls/pictures/AppPictures.h"
#include "engine/AppFolders.h"

#include <QApplication>
#include <QTimer>
#include <cstring>
#include <exception>

namespace {

// Where the build keeps the pictures it drew ahead of time.
QString preparedPicturesFile(const QString& folder)
{
    return folder + QStringLiteral("/Pictures/prepared.pictures");
}

} // namespace

int main(int argc, char** argv)
{
    // The pipette reads screen pixels, which a Wayland session refuses to
    // programs; through XWayland it can.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The build's step "zelvo-digital --prepare-pictures <folder>": draw every
    // picture once into that folder's prepared file, and end.
    const bool prepare = argc == 3 && std::strcmp(argv[1], "--prepare-pictures") == 0;
    QApplication application(argc, argv);
    InitApplicationIdentity();
    if (prepare) {
        const QString file = preparedPicturesFile(QString::fromLocal8Bit(argv[2]));
        if (AppPictures::writePrepared(file))
            return 0;
        qCritical("Zelvo digital could not write %s", qPrintable(file));
        return 1;
    }
    AppPictures::usePrepared(preparedPicturesFile(AppFolders::applicationFolder()));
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
