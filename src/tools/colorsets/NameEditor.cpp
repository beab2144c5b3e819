/*
 * Renames the colour set and the extended combination in place by laying a line edit over the
 * set-name label or over a combination tab. The constructor gives both fields a typing limit, a
 * validator that rewrites text through SetSession::TypedName, a filter that keeps Delete and
 * Ctrl+Backspace for the field, and this object as a filter for Return, focus changes and clicks
 * on the label. Opening a field places, enables, focuses and selects it. Committing hands the
 * typed text to the session's rename methods and closes the field. Unedit commits whichever field
 * is still visible.
 */
#include "tools/colorsets/NameEditor.h"

#include "controls/buttons/TabCard.h"
#include "controls/buttons/TabRow.h"
#include "tools/colorsets/SetSession.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

namespace {

constexpr int kSetNameLimit = 45;
constexpr int kCombinationNameLimit = 20;

// Accepting ShortcutOverride makes Qt deliver Delete and Ctrl+Backspace to the field as ordinary
// key presses instead of firing a window shortcut bound to the same keys.
class EditKeysFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(e);
            // The keypad flag is masked off so that Delete on the numeric keypad counts the same
            // as the main Delete key.
            const auto mods = key->modifiers() & ~Qt::KeypadModifier;
            if ((key->key() == Qt::Key_Delete && mods == Qt::NoModifier)
                || (key->key() == Qt::Key_Backspace && mods == Qt::ControlModifier)) {
                e->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }
};

// A name field shows what its name will be: a pasted line break or tab is
// the one space it becomes, and what a name cannot hold goes at once.
class StoredNameOnly : public QValidator {
public:
    using QValidator::QValidator;

    // Never refuses input, only rewrites it. The text before the cursor is rewritten on its own,
    // and its new length becomes the cursor position, capped at the rewritten length. If the
    // rewrite drops two characters before the cursor, the cursor moves back two and stays beside
    // the same character.
    State validate(QString& input, int& pos) const override
    {
        const QString name = SetSession::TypedName(input);
        if (name != input) {
            pos = std::min(int(SetSession::TypedName(input.left(pos)).size()), int(name.size()));
            input = name;
        }
        return Acceptable;
    }
};

} // namespace

// The filter is parented to the field, so it is deleted together with it.
void NameEditor::keepEditKeys(QLineEdit* field)
{
    field->installEventFilter(new EditKeysFirst(field));
}

// Parented to the set-name label, so the editor lives as long as the label.
NameEditor::NameEditor(QLineEdit* setField, QLineEdit* combinationField, QLabel* setLabel,
                       const QWidget* orderStrip, TabRow& combinations, SetSession& session)
    : QObject(setLabel),
      efSetName(setField),
      efCombinationName(combinationField),
      label_(setLabel),
      strip_(orderStrip),
      tabs_(combinations),
      session_(session)
{
    efSetName->setMaxLength(kSetNameLimit);
    efCombinationName->setMaxLength(kCombinationNameLimit);
    // Each field starts closed; the constructor never opens one.
    for (QLineEdit* f : {efCombinationName, efSetName}) {
        f->setValidator(new StoredNameOnly(f));
        closeField(f);
        keepEditKeys(f);
        f->installEventFilter(this);
    }
    label_->installEventFilter(this);
    // A double click on a combination tab opens the name field for that tab.
    connect(&tabs_, &TabRow::DoubleClick, this, &NameEditor::editCombinationName);
}

void NameEditor::openField(QLineEdit* field, const QString& text, const QRect& at, int typedLimit)
{
    // The limit holds for typing only: a longer name read from a file stays whole.
    field->setMaxLength(std::max(typedLimit, int(text.size())));
    field->setText(text);
    field->setGeometry(at);
    field->setEnabled(true);
    field->show();
    field->raise();
    // Focus comes before selectAll, so the first typed key replaces the whole old name.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void NameEditor::closeField(QLineEdit* field)
{
    // Hidden first: the loss of focus that hiding brings commits nothing again.
    field->hide();
    field->setEnabled(false);
    field->move(field->x(), -30);
}

void NameEditor::showLabel()
{
    closeField(efSetName);
    label_->setEnabled(true);
    label_->show();
}

void NameEditor::showSetName(const QString& name)
{
    label_->setText(name);
    showLabel();
}

// The field sits 3 pixels right of the card's left edge, 136 pixels wide and 16 high. The card is
// repainted under it.
void NameEditor::editCombinationName(int tab)
{
    TabCard* card = tabs_[size_t(tab)];
    openField(efCombinationName, card->Caption, QRect(card->x() + 3, card->y(), 136, 16), kCombinationNameLimit);
    card->update();
}

void NameEditor::commitCombinationName()
{
    // The text is read before closing. Closing hides the field, so the FocusOut it causes finds
    // the field invisible and does not commit a second time.
    const QString typed = efCombinationName->text();
    closeField(efCombinationName);
    // The rename goes to the tab extended now, not to the tab that was double-clicked. A refused
    // rename (blank, or no extended tab) leaves the caption as it was.
    const int index = tabs_.extendedIndex();
    if (index >= 0 && session_.RenameCombination(index, typed))
        tabs_[size_t(index)]->SetCaption(session_.MoodSet.Combinations[size_t(index)].Name);
}

// Unedit first commits any field still open. The label is hidden and disabled so that it takes no
// press while the field covers it, and it is widened up to 49 pixels left of the order strip
// before the field is sized from it.
void NameEditor::editSetName()
{
    Unedit();
    label_->hide();
    label_->setEnabled(false);
    label_->resize(strip_->x() - 49, label_->height());
    openField(efSetName, label_->text(), QRect(label_->x() + 1, label_->y(), label_->width() - 2, 16),
              kSetNameLimit);
}

// A blank name leaves both the label and the set as they were; showLabel closes the field in
// either case.
void NameEditor::commitSetName()
{
    if (session_.RenameSet(efSetName->text()))
        label_->setText(session_.MoodSet.Name);
    showLabel();
}

// Unlike commitSetName, this writes the label's text into the set and marks it changed even when
// the typed text was blank, in which case the old label text stays.
void NameEditor::Unedit()
{
    if (efSetName->isVisible()) {
        const QString typed = SetSession::TypedName(efSetName->text());
        if (!typed.trimmed().isEmpty())
            label_->setText(typed);
        showLabel();
        session_.MoodSet.Name = label_->text();
        session_.Changed();
    }
    if (efCombinationName->isVisible())
        commitCombinationName();
}

// Every event is passed on except a press on the label and Return in a field, which are consumed.
// Entering the label rebuilds its tooltip from the current name. FocusOut commits only while the
// field is visible, so closing a field never commits it.
bool NameEditor::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == label_) {
        if (e->type() == QEvent::MouseButtonPress) {
            editSetName();
            return true;
        }
        if (e->type() == QEvent::Enter)
            label_->setToolTip(QStringLiteral("Set Name: ") + label_->text() + u'\n' +
                               QStringLiteral("Zum Umbenennen klicken"));
        return false;
    }
    if (watched != efSetName && watched != efCombinationName)
        return false;
    auto* field = static_cast<QLineEdit*>(watched);
    const bool isSet = field == efSetName;
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
        isSet ? commitSetName() : commitCombinationName();
        return true;
    }
    if (e->type() == QEvent::FocusIn)
        field->selectAll();
    if (e->type() == QEvent::FocusOut && field->isVisible())
        isSet ? commitSetName() : commitCombinationName();
    return false;
}
