#pragma once
// One colour of a colour-set combination: the colour system it was taken
// from, its row there and the colour itself.
#include "engine/EasyColor.h"

#include <QColor>
#include <QString>
#include <optional>

namespace ColorSetFile {
// The separators of the colour-set file.
inline constexpr char16_t kRecordSeparator = 0x05;  // set name | combination records
inline constexpr char16_t kOrderSeparator = u'>';   // colour item | display-order entry
inline constexpr char16_t kFieldSeparator = 0xF8FF; // the six fields of a colour item

// A name as it stands on one line of the window, as a line edit shows it: every
// line or paragraph break (CR, LF, CR LF, VT, FF, NEL, U+2028, U+2029) and every
// tab becomes one space, so that words stay apart; other control characters
// are dropped. Every name read from a set file, and every name typed, passes
// through it; a name that has passed comes through again unchanged.
QString oneLineName(const QString& name);
} // namespace ColorSetFile

class MoodColor {
public:
    MoodColor(const QString& systemName, int systemIndex, const EasyColor& color);
    // From a colour item of a colour-set file. An item of fewer than six fields
    // cannot describe a colour and gives no colour. The system name and the
    // label are read as one-line names.
    static std::optional<MoodColor> FromItem(const QString& item);

    // The colour item: system name, row, L, a, b and label joined by U+F8FF.
    QString SaveString() const;

    // The display colour of the colour.
    QColor DisplayColor() const;

    QString SystemName;
    int SystemIndex = 0;
    EasyColor mColor; // a copy of the colour handed in
};
