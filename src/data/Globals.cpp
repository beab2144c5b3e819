#include "data/Globals.h"

namespace Globals {

QString macEOL;

QString recordEOL()
{
    // An empty macEOL falls back to a carriage return, never to an empty separator.
    return macEOL.isEmpty() ? QStringLiteral("\r") : macEOL;
}

} // namespace Globals
