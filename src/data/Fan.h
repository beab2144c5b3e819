#pragma once
// A colour system laid out as a fan: strips of chips read from the system's
// fan file, of which a window of twelve is visible at a time.
#include "data/ColorRange.h"
#include "data/RangeIndexer.h"
#include "engine/EasyColor.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

class Fan {
public:
    static constexpr int kVisibleStrips = 12;

    // The fan keeps the caller's list (not a copy); it must outlive the fan.
    explicit Fan(const std::vector<EasyColor>* referenceSystem = nullptr);

    // Empties Positions and Ranges and moves the window to strip 0; Count,
    // isFirst and isLast keep their values.
    void Reset();
    // Builds Ranges from Positions and the reference system, sets Count and
    // places the window at its start (isFirst, isLast). Chips whose index lies
    // beyond the system's colours become gaps; they are reported in one message.
    void BuildRanges();

    // Move the window of visible strips by steps towards higher (right) or
    // lower (left) strip numbers, or to either end. They change crtRange,
    // isFirst and isLast only.
    void ShiftRight(int steps);
    void ShiftLeft(int steps);
    void ShiftFirst();
    void ShiftLast();

    // The start of the last window: Count - 11, or 0 for a fan of at most twelve strips.
    int LastStart() const;
    // The number of strips the window shows from crtRange on: twelve, or all a
    // smaller fan has. A fan control reads Ranges(crtRange) to
    // Ranges(crtRange + VisibleCount() - 1).
    int VisibleCount() const;

    // Fills Positions from the bytes of a fan file (signed 16-bit little-endian
    // values, 9999 ending a strip; values after the last 9999 and a last odd
    // byte are dropped), then builds the ranges.
    void ReadFanBytes(const QByteArray& bytes);

    // The bad-index message of the last BuildRanges; empty when there was none.
    QString BadIndexMessage() const { return badIndexMessage; }
    // Where the bad-index message goes: the fan window shows it in a message
    // box. Without a handler it is logged.
    using MessageHandler = std::function<void(const QString&)>;
    static void setMessageHandler(MessageHandler handler);

    std::vector<ColorRange> Ranges;
    int crtRange = 0;
    std::vector<RangeIndexer> Positions;
    const std::vector<EasyColor>* ReferenceSystem = nullptr;
    int Count = 0;
    bool isLast = false;
    bool isFirst = true;

private:
    void setWindow(int start);
    QString badIndexMessage;
};

namespace CSFiles {

// The path of a colour system's fan file: "Color Systems/Fans/<name>.fan"
// beside the application; empty when the name cannot be a file name.
QString FanPath(const QString& systemName);
// True when the system's fan file exists and opens for reading.
bool CheckFan(const QString& systemName);
// Reads the system's fan file into the fan; a missing or unreadable file
// leaves the fan as it was.
void ReadFan(const QString& systemName, Fan& fan);

} // namespace CSFiles
