/*
 * Decides what may enter a colour combination and what its order strip may store. It also derives
 * the captions, help texts and picker label colour from those decisions. Name matching is
 * whole-name and case-insensitive, and the colour limit is kMaxColours. None of the functions
 * keeps state between calls.
 */
#include "tools/colorsets/CombinationRules.h"


namespace CombinationRules {

bool isInCombination(const QString& label, const QStringList& combinationNames)
{
    // An empty label is never in the combination, even when the list holds an empty name.
    if (label.isEmpty())
        return false;
    for (const QString& name : combinationNames)
        if (name.compare(label, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool addable(bool rowExists, const QString& label, const QStringList& combinationNames)
{
    // With twenty names, any label is refused, even one that is new.
    return rowExists && !isInCombination(label, combinationNames) && combinationNames.size() < kMaxColours;
}

QColor pickerLabelColour(const QString& label, const QStringList& combinationNames)
{
    // These are addable's refusals, without the row test, so an addable row is always black.
    const bool refused = isInCombination(label, combinationNames) || combinationNames.size() >= kMaxColours;
    return refused ? QColor(0x33, 0x33, 0x33) : QColor(0, 0, 0);
}

std::optional<std::vector<int>> orderToStore(const QStringList& cell0, int colourCount)
{
    // A strip with more or fewer rows than stored colours stores nothing.
    if (cell0.size() != colourCount)
        return std::nullopt;
    std::vector<int> order;
    order.reserve(size_t(colourCount));
    // seen rejects repeats; e.g. with three colours {"1", " 0 ", "2"} gives {1, 0, 2}, but {"0",
    // "0", "2"} fails at the second 0.
    std::vector<char> seen(size_t(colourCount), 0);
    for (const QString& text : cell0) {
        bool ok = false;
        const int k = text.trimmed().toInt(&ok);
        if (!ok || k < 0 || k >= colourCount || seen[size_t(k)])
            return std::nullopt;
        seen[size_t(k)] = 1;
        order.push_back(k);
    }
    return order;
}

std::optional<int> rowAfterRemoval(int p, int newCount)
{
    if (newCount <= 0)
        return std::nullopt;
    // The same position stays selected, or the new last row when p fell off the end; e.g. p 3 and
    // newCount 3 give 2.
    return p < newCount ? p : newCount - 1;
}

bool gestureRemoves(StripGesture gesture, bool rowSelected, bool altDown)
{
    if (!rowSelected)
        return false;
    switch (gesture) {
    // The minus key removes the selected colour; Return and a double click remove it only with Alt
    // held.
    case StripGesture::MinusKey: return true;
    case StripGesture::Return:
    case StripGesture::DoubleClick: return altDown;
    case StripGesture::OtherKey: return false;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QString addCaption(bool canAdd, const QString& label)
{
    const QString base = QStringLiteral("Hinzufügen");
    return canAdd ? base + u' ' + label : base;
}

QString removeCaption(const std::optional<QString>& selected)
{
    const QString base = QStringLiteral("Entfernen");
    return selected ? base + u' ' + *selected : base;
}

QString addButtonHelp(bool enabled, int colourCount)
{
    if (enabled)
        return QStringLiteral("Gewählte Farbe zur aktiven Kombination hinzufügen");
    // The limit is named first; any other refusal gets the general text.
    if (colourCount >= kMaxColours)
        return QStringLiteral("Deaktiviert, weil die maximale Anzahl Farben (20) erreicht wurde.");
    return QStringLiteral("Akuelle Farbe zur Kombination hinzufügen: nicht ausgeführt, weil keine Farbe "
                          "ausgewählt wurde, oder weil die gewählte Farbe bereits in der aktiven Kombination "
                          "enthalten ist.");
}

QString removeButtonHelp(bool enabled)
{
    return enabled ? QStringLiteral("Farbe aus der aktuellen Kombination entfernen")
                   : QStringLiteral("Farbe aus der aktuellen Kombination entfernen: Nicht ausgeführt, weil keine "
                                    "Farbe ausgewählt war.");
}

QString orderStripHelp(int rowCount, const std::optional<QString>& selectedName)
{
    if (rowCount <= 0)
        return QStringLiteral("Fügen Sie Farben hinzu und ordnen Sie sie neu an (Farbe an neue Position ziehen)");
    const QString drag = QStringLiteral("Ziehen Sie die Farben an eine andere Position");
    // Without a selection the help only asks for dragging.
    if (!selectedName)
        return drag;
    return drag + u'\n' + QStringLiteral("Ausgewählte Farbe: ") + *selectedName;
}

} // namespace CombinationRules
