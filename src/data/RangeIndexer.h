#pragma once
// One strip of a colour fan as the list of its values: a value of 0 or more is
// a row of the colour system's list, a negative value a gap.
#include <QString>
#include <vector>

class RangeIndexer {
public:
    RangeIndexer() = default;
    // From a text of values joined by "." ("12.13.-1.14"); an empty text is an
    // empty strip.
    explicit RangeIndexer(const QString& indexText);
    explicit RangeIndexer(std::vector<int> positions);

    std::vector<int> Positions;
    int Count = -1; // the highest index of Positions: the number of values minus one
};

// The whole-number reading of a number text used by the fan and colour-set files:
// the leading number of the text, truncated towards zero and kept inside the
// 32-bit range; 0 when the text holds no number.
int textToInt32(const QString& text);
