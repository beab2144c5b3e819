#pragma once
// What the nearest-colour result panel writes into its labels and hands to the
// nearest-colour report, computed from a search's outcome without the panel:
// the target groups, the difference and atlas texts of each result, the label
// texts of the plain and the optimum layout, the verbal grades and the 24
// report lines.
#include "engine/CompleteColor.h"
#include "engine/NextColors.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace NextTexts {

// The target groups the panel takes. "RGB Atlanten" is accepted besides the
// two that the group selector offers.
enum class Group { None, ColorSystem, RGBAtlas, CMYKAtlas };

inline QString colorSystemGroup() { return QStringLiteral("Farbsystem"); }
inline QString cmykAtlasGroup() { return QStringLiteral("CMYK Atlanten"); }
inline QString rgbAtlasGroup() { return QStringLiteral("RGB Atlanten"); }

// The group of a group name; None for any other text.
Group groupOf(const QString& name);
bool isAtlas(Group g);
// The search's kind of target for a group (None searches as a colour system).
NextColors::TargetKind targetKind(Group g);

// The line break inside a label text.
inline QString lineBreak() { return QStringLiteral("\n"); }

// The difference of a result, not squared: the square root of its lastDelta.
double difference(const CompleteColor& result);
// "∆E = " (U+2206) with the difference in "##.00".
QString deltaText(const CompleteColor& result);
// The component and position texts of an atlas result (kind "RGB" for an RGB
// atlas, "CMYK" otherwise), read from its entry code.
AtlasInfo atlasInfo(const CompleteColor& result, Group g);

// The texts of the panel's label arrays after an update. An array left empty
// keeps its texts.
struct LabelTexts {
    std::optional<std::array<QString, 3>> names;   // lblNames
    std::optional<std::array<QString, 3>> deltas;  // lblDeltas
    std::optional<std::array<QString, 3>> matches; // lblNextMatches (shown in the optimum layout only)
};

// Plain layout: per result its name and its difference with grade, or for an
// atlas its component text and its position with grade. Group None changes
// nothing.
LabelTexts plainTexts(const NextColors::Outcome& outcome, Group g);
// Optimum layout: the heading, the optimum's name and values, and the three
// results in the match labels (left as they are for group None).
LabelTexts optimumTexts(const NextColors::Outcome& outcome, Group g);

// The verbal grade of a difference (its sign ignored): kind "all" the overall
// sentence; "H", "L", "C" the axis sentence after its prefix; any other kind the
// axis sentence alone. Axis sentences say "Abw." for the difference.
QString GetApproximation(const QString& kind, double x);

// The name lines of the panel's labels before the first update.
inline constexpr std::array<const char*, 3> kNamePlaceholders = {
    "...::: name of the 1st match :::...", "...::: name of the 2nd match :::...",
    "...::: name of the 3rd match :::..."};

// The 24 lines of the nearest-colour report. title: where the source colour
// comes from (a colour system's name, or "RGB", "HLC", "La*b*", "CMYK" for a
// typed colour). Before the first search (no source or no outcome) the result
// blocks carry the name placeholders and are otherwise empty.
QStringList reportLines(const QString& title, const CompleteColor* source, const QString& targetName, Group g,
                        const NextColors::Outcome* outcome);

} // namespace NextTexts
