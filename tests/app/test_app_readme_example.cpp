// The example window of src/tools/README.md, built from the README's own
// code blocks: it opens through its accessor with its title, takes its menu
// bar over, and its bound items work.
#include "common/TestOverrides.h"
#include "controls/platform/Platform.h"
#include "tools/sample/mnuSample.h"
#include "tools/sample/wndSample.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

TEST(ReadmeExample, TheSampleWindowOpensWithItsBarAndItsItemsWork)
{
    Platform::ScopedFakes fakes;
    QPointer<class wndSample> w = wndSample();
    ASSERT_TRUE(w);
    EXPECT_EQ(wndSample(), w.data()) << "one window while it is open";
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Muster"));
    EXPECT_EQ(w->lblName->text(), QStringLiteral("Ocker")) << "opened by the accessor";
    EXPECT_EQ(w->menuBar(), mnuSample());
    showToolWindow(w);
    EXPECT_TRUE(w->isVisible());

    mnuSample()->findItem(QStringLiteral("SampleCloseMenu"))->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    QPointer<class wndSample> again = wndSample();
    EXPECT_EQ(again->menuBar(), mnuSample()) << "the next window takes the bar over";
    delete again.data();
}

} // namespace
