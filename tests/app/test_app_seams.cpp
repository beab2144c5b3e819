// Platform::reset() puts back the test stand-ins of every layer, not only
// those declared in Platform.
#include "app_fixture.h"
#include "data/DezideVezaSet.h"
#include "data/Fan.h"

#include <QWidget>

TEST_F(AppShellFixture, PlatformResetRemovesTheFakesOfEveryLayer)
{
    int dialogs = 0;
    QStringList fanMessages;
    DezideVezaSet::saveDialog.set([&dialogs](const DezideVezaSet::FileDialogRequest&) {
        ++dialogs;
        return QString();
    });
    Fan::setMessageHandler([&fanMessages](const QString& m) { fanMessages << m; });
    const QByteArray oneBadStrip("\x03\x00\x0f\x27", 4); // index 3, end of strip; no colours to point at

    // Installed, every fake hears its call.
    QWidget window;
    WindowExtensions::setAlpha(&window, 0.5f);
    DezideVezaSet unsaved;
    EXPECT_FALSE(unsaved.Save());
    Fan fan;
    fan.ReadFanBytes(oneBadStrip);
    App()->Quit(3);
    ASSERT_EQ(alphas.size(), 1);
    ASSERT_EQ(dialogs, 1);
    ASSERT_EQ(fanMessages.size(), 1);
    ASSERT_EQ(exits, QList<int>{3});

    Platform::reset();
    App()->resetForTests();
    WindowExtensions::setAlpha(&window, 0.25f);
    EXPECT_FALSE(unsaved.Save()); // no dialog installed: counts as cancelled
    fan.ReadFanBytes(oneBadStrip); // logged instead
    App()->Quit(4);                // the real exit, which does nothing outside the event loop
    EXPECT_EQ(alphas.size(), 1);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(fanMessages.size(), 1);
    EXPECT_EQ(exits, QList<int>{3});
    App()->resetForTests();
}
