// The program's own message box: its layout from the message and its keys.
#include "app/wndMyMsgBox.h"
#include "controls/buttons/GUIButton.h"
#include "data/Graphics.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Lays a box out without its modal loop.
struct LaidOut {
    // With modality off, the constructor lays the box out and returns without entering its modal
    // loop. The destructor turns modality back on for the next test.
    LaidOut() { wndMyMsgBox::setModalForTests(false); }
    ~LaidOut() { wndMyMsgBox::setModalForTests(true); }
};

// This measures text the way the box does: a "System" font at the given size, wrapped at 309
// pixels in a 314-wide picture.
int measured(const QString& text, int size)
{
    QImage img = NewPicture(314, 10);
    Graphics g(img);
    g.TextFont = QStringLiteral("System");
    g.TextSize = size;
    return g.StringHeight(text, 309);
}

TEST(MyMsgBoxTest, SplitsHeadingAndBodyAndSizesItselfToTheText)
{
    LaidOut laidOut;
    // Lines are split at CR. The trimmed first line becomes the heading, and the trimmed rest
    // becomes the body.
    const QString CR(QChar(13));
    const QString longLine = QString("Ein sehr langer Satz, der umbrochen werden muss. ").repeated(8);
    struct Case {
        const char* what;
        QString message;
        QString heading;
        QString body;
    };
    const Case cases[] = {
        {"one line", "Nur eine Zeile", "Nur eine Zeile", ""},
        {"heading and body", "Titel" + CR + "Erste Zeile" + CR + "Zweite Zeile", "Titel",
         "Erste Zeile\nZweite Zeile"},
        {"blank around lines", "  Titel  " + CR + "\tText  ", "Titel", "Text"},
        {"empty lines inside the body stay", "Titel" + CR + "A" + CR + CR + "B", "Titel", "A\n\nB"},
        {"empty first line: no heading", CR + "A" + CR + "B", "", "A\nB"},
        {"long body", "Kalibrierung" + CR + longLine, "Kalibrierung", longLine.trimmed()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wndMyMsgBox box(c.message, "Kalibrierung", QImage());
        EXPECT_EQ(box.headingText(), c.heading);
        EXPECT_EQ(box.bodyText(), c.body);
        const int hH = c.heading.isEmpty() ? 0 : measured(c.heading, 10);
        EXPECT_EQ(box.headingHeight(), hH);
        // For example, with a 12-pixel heading and no body, T = 27. The box is then 72 high, the
        // message area is 18 high, and Ok spans y 41 to 64, which is 7 pixels above the bottom
        // edge.
        const int T = c.body.isEmpty() ? hH + 15 : hH + measured(c.body, 9) + 27;
        EXPECT_EQ(box.width(), 370);
        EXPECT_EQ(box.height(), T + 45);
        EXPECT_EQ(box.cvMessage->geometry(), QRect(49, 7, 314, T - 9));
        EXPECT_EQ(box.btnOk->geometry(), QRect(260, T + 14, 103, 24));
        EXPECT_EQ(box.btnOk->geometry().right() + 1, box.width() - 7);
        EXPECT_EQ(box.btnOk->geometry().bottom() + 1, box.height() - 7);
        EXPECT_EQ(box.cvIcon->geometry(), QRect(7, 12, 36, 36));
        // This button sits above the top edge, out of sight, yet it is the dialog's default
        // button.
        EXPECT_EQ(box.btnDefault->geometry(), QRect(170, -57, 31, 26));
        EXPECT_TRUE(box.btnDefault->isDefault());
        EXPECT_EQ(box.btnOk->Caption, "Ok");
        EXPECT_TRUE(box.btnOk->Default);
        EXPECT_EQ(box.windowTitle(), QString("Zelvo digital • Kalibrierung"));
    }
    wndMyMsgBox longOne("Titel" + CR + longLine + CR + longLine, "x", QImage());
    // Two wrapped long lines make the box taller than 155.
    EXPECT_GT(longOne.height(), 155);
}

TEST(MyMsgBoxTest, TitleAndIcon)
{
    LaidOut laidOut;
    // A numeric type with no title string gives the title "Anzeige". A given title string replaces
    // it.
    wndMyMsgBox plain("Hallo", 0);
    EXPECT_EQ(plain.windowTitle(), QString("Zelvo digital • Anzeige"));
    EXPECT_EQ(plain.messageType(), 0);
    wndMyMsgBox titled("Hallo", "RGB Einstellungen", 2);
    EXPECT_EQ(titled.windowTitle(), QString("Zelvo digital • RGB Einstellungen"));

    // A 72 by 72 picture, opaque red with a transparent right half, fills the area.
    QImage pic = NewPicture(72, 72);
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 36; ++x)
            pic.setPixel(x, y, qRgba(255, 0, 0, 255));
    wndMyMsgBox withIcon("Hallo", "Bild", pic);
    // A box built with a picture reports message type -1.
    EXPECT_EQ(withIcon.messageType(), -1);
    withIcon.BuildIcon();
    const QImage icon = withIcon.icon();
    ASSERT_EQ(icon.size(), QSize(36, 36));
    EXPECT_EQ(qAlpha(icon.pixel(2, 18)), 255);
    EXPECT_EQ(qRed(icon.pixel(2, 18)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(33, 18)), 0);
}

TEST(MyMsgBoxTest, ReturnAndEnterCloseEscapeAndOtherKeysDoNot)
{
    struct Case {
        Qt::Key key;
        bool closes;
    };
    const Case cases[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true}, {Qt::Key_Escape, false},
                          {Qt::Key_A, false}, {Qt::Key_Space, false}};
    for (const Case& c : cases) {
        int actions = -1;
        bool visibleAfterKey = true;
        // The timer fires inside the modal loop that the constructor on the line below enters.
        // Every case ends with Ok pushed, so actions is 1 whether the key closed the box or the
        // push did.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<wndMyMsgBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            actions = 0;
            QObject::connect(box->btnOk, &GUIButton::Action, [&actions] { ++actions; });
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            // The key goes where the keyboard focus is, as a user's would.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(target, c.key);
            visibleAfterKey = box->isVisible();
            if (box->isVisible())
                box->btnOk->Push(); // "Ok" ends every case
        });
        wndMyMsgBox box("Titel\rText", "Test", 0);
        // Only Return and Enter close the box. Escape, letters and space leave it open.
        EXPECT_EQ(visibleAfterKey, !c.closes) << c.key;
        EXPECT_EQ(actions, 1) << c.key;
        EXPECT_FALSE(box.isVisible());
    }
}

} // namespace

namespace {

TEST(MyMsgBoxTest, PaintsTheHeadingLightGreyAndTheBodyWhiteOnBlack)
{
    LaidOut laidOut;
    wndMyMsgBox box("HHHHHHHH\rBBBBBBBB", "x", 0);
    const QImage img = box.grab().toImage();
    // The brightest grey in an area (text is antialiased: small glyphs have
    // few fully covered pixels).
    auto brightest = [&img](QRect area) {
        int best = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                best = std::max(best, qGreen(img.pixel(x, y)));
        return best;
    };
    const int hH = box.headingHeight();
    // The heading's first baseline is at 16 in the message area (49, 7), the
    // body's at hH + 23.
    const int heading = brightest(QRect(49 + 4, 7 + 4, 120, 13));
    const int body = brightest(QRect(49 + 4, 7 + hH + 23 - 9, 120, 10));
    EXPECT_GT(heading, 0xC0);
    // The heading's brightest pixel stays between 0xC0 and 0xE5, light grey but never white, while
    // the body goes past 0xC0.
    EXPECT_LE(heading, 0xE5); // light grey, never white
    EXPECT_GT(body, 0xC0);
    // The band from just below the heading down to the body's top must be entirely black.
    EXPECT_EQ(brightest(QRect(49 + 4, 7 + 18, 120, hH + 23 - 9 - 18)), 0); // nothing between them
    // Pixels near the bottom left and the top edge show the black background.
    EXPECT_EQ(img.pixel(2, box.height() - 3) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(img.pixel(300, 2) & 0xFFFFFF, 0x000000u);
}

} // namespace
