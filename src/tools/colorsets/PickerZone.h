#pragma once
// The picker zone's rules in the colour-sets window: which colour of the
// picker can be added to the combination shown, and the ways of asking for
// it. A selected colour can be added while the combination holds fewer than
// twenty colours and none of the same name (CombinationRules::addable). The
// add button follows the selected row and the picker's labels show which
// colours the combination has taken; a double click, Return or "+" in the
// list and the add button ask to add, and the list starts a drag only for a
// colour that can be added. The "-" button asks to remove.
#include <QObject>

class ColourListGroup;
class OrderStrip;
class QString;
class roundButton;

class PickerZone : public QObject {
    Q_OBJECT
public:
    PickerZone(ColourListGroup* picker, roundButton* add, roundButton* remove, const OrderStrip* order,
               QObject* parent);

    // The selected row passes every adding rule.
    bool rowAddable() const;
    // The add button follows this selected row and the combination shown.
    void follow(int row);

signals:
    void AddRequested();
    void RemoveRequested();
    // The add command's caption for the selected row.
    void AddCaption(const QString& caption);

private:
    ColourListGroup* picker_;
    roundButton* add_;
    const OrderStrip* order_;
};
