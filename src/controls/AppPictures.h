#pragma once
// Every picture the program addresses by name (icons, glyph masks, backdrops,
// logos) comes from here. Pictures are drawn in code on first use and cached.
#include <QImage>
#include <QString>
#include <QStringList>

namespace AppPictures {

// The picture of that name. An unknown name is a programming error: it gives a
// null image and a warning, and the store's tests list every known name.
QImage get(const QString& name);
bool has(const QString& name);
QStringList names();

} // namespace AppPictures
