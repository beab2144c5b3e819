// Tab cards: extend and condense, the one-pixel move, autoexpand, faces.
#include "controls/pictures/AppPictures.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/TabCard.h"
#include "data/Graphics.h"
#include "control_events.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using ctltest::sendMouse;

// A card as the colour-sets window sets its cards up.
struct Card {
    QWidget panel;
    TabCard* card;
    std::vector<std::string> log;

    Card(int orientation, QRect geometry, int maxExtend = 142)
    {
        panel.resize(600, 600);
        card = new TabCard(&panel);
        card->setGeometry(geometry);
        card->Orientation = orientation;
        card->MaxExtend = maxExtend;
        card->InactiveCardColor = QColor(0x59, 0x59, 0x59);
        card->BorderColor = QColor(0x26, 0x26, 0x26);
        card->InactiveBorderColor = QColor(0x3F, 0x3F, 0x3F);
        card->CardColor = QColor(0xFF, 0xFF, 0xFF);
        QObject::connect(card, &TabCard::Extended, [this] { log.push_back("extended"); });
        QObject::connect(card, &TabCard::Condensed, [this] { log.push_back("condensed"); });
    }
    QRgb face(int x, int y) const { return card->face().pixel(x, y); }
};

TEST(TabCardTest, SetAndUnSetChangeLengthStateAndRaiseOnlyWhenAsked)
{
    Card c(1, QRect(10, 400, 20, 18));
    c.card->open();
    EXPECT_TRUE(c.card->Ready());
    c.card->Set(false);
    EXPECT_FALSE(c.card->Ready());
    EXPECT_TRUE(c.log.empty());
    EXPECT_EQ(c.card->geometry(), QRect(10, 399, 142, 18));
    c.card->Set(true); // already extended: nothing at all
    EXPECT_TRUE(c.log.empty());
    EXPECT_EQ(c.card->y(), 399);
    c.card->UnSet(true);
    EXPECT_TRUE(c.card->Ready());
    EXPECT_EQ(c.card->geometry(), QRect(10, 400, 20, 18));
    EXPECT_EQ(c.log, std::vector<std::string>{"condensed"});
    c.card->UnSet(true);
    EXPECT_EQ(c.log.size(), 1u);
    c.card->Set(true);
    EXPECT_EQ(c.log.back(), "extended");
    EXPECT_EQ(c.card->face().size(), QSize(142, 18)); // the face follows the length
}

TEST(TabCardTest, OrientationDecidesTheGrowthAndTheOnePixelMove)
{
    struct Case {
        int orientation;
        bool moveOnSet;
        QRect condensed;
        QRect extended;
    };
    const Case cases[] = {
        {0, true, QRect(50, 50, 20, 18), QRect(50, 51, 100, 18)},
        {1, true, QRect(50, 400, 20, 18), QRect(50, 399, 100, 18)},
        {1, false, QRect(50, 400, 20, 18), QRect(50, 400, 100, 18)},
        {2, true, QRect(50, 50, 20, 20), QRect(51, 50, 20, 100)},
        {3, true, QRect(50, 50, 20, 20), QRect(49, 50, 20, 100)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.orientation << " " << k.moveOnSet);
        Card c(k.orientation, k.condensed, 100);
        c.card->MoveOnSet = k.moveOnSet;
        c.card->open();
        c.card->Set(true);
        EXPECT_EQ(c.card->geometry(), k.extended);
        c.card->UnSet(true);
        EXPECT_EQ(c.card->geometry(), k.condensed);
    }
}

TEST(TabCardTest, AutoexpandMeasuresTheCaptionSetInOpen)
{
    Card c(1, QRect(10, 400, 20, 18), 5);
    c.card->Autoexpand = true;
    QObject::connect(c.card, &TabCard::Open, [&c] {
        c.card->Caption = QStringLiteral("Kombination 3");
        c.card->SmallCaption = QStringLiteral("3");
    });
    c.card->open();
    const int captionWidth = QFontMetrics(uiFont(10)).horizontalAdvance(QStringLiteral("Kombination 3"));
    EXPECT_EQ(c.card->MaxExtend, captionWidth + 16 + 20); // the icon picture counts without an icon
    c.card->Set(true);
    EXPECT_EQ(c.card->width(), captionWidth + 36);

    // SetCaption redraws at once but keeps the length.
    const QImage before = c.card->face();
    c.card->SetCaption(QStringLiteral("Ein viel längerer Name"));
    EXPECT_EQ(c.card->width(), captionWidth + 36);
    EXPECT_NE(c.card->face(), before);
}

TEST(TabCardTest, CondensedFaceDarkensAcrossTheCard)
{
    // 20 wide, #595959, orientation 1: 89 in column 0, 64 in column 10.
    Card across(1, QRect(10, 400, 20, 18));
    across.card->open();
    EXPECT_EQ(across.face(0, 2), qRgb(89, 89, 89));
    EXPECT_EQ(across.face(10, 2), qRgb(64, 64, 64));
    EXPECT_EQ(across.face(10, 8), qRgb(64, 64, 64));
    EXPECT_EQ(across.face(19, 2), qRgb(41, 41, 41));
    // Orientation 2 shades row by row.
    Card down(2, QRect(10, 10, 20, 20));
    down.card->open();
    EXPECT_EQ(down.face(8, 0), qRgb(89, 89, 89));
    EXPECT_EQ(down.face(2, 10), qRgb(64, 64, 64));
    EXPECT_EQ(down.face(15, 10), qRgb(64, 64, 64));
    // The small caption is drawn light on the face.
    Card caption(1, QRect(10, 400, 20, 18));
    caption.card->SmallCaption = QStringLiteral("8");
    caption.card->open();
    int light = 0;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x)
            light += qGray(caption.face(x, y)) > 150;
    EXPECT_GT(light, 3);
}

TEST(TabCardTest, ExtendedFaceHasOutlineAndRoundedCornersAwayFromThePanel)
{
    Card c(1, QRect(10, 400, 20, 18));
    c.card->Caption = QStringLiteral("Kombination 1");
    c.card->open();
    c.card->Set(true);
    // Open side at the top: square corners there, rounded ones at the bottom.
    EXPECT_EQ(qAlpha(c.face(0, 0)), 255);
    EXPECT_EQ(qAlpha(c.face(0, 17)), 0);
    EXPECT_EQ(qAlpha(c.face(141, 17)), 0);
    // Outline in #262626 along the bottom, face #FFFFFF inside, no line on the open side.
    EXPECT_EQ(c.face(70, 17) & 0xFFFFFF, 0x262626u);
    EXPECT_EQ(c.face(2, 1), qRgb(255, 255, 255));
    EXPECT_EQ(c.face(70, 0), qRgb(255, 255, 255));
}

TEST(TabCardTest, SideCardShowsIconAndRotatedCaptionOnlyWhenAsked)
{
    const QImage icon = AppPictures::get(QStringLiteral("hrz_u"));
    ASSERT_FALSE(icon.isNull());
    int dark[2] = {0, 0};
    for (int rotate = 0; rotate < 2; ++rotate) {
        Card c(2, QRect(10, 10, 20, 20), 110);
        c.card->TabIcon = icon;
        c.card->Caption = QStringLiteral("Horiz. Streifen");
        c.card->RotateCaption = rotate;
        c.card->open();
        c.card->Set(true);
        ASSERT_EQ(c.card->face().size(), QSize(20, 110));
        // The icon sits at (2, H - 3 - 16); the caption would run above it.
        for (int y = 4; y < 110 - 3 - 16 - 2; ++y)
            for (int x = 2; x < 18; ++x)
                dark[rotate] += qGray(c.face(x, y)) < 128;
        QColor iconArea = QColor::fromRgb(c.face(10, 110 - 3 - 8));
        EXPECT_NE(iconArea.rgb(), QColor(Qt::white).rgb());
    }
    EXPECT_EQ(dark[0], 0);
    EXPECT_GT(dark[1], 20);
}

TEST(TabCardTest, MissingOrNotYetMadeIconIsSkipped)
{
    // No picture: the condensed card shows its small caption instead.
    Card none(2, QRect(10, 10, 20, 20));
    none.card->TabIcon = QImage();
    none.card->SmallCaption = QStringLiteral("1");
    none.card->open();
    none.card->Set(true);
    EXPECT_FALSE(none.card->face().isNull());

    // Extending from the Open handler draws before the icon picture exists.
    Card early(1, QRect(10, 400, 20, 18));
    early.card->TabIcon = AppPictures::get(QStringLiteral("squ_u"));
    QObject::connect(early.card, &TabCard::Open, [&early] { early.card->Set(false); });
    early.card->open();
    EXPECT_FALSE(early.card->face().isNull());
    early.card->UnSet(false);
    early.card->Set(false);
    EXPECT_FALSE(early.card->face().isNull());

    // A card too small for an icon picture.
    Card tiny(0, QRect(10, 10, 4, 4), 30);
    tiny.card->TabIcon = AppPictures::get(QStringLiteral("pie_u"));
    tiny.card->Autoexpand = true;
    tiny.card->open();
    tiny.card->Set(true);
    tiny.card->UnSet(true);
    EXPECT_TRUE(tiny.card->Ready());
}

TEST(TabCardTest, CondensedIconShowsFaded)
{
    Card c(2, QRect(10, 10, 20, 20));
    c.card->TabIcon = AppPictures::get(QStringLiteral("cir_u"));
    c.card->open();
    // The icon drawn through #888888 mixes with the shaded face behind it.
    bool differs = false;
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            differs |= c.face(x, y) != c.face(0, y);
    EXPECT_TRUE(differs);
}

TEST(TabCardTest, OwnerClaimsPressesAndSeesDoubleClicks)
{
    Platform::ScopedFakes fakes;
    qint64 now = 1000;
    Platform::setClock([&now] { return now; });
    Card c(1, QRect(10, 400, 20, 18));
    c.card->open();
    c.card->MouseDown = [&c](int, int) {
        if (c.card->Ready())
            c.card->Set(true);
        return true;
    };
    QObject::connect(c.card, &DoubleClickCanvas::DoubleClick, [&c] { c.log.push_back("double"); });
    sendMouse(c.card, QEvent::MouseButtonPress, 5, 5);
    sendMouse(c.card, QEvent::MouseButtonRelease, 5, 5);
    now += 100;
    sendMouse(c.card, QEvent::MouseButtonPress, 6, 5);
    sendMouse(c.card, QEvent::MouseButtonRelease, 6, 5);
    EXPECT_EQ(c.log, (std::vector<std::string>{"extended", "double"}));
}

} // namespace
