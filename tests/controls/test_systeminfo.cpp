/*
 * Tests the system info window: picking the German section out of a description, the single
 * window's title, plain text and cropped picture, and its closing by keys and the OK button. A
 * closed window is destroyed only when pending deferred deletions run, so each test flushes them
 * before checking that a QPointer has gone null. wndSystemInfo() hands out one shared instance and
 * a fresh one after the old one is gone; existingSystemInfo() reports whether one exists.
 */
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/wndSystemInfo.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void discardClosed()
{
    // Runs the pending deferred deletions now, so a closed window is really destroyed before the
    // following checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(wndSystemInfoText, GermanSectionOnly)
{
    struct Case {
        const char* description;
        const char* shown;
    };
    // The section runs from the first [German] marker up to the next marker and is trimmed;
    // without a marker the whole text is kept, trimmed, and a marker at the very end leaves
    // nothing.
    const Case cases[] = {
        {"[German]\rDeutscher Text\r[English]\rEnglish text", "Deutscher Text"},
        {"[German]\r\n  Nur Deutsch \r\n", "Nur Deutsch"},
        {"[English]\rEnglish first\r[German]\rDann Deutsch", "Dann Deutsch"},
        {"[German]\rEins\r[German]\rZwei", "Eins"},
        {"Vorwort [German]", ""},
        {"  Ohne Marke\r[English]\rtext  ", "Ohne Marke\r[English]\rtext"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(wndSystemInfo::germanSection(QString::fromUtf8(c.description)), QString::fromUtf8(c.shown));
    }
}

TEST(wndSystemInfoWindow, InitSetsTitleTextAndUnscaledPicture)
{
    // The class keyword is needed because the function wndSystemInfo hides the class name.
    class wndSystemInfo* w = wndSystemInfo();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(wndSystemInfo(), w); // one instance
    EXPECT_EQ(w->size(), QSize(439, 219));
    EXPECT_EQ(w->windowTitle(), "Info");

    // Columns 0..127 are blue and the rest red, so the 128 by 128 canvas stays all blue only if
    // the picture is cut off rather than scaled.
    QImage pic(300, 200, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 255));
    for (int y = 0; y < 200; ++y)
        for (int x = 128; x < 300; ++x)
            pic.setPixel(x, y, qRgb(255, 0, 0));
    w->Init(QString::fromUtf8("[German]\rEin <b>Text</b>"), pic, QString::fromUtf8("Zelvo Erdtöne"));
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Zelvo Erdtöne • Info"));
    EXPECT_EQ(w->efInfo->toPlainText(), "Ein <b>Text</b>"); // plain text, never markup
    w->Show();
    const QImage canvas = w->cvSPIC->grab().toImage();
    ASSERT_EQ(canvas.size(), QSize(128, 128));
    EXPECT_EQ(canvas.pixel(127, 127) & 0xFFFFFF, 0x0000FFu); // cut off, not scaled
    EXPECT_EQ(canvas.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);

    // An empty QImage leaves no picture stored.
    w->Init("x", QImage(), "Leer"); // no picture: nothing is drawn
    EXPECT_TRUE(w->myPic.isNull());
    w->close();
    discardClosed();
}

TEST(wndSystemInfoWindow, OkReturnEnterAndEscapeCloseAndDiscard)
{
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape};
    // Each key is tried on a new window, which must be gone with no instance left afterwards.
    for (Qt::Key k : keys) {
        QPointer<class wndSystemInfo> w = wndSystemInfo();
        w->Init("[German]Text", QImage(), "System");
        w->Show();
        QTest::keyClick(w, k);
        discardClosed();
        EXPECT_TRUE(w.isNull()) << k;
        EXPECT_EQ(existingSystemInfo(), nullptr);
    }
    QPointer<class wndSystemInfo> w = wndSystemInfo();
    w->Show();
    w->GUIOk->Push();
    discardClosed();
    EXPECT_TRUE(w.isNull());
    EXPECT_NE(wndSystemInfo(), nullptr); // a fresh one on the next request
    existingSystemInfo()->close();
    discardClosed();
}


// The keys go where the keyboard focus is, as a user's would: Tab walks the
// window's tab order, and no stop on the way may be the hidden default button,
// which would answer the space bar and close the window.
TEST(wndSystemInfoWindow, TabOrderNeverReachesTheHiddenButtonSoSpaceKeepsItOpen)
{
    QPointer<class wndSystemInfo> w = wndSystemInfo();
    w->Init("[German]Text", QImage(), "System");
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Keys go to the window itself when no widget holds the focus.
    auto focused = [&w]() -> QWidget* {
        QWidget* f = QApplication::focusWidget();
        return f ? f : w.data();
    };
    // Stops early if a key closed the window, so the loop never uses a null window.
    for (int i = 0; i < 4 && w; ++i) {
        EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(w->btnOKCancel)) << "after " << i << " tabs";
        QTest::keyClick(focused(), Qt::Key_Space);
        discardClosed();
        ASSERT_FALSE(w.isNull()) << "space closed the window after " << i << " tabs";
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    // Return still closes it from wherever the focus is.
    QTest::keyClick(focused(), Qt::Key_Return);
    discardClosed();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(existingSystemInfo(), nullptr);
}

} // namespace
