// Zelvo digital: the program entry.
#include "app/App.h"
#include "app/ToolRegistry.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zelvo"));
    QApplication::setApplicationName(QStringLiteral("zelvo-digital"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelvo digital"));
    QApplication::setApplicationVersion(QStringLiteral(ZELVO_VERSION));
    // The program ends through its own quit routine, never by the last window going.
    QApplication::setQuitOnLastWindowClosed(false);

    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    ToolRegistry::installTools();

    // The open event: the first thing the running event loop delivers.
    QTimer::singleShot(0, App(), &App::Event_Open);
    return application.exec();
}
