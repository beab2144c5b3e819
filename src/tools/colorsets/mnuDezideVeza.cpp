/*
 * Builds the colour-sets menu bar's three menus with their shortcuts, and works out from a
 * snapshot of the set which commands can be given. setsEnabling is a pure function of
 * SetsMenuState. applyEnabling writes its item flags onto the bar, while the window applies the
 * two button flags itself. Items are found again by object name, so the names used when building,
 * in kViewItems and in applyEnabling must agree.
 */
#include "tools/colorsets/mnuDezideVeza.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

SetsEnabling setsEnabling(const SetsMenuState& s)
{
    SetsEnabling e;
    // Example: a new set with three colours enables emptying but neither PDF command; an opened,
    // saved set with no colours has the PDF item on, the PDF button off and saving off.
    e.pdfItem = !s.isNew;
    e.saveItem = !s.isSaved;
    e.saveButton = !s.isSaved;
    e.pdfButton = !s.isNew && s.orderRows > 0;
    e.addItem = s.addButtonEnabled;
    e.removeItem = s.orderRowSelected;
    e.emptyItem = s.orderRows > 0;
    return e;
}

namespace {

// A command with a character that a keyboard may give with or without Shift
// (">" is Shift+"<" on a German keyboard, "<" is Shift+"," on others): both
// forms reach it.
QList<QKeySequence> bothForms(Qt::Key key)
{
    // Both sequences go to the same item, so pressing either one triggers it.
    return {QKeySequence(Qt::CTRL | key), QKeySequence(Qt::CTRL | Qt::SHIFT | key)};
}

} // namespace

mnuDezideVeza::mnuDezideVeza()
{
    setObjectName(QStringLiteral("mnuDezideVeza"));
    Untitled0();
    Untitled1();
    Untitled2();
}

// The window's own commands act on the window in front only.
void mnuDezideVeza::Untitled0()
{
    QMenu* menu = addNamedMenu("VMSetMenu", QStringLiteral("Set"));
    addItem(menu, "VMNewMenu", QStringLiteral("Neu"), QKeySequence(Qt::CTRL | Qt::Key_N), Qt::WindowShortcut);
    addItem(menu, "VMOpenMenu", QStringLiteral("Öffnen"), QKeySequence(Qt::CTRL | Qt::Key_O), Qt::WindowShortcut);
    addItem(menu, "VMSaveMenu", QStringLiteral("Speichern"), QKeySequence(Qt::CTRL | Qt::Key_S), Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator");
    addItem(menu, "VMHelpMenu", QStringLiteral("Farbsets Hilfe"), QKeySequence(Qt::SHIFT | Qt::Key_F1),
            Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator2");
    addItem(menu, "VMCloseWindow", QStringLiteral("Fenster schließen"), QKeySequence(Qt::CTRL | Qt::Key_W),
            Qt::WindowShortcut);
}

void mnuDezideVeza::Untitled1()
{
    QMenu* menu = addNamedMenu("VMCombinationMenu", QStringLiteral("Kombination"));
    addItem(menu, "VMEditMenu", QStringLiteral("Bearbeiten"), QKeySequence(Qt::CTRL | Qt::Key_B), Qt::WindowShortcut);
    addItem(menu, "VMPDFSaveMenu", QStringLiteral("Als PDF speichern..."),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), Qt::WindowShortcut);
    addSeparator(menu, "UntitledSeparator0");
    const std::pair<const char*, const char*> steps[] = {{"VMNextCombination", "Nächste Kombination"},
                                                         {"VMPrevCombination", "Vorherige Kombination"}};
    for (const auto& [name, caption] : steps) {
        QAction* item = addItem(menu, name, QString::fromUtf8(caption));
        // Comparing the name pointers is enough, since both come from the same array: the first
        // step, next, takes the greater-than key and the second takes less-than.
        item->setShortcuts(bothForms(name == steps[0].first ? Qt::Key_Greater : Qt::Key_Less));
        item->setShortcutContext(Qt::WindowShortcut);
    }
    addSeparator(menu, "UntitledSeparator1");
    // Adding has no shortcut; the window later replaces this caption with the one the picker zone
    // sends.
    addItem(menu, "VMAddColor", QStringLiteral("Hinzufügen"));
    addItem(menu, "VMRemoveColor", QStringLiteral("Entfernen"), QKeySequence(Qt::Key_Delete), Qt::WindowShortcut);
    addItem(menu, "VMEmptyCombination", QStringLiteral("Alle entfernen"), QKeySequence(Qt::CTRL | Qt::Key_Backspace),
            Qt::WindowShortcut);
}

void mnuDezideVeza::Untitled2()
{
    QMenu* menu = addNamedMenu("VMViewMenu", QStringLiteral("Ansicht"));
    const char* captions[5] = {"Horiz. Streifen", "Vertik. Streifen", "Rechtecke", "Kreise", "Torte"};
    const Qt::Key keys[5] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5};
    for (int v = 0; v < 5; ++v) {
        // Alt+1 to Alt+5 choose the views in kViewItems order; the items are checkable so that
        // checkView can mark the view shown.
        QAction* item = addItem(menu, kViewItems[v], QString::fromUtf8(captions[v]), QKeySequence(Qt::ALT | keys[v]),
                                Qt::WindowShortcut);
        item->setCheckable(true);
    }
    addSeparator(menu, "ViewSeparator");
    addItem(menu, "VMRefreshView", QStringLiteral("Aktualisieren"), QKeySequence(Qt::Key_F5), Qt::WindowShortcut);
}

void mnuDezideVeza::applyEnabling(const SetsEnabling& e)
{
    // Only menu items are set here; saveButton and pdfButton are left to the window.
    const std::pair<const char*, bool> items[] = {
        {"VMPDFSaveMenu", e.pdfItem}, {"VMSaveMenu", e.saveItem},     {"VMAddColor", e.addItem},
        {"VMRemoveColor", e.removeItem}, {"VMEmptyCombination", e.emptyItem},
    };
    // An item the bar cannot find is skipped.
    for (const auto& [name, enabled] : items)
        if (QAction* item = findItem(QString::fromLatin1(name)))
            item->setEnabled(enabled);
}

void mnuDezideVeza::checkView(int view)
{
    // A view outside 0 to 4 leaves all five items unchecked.
    for (int v = 0; v < 5; ++v)
        if (QAction* item = findItem(QString::fromLatin1(kViewItems[v])))
            item->setChecked(v == view);
}

// This function has the same name as the class and hides it, so the class must be named with the
// class keyword; every call returns the same bar.
class mnuDezideVeza* mnuDezideVeza()
{
    return NamedMenuBar::single<class mnuDezideVeza>();
}
