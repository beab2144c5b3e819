#pragma once
// Shared application values of the shell.
#include <QString>

namespace Globals {

// The line end of the program's own text records: a single carriage return.
// The application's open event sets it first thing; it is empty before that.
extern QString macEOL;

// The line end to write and split records with: macEOL, or a carriage return
// while the open event has not run yet (tools and tests that use the data
// layer on its own).
QString recordEOL();

} // namespace Globals
