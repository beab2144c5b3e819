// The clipboard chip the tool windows share: a plain click copies and shows
// the note until its timer fires; a contextual click offers the variants,
// keeps the choice and copies without the note.
#include "controls/buttons/ClipboardChip.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/platform/Platform.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A sample whose first pixel tells its variant; `broken` makes no picture.
struct ChipFixture : ::testing::Test {
    ChipFixture()
    {
        button = new GUIButton(&owner);
        note = new QLabel(QStringLiteral("Kopiert"), &owner);
        note->hide();
        chip = new ClipboardChip(button, note,
                                 {[this] { return variants; }, [this]() -> int& { return chosen; },
                                  [this](int v) {
                                      if (broken)
                                          return QImage();
                                      QImage img(4, 4, QImage::Format_RGB32);
                                      img.fill(qRgb(v, 0, 0));
                                      return img;
                                  },
                                  [this] { return ready; }},
                                 &owner);
        Platform::setClipboard([this](const Platform::ClipboardContent& c) { copied << qRed(c.image.pixel(0, 0)); });
        PopupMenu::setChooser([this](QMenu& menu, const QPoint&) -> QAction* {
            offered.clear();
            checked = -1;
            for (QAction* a : menu.actions()) {
                offered << a->text();
                if (a->isChecked())
                    checked = int(offered.size()) - 1;
            }
            return pick >= 0 ? menu.actions().value(pick) : nullptr;
        });
        owner.show();
    }
    ~ChipFixture() override { PopupMenu::reset(); }

    bool contextClick(bool* accept)
    {
        emit button->ActionContextualClik(accept);
        return accept && *accept;
    }

    Platform::ScopedFakes fakes;
    QWidget owner;
    GUIButton* button = nullptr;
    QLabel* note = nullptr;
    ClipboardChip* chip = nullptr;
    QStringList variants{QStringLiteral("Farbprobe"), QStringLiteral("Farbprobe/Name"), QStringLiteral("Farbprobe/Name/Werte")};
    int chosen = 0;
    bool broken = false;
    bool ready = true;
    int pick = -1;
    QStringList offered;
    int checked = -2;
    QList<int> copied;
};

TEST_F(ChipFixture, APlainClickCopiesAndShowsTheNoteForItsTime)
{
    QStringList order;
    QObject::connect(chip, &ClipboardChip::NoteShowing, [&] { order << (note->isVisible() ? "shown" : "hidden"); });
    chosen = 2;
    emit button->Action();
    EXPECT_EQ(copied, QList<int>{2});
    EXPECT_EQ(order, QStringList{"hidden"}); // the owner hears of it before the note shows
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(chip->timer()->isActive());
    EXPECT_TRUE(chip->timer()->isSingleShot());
    EXPECT_EQ(chip->timer()->interval(), 3000);
    chip->timer()->setInterval(5);
    emit button->Action();
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->isHidden(); }, 5000));

    // No picture: the clipboard stays, the note still shows. Not ready: nothing at all.
    broken = true;
    emit button->Action();
    EXPECT_EQ(copied.size(), 2);
    EXPECT_TRUE(note->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return note->isHidden(); }, 5000));
    broken = false;
    ready = false;
    emit button->Action();
    EXPECT_EQ(copied.size(), 2);
    EXPECT_TRUE(note->isHidden());
}

TEST_F(ChipFixture, AContextualClickChoosesAndCopiesWithoutTheNote)
{
    chosen = 1;
    pick = 2;
    bool accept = true;
    EXPECT_FALSE(contextClick(&accept));
    EXPECT_EQ(offered, variants);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(copied, QList<int>{2});

    pick = -1; // dismissed: copies in the variant that stood; no answer asked for
    EXPECT_FALSE(contextClick(nullptr));
    EXPECT_EQ(checked, 2);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(copied, (QList<int>{2, 2}));
    EXPECT_TRUE(note->isHidden());
    EXPECT_FALSE(chip->timer()->isActive());

    variants.clear(); // nothing to offer: nothing copied
    offered.clear();
    accept = true;
    EXPECT_FALSE(contextClick(&accept));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(copied.size(), 2);
}

} // namespace
