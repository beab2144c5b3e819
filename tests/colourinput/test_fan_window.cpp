// The fan window: initialising, paging with the modifier keys, the page and
// colour lines, selecting the clicked colour in the owner's list, the close
// box, and docking at the owner.
#include "colourinput/wndFan.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/Platform.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/buttons/roundButton.h"
#include "engine/NumberFormat.h"
#include "fan_fixture.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>

namespace {

using fantest::chipPoint;

// A colour system of strips * 7 colours on disk with its fan file (chip c of
// strip s is colour 7 * s + c); colours 0 to 2 carry chosen texts.
class FanWindow : public ::testing::Test {
protected:
    FanWindow() : home(dir.path())
    {
        Platform::setCursorPos([this] { return fan->sysFan->mapToGlobal(mouse); });
        Platform::setMouseButtons([this] { return buttons; });
        Platform::setKeyboardModifiers([this] { return modifiers; });
        NumberFormat::setDisplayLocale(QLocale::c());
    }
    ~FanWindow() override
    {
        delete fan.data();
        NumberFormat::setDisplayLocale(QLocale());
        AppRelated::AppQuitting = false;
    }

    void writeSystem(const QString& name, int strips, std::vector<int> extra = {})
    {
        colours = fantest::makeSystem(strips * 7);
        colours[0].YString.clear();
        colours[0].ZelvoString.clear();
        colours[1].ZelvoString.clear();
        colours[1].YString = QStringLiteral("12,5");
        colours[2].YString.clear();
        colours[2].ZelvoString = QStringLiteral("Zelvo 77");
        std::vector<int> values;
        for (int s = 0; s < strips; ++s) {
            for (int c = 0; c < 7; ++c)
                values.push_back(7 * s + c);
            if (s == 0)
                values.insert(values.end(), extra.begin(), extra.end());
            values.push_back(9999);
        }
        const QString fans = dir.path() + QStringLiteral("/Color Systems/Fans");
        QDir().mkpath(fans);
        QFile f(fans + QLatin1Char('/') + name + QStringLiteral(".fan"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fantest::fanBytes(values));
    }
    void open(const QString& name, int strips, std::vector<int> extra = {})
    {
        writeSystem(name, strips, std::move(extra));
        if (!fan)
            fan = new wndFan();
        fan->Init(name, colours, 40, 60);
    }
    // The systems "Eins" (14 strips, returned) and "Zwei" (20 strips, left in
    // colours), and a shown owner window that its close deletes, with its link.
    std::vector<EasyColor> writeEinsAndZwei()
    {
        writeSystem(QStringLiteral("Eins"), 14);
        const std::vector<EasyColor> one = colours;
        writeSystem(QStringLiteral("Zwei"), 20);
        return one;
    }
    static QWidget* shownOwner(const QRect& geometry)
    {
        auto* owner = new QWidget;
        owner->setAttribute(Qt::WA_DeleteOnClose);
        owner->setGeometry(geometry);
        owner->show();
        return owner;
    }
    int chips() const
    {
        const auto& r = fan->theFan->Ranges;
        return r.empty() ? 6 : r[size_t(fan->theFan->crtRange)].Count;
    }
    // Points at chip `chip` of petal 0 (on top at rest) and ticks.
    void point(int chip, int petal = 0, int ticks = 1)
    {
        mouse = chipPoint(petal, std::min(fan->sysFan->petal(petal)->fCurrent, 3), chip, chips());
        for (int i = 0; i < ticks; ++i)
            fan->sysFan->CheckMouse();
    }
    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(fan->sysFan, &e);
    }
    void click(roundButton* b) { QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); }
    std::array<bool, 4> enabled() const
    {
        return {fan->btnFirst->isEnabled(), fan->btnPrevious->isEnabled(), fan->btnNext->isEnabled(),
                fan->btnEnd->isEnabled()};
    }

    Platform::ScopedFakes fakes;
    QTemporaryDir dir;
    HomeOverride home;
    std::vector<EasyColor> colours;
    QPointer<wndFan> fan;
    QPoint mouse{-1, -1};
    Qt::MouseButtons buttons = Qt::NoButton;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST_F(FanWindow, InitTitlesPlacesAndStartsAtTheFirstStrip)
{
    fan = new wndFan();
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Fan"));
    EXPECT_EQ(fan->size(), QSize(320, 305));
    EXPECT_TRUE(fan->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    open(QStringLiteral("Muster Eins"), 30);
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Muster Eins Farbfächer"));
    EXPECT_EQ(fan->pos(), QPoint(40, 60));
    EXPECT_EQ(fan->sysName, QStringLiteral("Muster Eins"));
    EXPECT_EQ(fan->theFan->Count, 29);
    EXPECT_EQ(fan->crtPetal, -1);
    EXPECT_EQ(enabled(), (std::array<bool, 4>{true, true, false, false}));
    // No info picture for this system: the default one.
    EXPECT_EQ(fan->infoPicture.cacheKey(), AppPictures::get(QStringLiteral("fanb")).cacheKey());
    EXPECT_EQ(fan->btnNext->upMask.cacheKey(), AppPictures::get(QStringLiteral("xright")).cacheKey());

    click(fan->btnFirst);
    EXPECT_EQ(fan->theFan->crtRange, 18);
    point(2);
    EXPECT_EQ(fan->lblPosition->text(), QStringLiteral("Seite 19/30"));

    // Another system: re-titled, moved, at its first strip, lines cleared, its info picture.
    const QString info = dir.path() + QStringLiteral("/Color Systems/Info");
    QDir().mkpath(info);
    QImage pic(50, 30, QImage::Format_RGB32);
    pic.fill(QColor(10, 200, 30));
    ASSERT_TRUE(pic.save(info + QStringLiteral("/Muster Zwei.jpg"), "JPG"));
    writeSystem(QStringLiteral("Muster Zwei"), 14);
    fan->Init(QStringLiteral("Muster Zwei"), colours, 90, 20);
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Muster Zwei Farbfächer"));
    EXPECT_EQ(fan->pos(), QPoint(90, 20));
    EXPECT_EQ(fan->theFan->crtRange, 0);
    EXPECT_TRUE(fan->lblPosition->text().isEmpty());
    EXPECT_TRUE(fan->lblColorName->text().isEmpty());
    EXPECT_EQ(fan->infoPicture.size(), QSize(50, 30));
    EXPECT_EQ(enabled(), (std::array<bool, 4>{true, true, false, false}));
}

TEST_F(FanWindow, PagingWithTheModifierKeys)
{
    open(QStringLiteral("Muster"), 30);
    struct Step {
        roundButton* wndFan::*button;
        Qt::KeyboardModifiers keys;
        int from;
        int to;
    };
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::AltModifier;
    const Step steps[] = {
        {&wndFan::btnPrevious, Qt::NoModifier, 0, 1},  {&wndFan::btnPrevious, Qt::AltModifier, 1, 6},
        {&wndFan::btnPrevious, Qt::ShiftModifier, 6, 16}, {&wndFan::btnPrevious, both, 15, 18},
        {&wndFan::btnNext, Qt::ShiftModifier, 3, 0},      {&wndFan::btnNext, Qt::AltModifier, 12, 7},
        {&wndFan::btnNext, both, 18, 0},                  {&wndFan::btnNext, Qt::NoModifier, 9, 8},
        {&wndFan::btnEnd, both, 9, 0},                    {&wndFan::btnFirst, Qt::NoModifier, 2, 18},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.from << " -> " << s.to);
        fan->theFan->ShiftFirst();
        fan->theFan->ShiftRight(s.from);
        fan->EnableFanBrowsers();
        point(3, 4, 3); // a line shown before the page changes
        ASSERT_FALSE(fan->lblPosition->text().isEmpty());
        modifiers = s.keys;
        click(fan->*s.button);
        modifiers = Qt::NoModifier;
        EXPECT_EQ(fan->theFan->crtRange, s.to);
        EXPECT_TRUE(fan->lblPosition->text().isEmpty());
        EXPECT_TRUE(fan->lblColorName->text().isEmpty());
        EXPECT_EQ(fan->btnNext->isEnabled(), s.to != 0);
        EXPECT_EQ(fan->btnFirst->isEnabled(), s.to != 18);
        // The fan shows strips to .. to + 11.
        EXPECT_EQ(fan->sysFan->fanPicture().pixel(chipPoint(0, 3, 6, 6)) & 0xFFFFFFu,
                  fan->theFan->Ranges[size_t(s.to)].Colors[6].rgb() & 0xFFFFFFu);
    }
}

// Twelve strips or fewer: nothing to browse; the page line counts what there is.
TEST_F(FanWindow, SmallFansDisableTheBrowsers)
{
    for (int strips : {12, 4}) {
        SCOPED_TRACE(strips);
        open(QStringLiteral("Klein %1").arg(strips), strips);
        EXPECT_EQ(enabled(), (std::array<bool, 4>{false, false, false, false}));
        fan->btnFirst->Push(); // even if reached: the last start is 0
        fan->btnPrevious->Push();
        EXPECT_EQ(fan->theFan->crtRange, 0);
        EXPECT_EQ(fan->sysFan->visibleStrips(), strips);
        point(fantest::visibleChip(*fan->sysFan, strips - 1, 3, 6), strips - 1, 3);
        EXPECT_EQ(fan->lblPosition->text(), QStringLiteral("Seite %1/%1").arg(strips));
    }
    // A system whose fan file is missing: an empty fan, nothing drawn, nothing hit.
    fan->Init(QStringLiteral("Ohne Fächer"), colours, 0, 0);
    EXPECT_EQ(fan->sysFan->visibleStrips(), 0);
    EXPECT_EQ(enabled(), (std::array<bool, 4>{false, false, false, false}));
    point(1, 0, 2);
    EXPECT_EQ(fan->crtPetal, -1);
}

TEST_F(FanWindow, ColourLine)
{
    open(QStringLiteral("Muster"), 14);
    struct Case {
        int chip;
        QString line;
    };
    const QString n1 = colours[1].Name, n2 = colours[2].Name, n3 = colours[3].Name;
    const Case cases[] = {
        {0, colours[0].Name},
        {1, n1 + QStringLiteral("  Zelvo  —  HBW: 12.5")},
        {2, n2 + QStringLiteral("  Zelvo 77  HBW: —")},
        {3, n3 + QStringLiteral("  ") + colours[3].ZelvoString + QStringLiteral("  HBW: ") +
                colours[3].YString.replace(QLatin1Char(','), QLatin1Char('.'))},
    };
    for (const Case& c : cases) {
        point(c.chip);
        EXPECT_EQ(fan->lblColorName->text(), c.line) << c.chip;
        EXPECT_EQ(fan->lblPosition->text(), QStringLiteral("Seite 1/14"));
    }
    // The locale's decimal mark; the line is built again only for a new colour.
    NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
    point(1);
    EXPECT_EQ(fan->lblColorName->text(), n1 + QStringLiteral("  Zelvo  —  HBW: 12,5"));
    fan->lblColorName->setText(QStringLiteral("x"));
    point(1);
    EXPECT_EQ(fan->lblColorName->text(), QStringLiteral("x"));
    leave();
    EXPECT_TRUE(fan->lblColorName->text().isEmpty());
    EXPECT_TRUE(fan->lblPosition->text().isEmpty());
    point(1); // described again after leaving
    EXPECT_EQ(fan->lblColorName->text(), n1 + QStringLiteral("  Zelvo  —  HBW: 12,5"));
}

TEST_F(FanWindow, ClicksSelectEachNewColourOnceInTheOwnersLists)
{
    open(QStringLiteral("Muster"), 14);
    RegisteredListBox own, panelList;
    for (RegisteredListBox* l : {&own, &panelList}) {
        l->setColumnCount(1);
        l->setRowCount(int(colours.size()));
    }
    fan->Receiver = &own;
    QSignalSpy changes(&own, &RegisteredListBox::Change);
    buttons = Qt::LeftButton;
    point(0, 0, 3); // index 0 on the first click
    EXPECT_EQ(own.ListIndex(), 0);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(panelList.ListIndex(), -1);
    point(2, 0, 2); // dragging on with the button held
    EXPECT_EQ(own.ListIndex(), 2);
    EXPECT_EQ(changes.size(), 2);
    buttons = Qt::NoButton;
    point(2);
    own.setListIndex(5);
    buttons = Qt::LeftButton;
    point(2); // a second click on the same colour selects nothing new
    EXPECT_EQ(own.ListIndex(), 5);
    leave();
    point(2, 0, 1); // after leaving, the same colour again
    EXPECT_EQ(own.ListIndex(), 2);
}

// A gap, and an index beyond the colours (shown as a gap), change neither
// line nor selection; a list deleted meanwhile is left alone.
TEST_F(FanWindow, GapsAndVanishedListsDoNothing)
{
    Fan::setMessageHandler([](const QString&) {});
    open(QStringLiteral("Lücken"), 14, {-1, 100000 % 30000});
    Fan::setMessageHandler({});
    auto* list = new RegisteredListBox;
    list->setColumnCount(1);
    list->setRowCount(int(colours.size()));
    fan->Receiver = list;
    point(1);
    const QString line = fan->lblColorName->text();
    ASSERT_FALSE(line.isEmpty());
    buttons = Qt::LeftButton;
    point(1, 0, 1);
    ASSERT_EQ(list->ListIndex(), 1);
    for (int chip : {7, 8}) {
        point(chip, 0, 1);
        EXPECT_EQ(list->ListIndex(), 1);
        EXPECT_EQ(fan->crtSysIndex, 1);
        EXPECT_EQ(fan->crtColor, -1);
    }
    buttons = Qt::NoButton;
    point(8);
    EXPECT_EQ(fan->lblColorName->text(), line);
    delete list;
    buttons = Qt::LeftButton;
    point(3, 0, 1);
    EXPECT_EQ(fan->crtSysIndex, 3);
}

TEST_F(FanWindow, CloseBox)
{
    open(QStringLiteral("Muster"), 14);
    GUIButton toggle;
    toggle.Toggles = true;
    QObject::connect(&toggle, &GUIButton::ToggleUnpress, fan, [this] { fan->hide(); }); // the owner's handling
    fan->actionButton = &toggle;
    QSignalSpy released(fan.data(), &wndFan::Released);
    fan->show();
    toggle.Press(false);
    ASSERT_TRUE(toggle.IsPressed());
    EXPECT_FALSE(fan->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(fan);
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(toggle.IsPressed());
    EXPECT_EQ(released.size(), 1);

    // A toggle that is not pressed: the window still goes away.
    fan->show();
    EXPECT_FALSE(fan->close());
    EXPECT_FALSE(fan->isVisible());
    ASSERT_TRUE(fan);

    // While the program quits, the close box closes for good.
    fan->show();
    AppRelated::AppQuitting = true;
    EXPECT_TRUE(fan->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fan);
}

TEST_F(FanWindow, WithoutToggleTheCloseBoxCloses)
{
    open(QStringLiteral("Muster"), 14);
    fan->show();
    EXPECT_TRUE(fan->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fan);
}

TEST(FanDocking, Placement)
{
    const QRect owner(500, 100, 400, 600);
    EXPECT_EQ(FanPlacement(owner, QSize(320, 305), FanDock::Bottom), QPoint(180, 395));
    EXPECT_EQ(FanPlacement(owner, QSize(320, 305), FanDock::Centre), QPoint(180, 247));
    EXPECT_EQ(FanPlacement(QRect(0, 0, 300, 200), QSize(320, 305), FanDock::Centre), QPoint(-320, -52));
}

// The owner's side: show, the same system only moves, another re-initialises,
// the owner moving re-docks, the owner closing closes the fan window.
TEST_F(FanWindow, LinkFollowsItsOwner)
{
    const std::vector<EasyColor> one = writeEinsAndZwei();
    QWidget* owner = shownOwner(QRect(600, 100, 300, 500));
    auto& link = *new FanLink(owner, FanDock::Bottom); // deleted with its owner
    RegisteredListBox list;
    GUIButton toggle;
    link.Show(QStringLiteral("Eins"), one, &list, &toggle);
    fan = link.myFan();
    ASSERT_TRUE(fan);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_EQ(fan->Receiver, &list);
    EXPECT_EQ(fan->actionButton, &toggle);
    EXPECT_EQ(fan->frameGeometry().topLeft(), link.placement());
    EXPECT_EQ(fan->frameGeometry().right() + 1, owner->frameGeometry().left());
    EXPECT_EQ(fan->frameGeometry().bottom(), owner->frameGeometry().bottom());
    link.Hide();
    EXPECT_FALSE(fan->isVisible());
    owner->move(700, 150);
    link.Show(QStringLiteral("Eins"), one, &list, &toggle);
    EXPECT_EQ(link.myFan(), fan.data());
    EXPECT_EQ(fan->frameGeometry().right() + 1, owner->frameGeometry().left());
    link.SystemChanged(QStringLiteral("Zwei"), colours);
    EXPECT_EQ(fan->sysName, QStringLiteral("Zwei"));
    EXPECT_EQ(fan->theFan->Count, 19);
    owner->move(650, 120);
    EXPECT_EQ(fan->frameGeometry().right() + 1, owner->frameGeometry().left());
    EXPECT_TRUE(link.isOwnFan(fan));

    owner->close(); // deletes the link too
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(fan);
}

// Opening, a change of system, hiding and showing again and showing another
// system all put the window's frame in one place beside the unmoved owner.
TEST_F(FanWindow, EveryWayOfShowingGivesOnePlace)
{
    const std::vector<EasyColor> one = writeEinsAndZwei();
    QWidget* owner = shownOwner(QRect(640, 180, 300, 500));
    auto& link = *new FanLink(owner, FanDock::Centre);
    RegisteredListBox list;
    GUIButton toggle;

    link.Show(QStringLiteral("Eins"), one, &list, &toggle);
    fan = link.myFan();
    ASSERT_TRUE(fan);
    const QRect frame = fan->frameGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // The frame, not the inside, docks: the two differ where the window has a frame.
    EXPECT_EQ(frame.topLeft(), FanPlacement(ownerFrame, frame.size(), FanDock::Centre));
    EXPECT_EQ(frame.right() + 1, ownerFrame.left());
    EXPECT_LE(std::abs((frame.top() - ownerFrame.top()) - (ownerFrame.bottom() - frame.bottom())), 1) << "centred";

    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"system changed", [&] { link.SystemChanged(QStringLiteral("Zwei"), colours); }},
        {"hidden and shown", [&] {
             link.Hide();
             link.Show(QStringLiteral("Zwei"), colours, &list, &toggle);
         }},
        {"shown with another system", [&] {
             link.Hide();
             link.Show(QStringLiteral("Eins"), one, &list, &toggle);
         }},
        {"shown again", [&] { link.Show(QStringLiteral("Eins"), one, &list, &toggle); }},
    };
    for (const auto& step : steps) {
        step.run();
        EXPECT_TRUE(fan->isVisible()) << step.step;
        EXPECT_EQ(fan->frameGeometry(), frame) << step.step;
        EXPECT_EQ(owner->frameGeometry(), ownerFrame) << step.step;
    }
    owner->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
