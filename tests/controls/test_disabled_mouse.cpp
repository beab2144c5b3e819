// A disabled button or label still hears the pointer: Qt would drop its mouse
// events, so the controls take them in themselves.
#include "controls/buttons/ActionLabel.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/roundButton.h"
#include "control_events.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace ctltest;

TEST(DisabledMouseHearing, DisabledButtonStillReportsMoves)
{
    GUIButton b;
    b.resize(60, 30);
    b.setEnabled(false);
    QSignalSpy moves(&b, &GUIButton::MouseMove);
    hover(&b, QPoint(10, 10));
    hover(&b, QPoint(12, 10));
    EXPECT_EQ(moves.count(), 2);
}

TEST(DisabledMouseHearing, ReleaseAfterDisablingEndsThePress)
{
    // Pressed while enabled, disabled, then released: the release is still
    // seen, so once enabled again a drag without a press leaves the face up.
    roundButton r;
    r.resize(20, 20);
    r.open();
    QSignalSpy actions(&r, &roundButton::Action);
    press(&r, QPoint(10, 10));
    r.Disable();
    release(&r, QPoint(10, 10));
    r.Enable();
    drag(&r, QPoint(10, 10));
    EXPECT_EQ(r.State(), 0);
    EXPECT_EQ(actions.count(), 0);

    ActionLabel l(QStringLiteral("Link"));
    l.setEnabled(false);
    QSignalSpy labelActions(&l, &ActionLabel::Action);
    press(&l, QPoint(5, 5));
    EXPECT_EQ(labelActions.count(), 0);
}
