#pragma once
// The tools palette's preferences file: two bytes in the user's configuration
// folder, the collapsed state (gState) and the narrow state (buttonState).
#include <QString>

namespace PalettePrefs {

struct State {
    int gState = 0;      // 1 collapsed into the strip
    int buttonState = 0; // 1 narrow
};

// "<config folder>/Zelvo digital Prefs".
QString filePath();

// Reads the file. A byte other than 1 reads as 0; a missing file or one cut
// short (fewer than two bytes) gives both states 0.
State read(const QString& path);
State read();

// Writes the two bytes atomically: on failure the old file stays whole and the
// result is false. A file that already holds them is left alone.
bool write(const QString& path, const State& state);
bool write(const State& state);

} // namespace PalettePrefs
