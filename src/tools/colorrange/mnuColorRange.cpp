#include "tools/colorrange/mnuColorRange.h"

#include <QPointer>

mnuColorRange::mnuColorRange()
{
    setObjectName(QStringLiteral("mnuColorRange"));
}

class mnuColorRange* mnuColorRange()
{
    // Kept for the whole program: the window hands it back when it closes.
    static QPointer<class mnuColorRange> bar;
    if (bar.isNull())
        bar = new class mnuColorRange();
    return bar.data();
}
