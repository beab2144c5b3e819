#pragma once
// Renaming in place in the colour-sets window. A click on the set's name label
// opens the set-name field over the label; a double click on the extended
// combination tab opens the combination-name field over the tab. Return or
// leaving the field commits: a name that is blank after trimming changes
// nothing, any other becomes the name as typed (without characters that
// cannot stand on one line) and leaves the set unsaved. Typing stops at 45
// characters for the set and 20 for a combination; a longer name read from a
// file is shown whole.
#include <QObject>

class QEvent;
class QLabel;
class QLineEdit;
class QRect;
class QString;
class QWidget;
class SetSession;
class TabRow;

class NameEditor : public QObject {
    Q_OBJECT
public:
    // Takes over both fields, closing them. While the set's name is edited
    // the label reaches to 10 pixels left of the order strip.
    NameEditor(QLineEdit* setField, QLineEdit* combinationField, QLabel* setLabel, const QWidget* orderStrip,
               TabRow& combinations, SetSession& session);

    // Commits and closes whichever field is open; nothing when both are
    // closed. The set counts as changed whenever its name field was open.
    void Unedit();
    // A new or opened set: its name on the label, the set-name field closed.
    void showSetName(const QString& name);

    // A text field keeps Delete and Ctrl+Backspace (the window's "Entfernen"
    // and "Alle entfernen") for its text.
    static void keepEditKeys(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void editSetName();
    void editCombinationName(int tab);
    void commitSetName();
    void commitCombinationName();
    void showLabel();
    static void openField(QLineEdit* field, const QString& text, const QRect& at, int typedLimit);
    // Closed: hidden, disabled and parked above the window.
    static void closeField(QLineEdit* field);

    QLineEdit* efSetName;
    QLineEdit* efCombinationName;
    QLabel* label_;
    const QWidget* strip_;
    TabRow& tabs_;
    SetSession& session_;
};
