#pragma once
// Where the program finds and keeps its files.
//
// The application folder is the executable's folder; ZELVO_HOME in the
// environment overrides it (tests, sample data). "Color Systems" and
// "Help/deutsch" live there. The user's configuration folder holds the
// preferences file and "RGBSetup".
#include <QString>

namespace AppFolders {

QString applicationFolder();
QString colorSystemsFolder();  // <application folder>/Color Systems
QString configFolder();        // the user's configuration folder (created on demand)
QString dataFolder();          // the user's data folder (created on demand)

// A display name read from a data file may become part of a path only when this
// is true: not empty, no "/" or "\", and not "..".
bool isSafeFileName(const QString& name);

} // namespace AppFolders
