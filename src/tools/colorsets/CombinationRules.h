#pragma once
// The rules of a combination as the colour-sets window applies them: at most
// twenty colours, no two of the same name (whole names, any letter case,
// whatever their colour system); which order a reordered strip may store;
// which row the strip selects after a removal; and the texts that follow
// from these states (help tags, menu captions, the picker's label colour).
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace CombinationRules {

inline constexpr int kMaxColours = 20;

// True when the label is the name of a colour of the combination (the names
// of the order strip's rows).
bool isInCombination(const QString& label, const QStringList& combinationNames);

// A picker row may be added: it exists, its label is not in the combination
// and the combination holds fewer than twenty colours.
bool addable(bool rowExists, const QString& label, const QStringList& combinationNames);

// The colour of a picker label: grey when it cannot be added for its name or
// for the limit, black otherwise.
QColor pickerLabelColour(const QString& label, const QStringList& combinationNames);

// The order a reordered strip stores: the cell-0 values of its rows, but only
// when they are a permutation of the combination's n stored positions.
std::optional<std::vector<int>> orderToStore(const QStringList& cell0, int colourCount);

// The strip's row to select after the colour at display position p was
// removed and the strip refilled with newCount rows; nullopt when the strip is
// empty (the picture is then redrawn instead).
std::optional<int> rowAfterRemoval(int p, int newCount);

// Removal gestures on the order strip.
enum class StripGesture { MinusKey, Return, DoubleClick, OtherKey };
bool gestureRemoves(StripGesture gesture, bool rowSelected, bool altDown);

// Texts.
QString addCaption(bool addable, const QString& label);       // "Hinzufügen" [+ " " + label]
QString removeCaption(const std::optional<QString>& selected); // "Entfernen" [+ " " + name]
QString addButtonHelp(bool enabled, int colourCount);
QString removeButtonHelp(bool enabled);
QString orderStripHelp(int rowCount, const std::optional<QString>& selectedName);

} // namespace CombinationRules
