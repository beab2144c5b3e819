#include "app/PalettePrefs.h"

#include "engine/AppFolders.h"
#include "engine/AtomicFile.h"

#include <QFile>

namespace PalettePrefs {

QString filePath()
{
    return AppFolders::configFolder() + QStringLiteral("/Zelvo digital Prefs");
}

State read(const QString& path)
{
    State state;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return state;
    const QByteArray bytes = file.read(2);
    if (bytes.size() < 2)
        return state; // cut short: the defaults
    auto flag = [&bytes](int i) { return bytes.at(i) == 1 ? 1 : 0; };
    state.gState = flag(0);
    state.buttonState = flag(1);
    return state;
}

State read()
{
    return read(filePath());
}

bool write(const QString& path, const State& state)
{
    const char bytes[2] = {char(state.gState == 1 ? 1 : 0), char(state.buttonState == 1 ? 1 : 0)};
    const QByteArray wanted(bytes, 2);
    // Unchanged: nothing is written, so closing the palette (and with it the
    // program) never waits on the disk for it.
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.size() == wanted.size() && current.readAll() == wanted)
        return true;
    return AtomicFile::write(path, wanted);
}

bool write(const State& state)
{
    return write(filePath(), state);
}

} // namespace PalettePrefs
