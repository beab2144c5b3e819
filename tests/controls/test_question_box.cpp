// The program's question box, the real one: a warning box whose first button
// is the default, and whose cancel button also answers Escape and the close box.
#include "controls/platform/Platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Platform::Answer;

TEST(QuestionBox, DefaultButtonEscapeAndCloseBox)
{
    Platform::ScopedFakes fakes;
    // A message, an explanation, then three buttons; the cases show that answering them gives
    // Action, Alternate and Cancel in that order.
    const Platform::Question question{QStringLiteral("Nicht gespeichert."), QStringLiteral("Erklärung"),
                                      QStringLiteral("Speichern"), QStringLiteral("Nicht speichern"),
                                      QStringLiteral("Abbruch")};
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        Answer expected;
    };
    // Each case answers the box another way and names the Answer that ask must return for it.
    const Case cases[] = {
        {"Return takes the default", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, Answer::Action},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, Answer::Cancel},
        {"close box", [](QMessageBox* box) { box->close(); }, Answer::Cancel},
        {"second button",
         [](QMessageBox* box) {
             for (QAbstractButton* b : box->buttons())
                 if (b->text() == QStringLiteral("Nicht speichern"))
                     b->click();
         },
         Answer::Alternate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList seen;
        // The zero-delay timer fires only once ask's box is running its event loop. It finds the
        // visible message box among the top-level widgets, checks it, records its button texts,
        // then answers it.
        QTimer::singleShot(0, [&] {
            QMessageBox* box = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible())
                    box = b;
            ASSERT_TRUE(box);
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), question.message);
            EXPECT_EQ(box->informativeText(), question.explanation);
            ASSERT_TRUE(box->defaultButton());
            EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Speichern"));
            for (QAbstractButton* b : box->buttons())
                seen << b->text();
            c.answer(box);
        });
        // ask blocks until the timer's lambda has answered the box.
        EXPECT_EQ(Platform::ask(question), c.expected);
        // Sorted, so the check does not depend on the order the box lays out its buttons.
        seen.sort();
        EXPECT_EQ(seen, (QStringList{"Abbruch", "Nicht speichern", "Speichern"}));
    }
}

} // namespace
