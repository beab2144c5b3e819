#pragma once
// Widgets need an application object; the benchmarks of this folder share the
// first one made, whoever makes it.
#include <QApplication>

namespace benchctl {

inline void app()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "bench_controls";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: tearing it down among the static
    // destructors at exit crashes inside Qt.
    new QApplication(argc, argv);
}

} // namespace benchctl
