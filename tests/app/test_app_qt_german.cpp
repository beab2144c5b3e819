// Qt's own texts in German, loaded through the program's start-up function,
// whatever the locale the suite runs in.
#include "app/QtTranslation.h"
#include "controls/lists/SearchField.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The shell's tests run with Qt's texts as the program shows them.
class QtGermanEnvironment : public ::testing::Environment {
public:
    void SetUp() override { LoadQtTranslation(); }
};
[[maybe_unused]] const auto* const qtGerman = ::testing::AddGlobalTestEnvironment(new QtGermanEnvironment);

TEST(QtGerman, StandardDialogButtonsAndShortcutTextsAreGerman)
{
    ASSERT_TRUE(LoadQtTranslation()) << "qtbase_de.qm is missing (package qt6-translations-l10n)";
    ASSERT_TRUE(LoadQtTranslation()) << "a second call keeps the loaded translation";

    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    const struct {
        QKeySequence keys;
        const char* text;
    } shortcuts[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_W), "Strg+W"},
        {QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_F1), "Alt+Umschalt+F1"},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_Comma), "Strg+Alt+Umschalt+,"},
    };
    for (const auto& s : shortcuts)
        EXPECT_EQ(s.keys.toString(QKeySequence::NativeText), QString::fromUtf8(s.text));
}

TEST(QtGerman, SearchFieldContextMenuIsGerman)
{
    ASSERT_TRUE(LoadQtTranslation());
    SearchField field;
    field.resize(280, 20);
    const std::unique_ptr<QMenu> menu(field.efSearch->createStandardContextMenu());
    QStringList texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    EXPECT_TRUE(texts.contains(QStringLiteral("Rückgängig"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ausschneiden"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Kopieren"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Einfügen"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Paste")));
}

} // namespace
