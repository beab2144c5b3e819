#pragma once
// One strip of a colour fan as the fan control draws it: one display colour
// and one gap flag per chip place.
#include "data/RangeIndexer.h"
#include "engine/EasyColor.h"

#include <QColor>
#include <vector>

class ColorRange {
public:
    ColorRange() = default;
    // Builds the strip from its values and the colour system's colours. A
    // negative value is a gap; so is a value beyond the system's colours,
    // which is also appended to badIndexes when that is given.
    ColorRange(const RangeIndexer& indexer, const std::vector<EasyColor>& system,
               std::vector<int>* badIndexes = nullptr);
    ColorRange(const ColorRange& other) = default; // a copy with its own lists
    ColorRange& operator=(const ColorRange& other) = default;

    // The chip showing that colour, gaps skipped; -1 when no chip has it.
    // Among several chips of the same colour, the first one.
    int ColorIndex(const QColor& colour) const;
    // The same, but among several chips of the same colour the one nearest to
    // nearChip (the chip under the mouse by geometry).
    int ColorIndex(const QColor& colour, int nearChip) const;

    std::vector<QColor> Colors; // a gap is white
    std::vector<bool> isGap;
    int Count = -1; // the highest chip index
};
