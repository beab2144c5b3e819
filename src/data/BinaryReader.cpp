/*
 * Loads the whole file into a reader, or an empty one marked unopened on failure.
 */
#include "data/BinaryReader.h"

#include <QFile>

BinaryReader BinaryReader::fromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        BinaryReader r{QByteArray()};
        r.opened_ = false;
        return r;
    }
    return BinaryReader(f.readAll());
}
