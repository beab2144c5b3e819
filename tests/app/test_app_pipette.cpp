// The pipette joins the program: the palette's way of opening it, and its
// hand-over reaching the colour input panel of another tool window.
#include "app/ToolRegistry.h"
#include "controls/pipette/KeyState.h"
#include "controls/platform/Platform.h"
#include "tools/pipette/PipetteHandOver.h"
#include "tools/pipette/wndPipette.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Stands in for a tool window's colour input panel, reached by its name.
class FakePanel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QList<QList<double>> received;
public slots:
    void SetUserColor(const QString& space, double first, double second, double third, double fourth)
    {
        if (space == "RGB")
            received << QList<double>{first, second, third, fourth};
    }
};

class PipetteInProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::setScreenSampler([](const QRect& area) {
            QImage img(area.size(), QImage::Format_RGB32);
            img.fill(Qt::white);
            return img;
        });
        KeyState::setSource([](KeyState::Key) { return false; });
        ToolRegistry::clear();
        ToolRegistry::installTools();
    }
    void TearDown() override
    {
        ToolRegistry::clear();
        PipetteHandOver::setReceiver(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Platform::ScopedFakes fakes;
};

TEST_F(PipetteInProgram, ThePaletteOpensTheWindow)
{
    QPointer<QWidget> w = ToolRegistry::open(ToolRegistry::Tool::Pipette);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Farbpipette");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ToolRegistry::open(ToolRegistry::Tool::Pipette), w.data());
    w->close();
}

TEST_F(PipetteInProgram, HandOverReachesThePanelOfTheTargetWindow)
{
    // Without the target tools nothing happens.
    PipetteHandOver::send(PipetteHandOver::Target::Next, 1, 2, 3);

    QWidget next, harmonies;
    auto* nextPanel = new FakePanel(&next);
    nextPanel->setObjectName("inputColor");
    auto* harmoniesPanel = new FakePanel(&harmonies);
    harmoniesPanel->setObjectName("inputColor");
    ToolRegistry::setWindow(ToolRegistry::Tool::Next, [&] { return &next; });
    ToolRegistry::setWindow(ToolRegistry::Tool::Harmonies, [&] { return &harmonies; });

    PipetteHandOver::send(PipetteHandOver::Target::Next, 10, 20, 30);
    ASSERT_EQ(nextPanel->received.size(), 1);
    EXPECT_EQ(nextPanel->received[0], (QList<double>{10, 20, 30, 0}));
    EXPECT_TRUE(next.isVisible());

    // An open harmonies window takes the colour where it stands; a closed one is shown.
    PipetteHandOver::send(PipetteHandOver::Target::Harmonies, 4, 5, 6);
    ASSERT_EQ(harmoniesPanel->received.size(), 1);
    EXPECT_EQ(harmoniesPanel->received[0], (QList<double>{4, 5, 6, 0}));
    EXPECT_TRUE(harmonies.isVisible());
}

} // namespace

#include "test_app_pipette.moc"
