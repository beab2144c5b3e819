/*
 * Names the colour-range menu bar and hands out its single instance.
 */
#include "tools/colorrange/mnuColorRange.h"

#include <QPointer>

mnuColorRange::mnuColorRange()
{
    setObjectName(QStringLiteral("mnuColorRange"));
}

class mnuColorRange* mnuColorRange()
{
    return NamedMenuBar::single<class mnuColorRange>();
}
