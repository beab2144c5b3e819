#include "controls/AppPictures.h"

#include <QHash>
#include <QtDebug>
#include <functional>

namespace AppPictures {

namespace {
struct Entry {
    const char* name;
    std::function<QImage()> draw;
};

// The table of every picture name; filled with the program's artwork.
const std::vector<Entry>& table()
{
    static const std::vector<Entry> entries = {};
    return entries;
}

QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}
} // namespace

QImage get(const QString& name)
{
    auto it = cache().constFind(name);
    if (it != cache().constEnd())
        return *it;
    for (const Entry& e : table()) {
        if (name == QLatin1String(e.name)) {
            QImage img = e.draw();
            cache().insert(name, img);
            return img;
        }
    }
    qWarning("AppPictures: unknown picture name \"%s\"", qPrintable(name));
    return QImage();
}

bool has(const QString& name)
{
    for (const Entry& e : table())
        if (name == QLatin1String(e.name))
            return true;
    return false;
}

QStringList names()
{
    QStringList out;
    for (const Entry& e : table())
        out << QString::fromLatin1(e.name);
    return out;
}

} // namespace AppPictures
