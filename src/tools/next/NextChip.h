#pragma once
// The 200 by 100 colour sample that a chip of the nearest-colour panel puts on
// the clipboard: the result's colour, and by variant a white band at the top
// with its name and one at the bottom with its values or atlas position.
#include "tools/next/NextTexts.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace NextChip {

// The variants' menu texts by kind of target, variant k at index k.
inline constexpr std::array<const char*, 5> kSystemVariants = {
    "Farbprobe", "Farbprobe/Name", "Farbprobe/Name/La*b*", "Farbprobe/Name/RGB", "Farbprobe/Name/La*b*/RGB"};
inline constexpr std::array<const char*, 3> kAtlasVariants = {"Farbprobe", "Farbprobe/Name",
                                                              "Farbprobe/Name/Atlas"};

// The row of the panel's CopyMarks that keeps the chosen variants of a group:
// 0 colour systems (and any other group), 1 RGB atlases, 2 CMYK atlases.
int row(NextTexts::Group g);
// The variants offered for a group: none before a target has been chosen.
QStringList variantTexts(NextTexts::Group g);

// The second text of a variant (empty for 0 and 1): the values, or for an
// atlas its position line. Variant 4 gives two lines.
QString valueText(int variant, NextTexts::Group g, const CompleteColor& result, const QString& positionLine);

// The sample: filled with colour; variant 1 adds the name band, 2 and 3 a
// bottom band with one line, 4 a taller bottom band with two. Variant 0 and
// any other value show the colour alone.
QImage build(int variant, const QColor& colour, const QString& name, const QString& values);

} // namespace NextChip
