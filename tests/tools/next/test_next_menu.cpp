// The nearest-colour menu bar: one bar, its menu's items in order with their
// names, captions and shortcuts.
#include "tools/next/mnuNext.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

TEST(NextMenuBar, OneBarWithTheMenuNaechsteFarbe)
{
    // The elaborated specifier "class" is needed because the function mnuNext hides the class name
    // of the same spelling.
    class mnuNext* bar = mnuNext();
    ASSERT_TRUE(bar);
    // A second call returns the same bar.
    EXPECT_EQ(mnuNext(), bar) << "built once";
    QMenu* menu = bar->findMenu(QStringLiteral("NextMenu"));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("Nächste Farbe"));
    struct Item {
        const char* name;
        const char* caption; // empty for a separator
        QKeySequence shortcut;
    };
    // The expected items in menu order. A separator has an empty caption and no shortcut.
    const Item items[] = {
        {"NextPDFSaveMenu", "Als PDF speichern...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"UntitledSeparator", "", {}},
        {"NextHelpMenu", "Nächste Farbe Hilfe", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {"UntitledSeparator1", "", {}},
        {"WindowCloseMenu", "Fenster schließen", QKeySequence(Qt::CTRL | Qt::Key_W)},
    };
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const Item& it = items[i];
        EXPECT_EQ(actions[i]->objectName(), QString::fromLatin1(it.name));
        // An item is a separator exactly when its caption's first character is the terminating
        // zero, that is, when the caption is empty.
        EXPECT_EQ(actions[i]->isSeparator(), *it.caption == 0) << it.name;
        if (*it.caption) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(it.caption));
        }
        // Separators are compared against an empty QKeySequence.
        EXPECT_EQ(actions[i]->shortcut(), it.shortcut) << it.name;
        EXPECT_TRUE(actions[i]->isEnabled());
        // Looking the item up by its object name through the bar gives the same QAction.
        EXPECT_EQ(bar->findItem(QString::fromLatin1(it.name)), actions[i]);
    }
}
