// The panel's colour state and its value fields: the first opening, typing in
// each group, the fields' bounds, SetUserColor, the captions, the layout at
// the owners' heights and the keyboard order.
#include "panel_fixture.h"

#include "colourinput/ColorInputLayout.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/colorSampleCanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <cmath>
#include <lcms2.h>

using namespace paneltest;

namespace {

class PanelValues : public ::testing::Test {
protected:
    PanelEnvironment env;
};

// A whole number as every text of the program shows it: rounded.
QString whole(double v)
{
    return shown(std::round(v), "###");
}

// The texts every group must show for the panel's colour.
void expectGroupsShow(const Host& h, const CompleteColor& c, int skip = -1)
{
    if (skip != 0) {
        EXPECT_EQ(h.texts(0), (QStringList{whole(c.Red), whole(c.Green), whole(c.Blue)}));
    }
    if (skip != 1) {
        EXPECT_EQ(h.texts(1), (QStringList{whole(c.H), whole(c.L()), whole(std::min(c.C, 135.0))})); // chroma field ends at 135
    }
    if (skip != 2) {
        EXPECT_EQ(h.texts(2), (QStringList{shown(c.L(), "-###.00"), shown(c.a, "-###.00"), shown(c.b, "-###.00")}));
    }
}

void typeInto(DoubleEditField* f, const QString& text)
{
    f->setFocus(Qt::MouseFocusReason);
    f->selectAll();
    QTest::keyClicks(f, text);
}

} // namespace

TEST_F(PanelValues, OpensOnceWithTheStartColourAfterTheOwnerConnected)
{
    Host h;
    EXPECT_EQ(h.takeLog(), "");
    // The value fields show white until the panel opens.
    EXPECT_EQ(h.texts(0), (QStringList{"255", "255", "255"}));
    h.panel->open(); // an owner that opens it before the first show
    EXPECT_EQ(h.takeLog(), "ColorChanged()");
    h.showActive();
    h.settle();
    EXPECT_EQ(h.takeLog(), ""); // neither the show nor the fields' delayed reports raise anything

    const CompleteColor& c = h.panel->theColor();
    EXPECT_EQ(h.colourArg, &c); // the panel's own object, not a copy
    EXPECT_EQ(h.labelAtEvent, "");
    EXPECT_EQ(c.ColorLabel, "");
    EXPECT_EQ(h.texts(2), (QStringList{shown(60, "-###.00"), shown(-50, "-###.00"), shown(50, "-###.00")}));
    expectGroupsShow(h, c);
    // The CMYK of the start colour: the fixture book's nearest patch (62, -48, 47).
    EXPECT_EQ(h.texts(3), (QStringList{"70", "0", "100", "0"}));
    EXPECT_EQ(h.panel->gbSample()->FrameText(), "Farbprobe • ");
    EXPECT_EQ(h.panel->byPass(), -1);
    EXPECT_EQ(h.panel->SystemName(), "");
    EXPECT_FALSE(h.panel->fanOnAir());
    EXPECT_TRUE(h.panel->lblEqs(0)->isHidden());
    EXPECT_TRUE(h.panel->lblEqs(1)->isHidden());
    EXPECT_TRUE(h.panel->lblColorCopied()->isHidden());
    EXPECT_FALSE(h.panel->tmrChip()->isActive());
    EXPECT_EQ(h.panel->theSample()->height(), 60);
    EXPECT_EQ(h.panel->scrollColors()->PageStep, 4);
    EXPECT_EQ(h.panel->lstColors()->rowCount(), 0);
    EXPECT_EQ(h.panel->pmSystems()->count(), 0);
    // The swatch shows the colour.
    const QImage sample = h.panel->theSample()->picture();
    EXPECT_EQ(QColor(sample.pixel(30, 30)).rgb() & 0xFFFFFF, c.GetRGBColor());
}

TEST_F(PanelValues, HLCAndDisplayRGBAgainstIndependentReferences)
{
    // sRGB under the 2-degree observer, as Little CMS's built-in sRGB profile has it.
    RGBSpaceConstants::Observer = 2;
    useWorkingSpace("-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;2");
    Host h;
    h.showActive();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHTRANSFORM t = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    ASSERT_NE(t, nullptr);
    const double labs[][3] = {{50.3, 20.4, -30.2}, {75.6, -20.3, 40.4}, {30.7, 10.2, 10.6}, {65.2, 0.3, -15.4},
                              {88.4, 3.1, 60.2},  {20.8, -5.3, -20.6}, {60.5, -50.2, 50.3}};
    for (const auto& l : labs) {
        h.panel->SetUserColor("La*b*", l[0], l[1], l[2], 0);
        // Textbook LCh: hue = atan2(b, a) in degrees 0..360, chroma = hypot(a, b).
        double hue = std::atan2(l[2], l[1]) * 180.0 / M_PI;
        if (hue < 0)
            hue += 360;
        EXPECT_EQ(h.texts(1), (QStringList{whole(hue), whole(l[0]), whole(std::hypot(l[1], l[2]))})) << l[0];
        const cmsCIELab in{l[0], l[1], l[2]};
        double out[3];
        cmsDoTransform(t, &in, out, 1);
        const QStringList rgb = h.texts(0);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(rgb[i].toInt(), std::clamp(out[i], 0.0, 1.0) * 255.0, 1.0) << l[0] << " channel " << i;
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    resetEngine();
}

TEST_F(PanelValues, TypingInAGroupSetsTheColourAndRewritesTheOthersOnce)
{
    struct Case {
        int group;
        int index;
        const char* typed;
        const char* shownAtOnce; // the field's text right after typing (clamped)
    };
    const Case cases[] = {{0, 1, "300", "255"}, {1, 0, "200", "200"}, {2, 0, "45", "45"}, {2, 1, "-200", nullptr}};
    for (const Case& k : cases) {
        Host h;
        h.showActive();
        h.settle();
        h.takeLog();
        DoubleEditField* f = h.field(k.group, k.index);
        typeInto(f, k.typed);
        if (k.shownAtOnce) {
            EXPECT_EQ(f->text(), k.shownAtOnce);
        }
        const QStringList typed = h.texts(k.group);
        EXPECT_EQ(h.panel->byPass(), k.group);
        h.settle();
        const QString caption = h.panel->lblValues(k.group)->text();
        const QString name = caption + " (" + typed.join("  ") + ")";
        EXPECT_EQ(h.takeLog(), QString("SystemChanged(%1,false) ColorChanged(%2)").arg(caption, name))
            << k.group << " " << k.typed;
        // The edited group stands as typed; the colour follows it; the others show it.
        EXPECT_EQ(h.texts(k.group), typed);
        const CompleteColor& c = h.panel->theColor();
        CompleteColor want;
        if (k.group == 0)
            want.SetTo("RGB", typed[0].toInt(), typed[1].toInt(), typed[2].toInt(), "");
        else if (k.group == 1)
            want.SetTo("HLC", typed[0].toInt(), typed[1].toInt(), typed[2].toInt(), "");
        else
            want.SetTo("Lab", ObjectExtends::textValue(typed[0]), ObjectExtends::textValue(typed[1]),
                       ObjectExtends::textValue(typed[2]), "");
        EXPECT_DOUBLE_EQ(c.L(), want.L());
        EXPECT_DOUBLE_EQ(c.a, want.a);
        EXPECT_DOUBLE_EQ(c.b, want.b);
        expectGroupsShow(h, c, k.group);
        EXPECT_EQ(c.ColorLabel, name);
        EXPECT_EQ(h.panel->gbSample()->FrameText(), "Farbprobe • " + name);
        h.settle();
        EXPECT_EQ(h.takeLog(), ""); // the rewritten groups' own reports change nothing
    }
}

TEST_F(PanelValues, TypedCMYKStandsAndTheColourIsWhatItPrintsAs)
{
    Host h;
    h.showActive();
    h.settle();
    const int typed[4] = {40, 0, 100, 0};
    for (int i = 0; i < 4; ++i)
        typeInto(h.panel->efCMYK(i), QString::number(typed[i]));
    h.settle();
    EXPECT_EQ(h.texts(3), (QStringList{"40", "0", "100", "0"}));
    const CompleteColor& c = h.panel->theColor();
    EXPECT_DOUBLE_EQ(c.L(), 70); // the conversion book's node for 40/0/100/0
    EXPECT_DOUBLE_EQ(c.a, -40);
    EXPECT_DOUBLE_EQ(c.b, 60);
    expectGroupsShow(h, c, 3);
    EXPECT_EQ(c.ColorLabel, "CMYK (40  0  100  0)");
}

TEST_F(PanelValues, ReturnAndTabReportAtOnce)
{
    Host h;
    h.showActive(100000); // the delayed report never comes in this test
    typeInto(h.panel->efRGB(0), "12");
    const QString name = "RGB (" + h.texts(0).join("  ") + ")";
    h.takeLog();
    QTest::keyClick(h.panel->efRGB(0), Qt::Key_Return);
    EXPECT_EQ(h.takeLog(), "ColorChanged(" + name + ")");
    QTest::keyClick(h.panel->efRGB(0), Qt::Key_Tab); // reports, then the focus moves on
    EXPECT_EQ(h.takeLog(), "ColorChanged(" + name + ")");
    EXPECT_EQ(QApplication::focusWidget(), h.panel->efRGB(1));
}

TEST_F(PanelValues, FieldBoundsAndHueWrap)
{
    struct Bound {
        int group, index;
        const char* over;  // typed above the maximum
        const char* atMax; // what the field then shows
        const char* under; // typed below the minimum, or null where no minus is taken
        const char* atMin;
        const char* upFromMax; // the up arrow at the maximum
    };
    const QString sep = NumberFormat::displayLocale().decimalPoint();
    const QString m127 = shown(-127, "-###.00"), p127 = shown(127, "-###.00"), p100 = shown(100, "-###.00");
    const Bound bounds[] = {
        {0, 0, "999", "255", nullptr, nullptr, "255"}, {0, 2, "999", "255", nullptr, nullptr, "255"},
        {1, 0, "999", "359", nullptr, nullptr, "0"},   {1, 1, "999", "100", nullptr, nullptr, "100"},
        {1, 2, "999", "135", nullptr, nullptr, "135"}, {3, 0, "999", "100", nullptr, nullptr, "100"},
        {3, 3, "999", "100", nullptr, nullptr, "100"},
    };
    Host h;
    h.showActive(100000);
    for (const Bound& b : bounds) {
        DoubleEditField* f = h.field(b.group, b.index);
        typeInto(f, b.over);
        EXPECT_EQ(f->text(), b.atMax) << b.group << "/" << b.index;
        QTest::keyClick(f, Qt::Key_Up);
        EXPECT_EQ(f->text(), b.upFromMax) << b.group << "/" << b.index;
        typeInto(f, "-5");
        EXPECT_EQ(f->text(), "5") << "no minus sign in " << b.group << "/" << b.index;
    }
    // The hue wraps both ways; lightness stops.
    typeInto(h.panel->efHLC(0), "0");
    QTest::keyClick(h.panel->efHLC(0), Qt::Key_Down);
    EXPECT_EQ(h.panel->efHLC(0)->text(), "359");
    // La*b*: real numbers, L* 0..100, a* and b* -127..127.
    typeInto(h.panel->efLab(0), "999");
    EXPECT_EQ(h.panel->efLab(0)->text(), p100);
    typeInto(h.panel->efLab(0), "-5");
    EXPECT_EQ(h.panel->efLab(0)->text(), "5");
    for (int i : {1, 2}) {
        typeInto(h.panel->efLab(i), "999");
        EXPECT_EQ(h.panel->efLab(i)->text(), p127);
        typeInto(h.panel->efLab(i), "-999");
        EXPECT_EQ(h.panel->efLab(i)->text(), m127);
    }
    // A decimal mark is taken only by the La*b* fields.
    typeInto(h.panel->efLab(1), "3.5");
    EXPECT_EQ(h.panel->efLab(1)->text(), "3" + sep + "5");
    typeInto(h.panel->efRGB(0), "3.5");
    EXPECT_EQ(h.panel->efRGB(0)->text(), "35");
}

TEST_F(PanelValues, SetUserColorRewritesEveryGroupAndThenMarksTheFocusedOne)
{
    struct Case {
        const char* space;
        double v[4];
        int group;
        QStringList ownTexts; // what the named group shows afterwards
    };
    const Case cases[] = {
        {"RGB", {10, 200, 30, 0}, 0, {"10", "200", "30"}},
        {"HLC", {120, 50, 40, 0}, 1, {"120", "50", "40"}},
        {"La*b*", {40.25, 12.5, -7.75, 0}, 2, {shown(40.25, "-###.00"), shown(12.5, "-###.00"), shown(-7.75, "-###.00")}},
        {"CMYK", {40, 0, 100, 0}, 3, {"40", "0", "100", "0"}},
    };
    for (const Case& k : cases) {
        Host h;
        h.showActive();
        // Some other group was being edited, with texts of its own.
        typeInto(h.field((k.group + 1) % 4, 0), "7");
        h.settle();
        h.takeLog();
        h.panel->SetUserColor(k.space, k.v[0], k.v[1], k.v[2], k.v[3]);
        EXPECT_EQ(h.takeLog(), QString("ColorChanged() SystemChanged(%1,false)").arg(k.space)) << k.space;
        EXPECT_EQ(QApplication::focusWidget(), h.field(k.group, 0));
        EXPECT_EQ(h.panel->byPass(), k.group);
        EXPECT_TRUE(h.panel->lblValues(k.group)->font().bold());
        EXPECT_EQ(h.texts(k.group), k.ownTexts) << k.space;
        const CompleteColor& c = h.panel->theColor();
        expectGroupsShow(h, c, k.group == 3 ? -1 : 3); // every group, CMYK aside
        EXPECT_EQ(c.ColorLabel, "");
        EXPECT_EQ(h.panel->gbSample()->FrameText(), "Farbprobe • ");
        h.settle();
        EXPECT_EQ(h.takeLog(), "");
        // Typing on in the focused field drives the colour at once.
        QTest::keyClick(h.field(k.group, 0), Qt::Key_Return);
        EXPECT_TRUE(h.takeLog().startsWith("ColorChanged(" + h.panel->lblValues(k.group)->text() + " ("));
        // The same call again, with the focus already there, still marks the group.
        h.panel->SetUserColor(k.space, k.v[0], k.v[1], k.v[2], k.v[3]);
        EXPECT_EQ(h.panel->byPass(), k.group);
    }
}

TEST_F(PanelValues, WholeNumberFieldsRoundLikeTheColoursOwnTexts)
{
    // Fractions on both sides of a half: the fields show what the harmony
    // list, the colour values and the reports show for the same colour.
    struct Case {
        const char* space;
        double v[3];
        int group;
        QStringList want;
    };
    const Case cases[] = {
        {"La*b*", {39.6, -0.4, 0.6}, 1, {"124", "40", "1"}}, // H 123.69, C 0.72
        {"La*b*", {39.4, -0.6, 0.4}, 1, {"146", "39", "1"}}, // H 146.31, C 0.72
        {"RGB", {10.6, 200.5, 30.4}, 0, {"11", "201", "30"}},
    };
    Host h;
    h.showActive();
    for (const Case& k : cases) {
        h.panel->SetUserColor(k.space, k.v[0], k.v[1], k.v[2], 0);
        EXPECT_EQ(h.texts(k.group), k.want) << k.space << k.v[0];
        const CompleteColor& c = h.panel->theColor();
        if (k.group == 1) {
            EXPECT_EQ(h.texts(1), (QStringList{c.HLCStringV[0], c.HLCStringV[1], c.HLCStringV[2]}));
        }
    }
}

TEST_F(PanelValues, SetUserColorWithAHarmonyColourOrAnUnknownSpace)
{
    Host h;
    h.showActive();
    h.takeLog();
    h.panel->SetUserColor(EasyColor(30, 20, -10, "Eigener Name#12,5#Zelvo 1"));
    EXPECT_EQ(h.takeLog(), "ColorChanged() SystemChanged(La*b*,false)");
    EXPECT_EQ(h.panel->theColor().ColorLabel, "");
    EXPECT_EQ(h.texts(2), (QStringList{shown(30, "-###.00"), shown(20, "-###.00"), shown(-10, "-###.00")}));
    EXPECT_EQ(QApplication::focusWidget(), h.panel->efLab(0));

    // "Lab" is no group: the colour is set, no focus moves, no caption changes.
    h.panel->efRGB(2)->setFocus();
    h.takeLog();
    h.panel->SetUserColor("Lab", 55, 0, 0, 0);
    EXPECT_EQ(h.takeLog(), "ColorChanged()");
    EXPECT_EQ(h.panel->byPass(), -1);
    EXPECT_DOUBLE_EQ(h.panel->theColor().L(), 55);
    EXPECT_EQ(QApplication::focusWidget(), h.panel->efRGB(2));
}

TEST_F(PanelValues, CaptionsMarkTheEditedGroup)
{
    Host h;
    h.showActive();
    h.takeLog();
    h.panel->efHLC(0)->setFocus();
    h.panel->efHLC(2)->setFocus();
    EXPECT_EQ(h.takeLog(), "SystemChanged(HLC,false)"); // once; no colour change
    h.panel->efLab(1)->setFocus();
    EXPECT_EQ(h.takeLog(), "SystemChanged(La*b*,false)");
    auto colourOf = [&](int i) { return h.panel->lblValues(i)->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF; };
    EXPECT_TRUE(h.panel->lblValues(2)->font().bold());
    EXPECT_FALSE(h.panel->lblValues(1)->font().bold());
    EXPECT_EQ(colourOf(1), 0xF2F2F2u); // once bold
    EXPECT_EQ(colourOf(0), 0xFFFFFFu); // never bold
    EXPECT_EQ(colourOf(2), 0xFFFFFFu);
    h.panel->pmSystems()->setFocus(); // the popup ends the editing
    EXPECT_EQ(h.panel->byPass(), -1);
    EXPECT_EQ(h.takeLog(), "");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(h.panel->lblValues(i)->font().bold());
}

TEST_F(PanelValues, PipetteButtonAsksOnce)
{
    Host h;
    h.showActive();
    h.takeLog();
    const QStringList before = h.texts(2);
    QTest::mouseClick(h.panel->tPipette(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(h.takeLog(), "ShowPipette");
    EXPECT_EQ(h.texts(2), before);
}

TEST_F(PanelValues, PlacesFollowTheOwnersHeight)
{
    struct Case {
        int height;
        int systemFrameHeight, listHeight, searchTop, sampleFrameTop, sampleTop, noteTop, eqsTop;
    };
    const Case cases[] = {{430, 169, 84, 300, 336, 360, 366, 410},
                          {441, 180, 95, 311, 347, 371, 377, 421},
                          {480, 219, 134, 350, 386, 410, 416, 460}};
    for (const Case& k : cases) {
        Host h(k.height);
        h.showActive();
        ColorInputPanel* p = h.panel;
        EXPECT_EQ(p->gbRGBHLCLab()->geometry(), QRect(0, 0, 240, 153));
        EXPECT_EQ(p->gbColorSystem()->geometry(), QRect(0, 159, 240, k.systemFrameHeight)) << k.height;
        EXPECT_EQ(p->lstColors()->height(), k.listHeight);
        EXPECT_EQ(p->scrollColors()->geometry(), QRect(214, 209, 16, k.listHeight));
        EXPECT_EQ(p->srcColors()->geometry(), QRect(10, k.searchTop, 220, 20));
        EXPECT_EQ(p->gbSample()->geometry(), QRect(0, k.sampleFrameTop, 240, 94));
        EXPECT_EQ(p->gbSample()->geometry().bottom() + 1, k.height); // the frame ends at the panel's edge
        EXPECT_EQ(p->gbSample()->y() - (p->gbColorSystem()->geometry().bottom() + 1), 8);
        // The labels are hidden after opening, so the swatch is 15 taller.
        EXPECT_EQ(p->theSample()->geometry(), QRect(10, k.sampleTop, 172, 60));
        EXPECT_EQ(p->tChip()->geometry(), QRect(190, k.sampleTop, 40, 40));
        EXPECT_EQ(p->lblColorCopied()->geometry(), QRect(10, k.noteTop, 168, 39));
        EXPECT_TRUE(p->theSample()->geometry().contains(p->lblColorCopied()->geometry()));
        EXPECT_EQ(p->lblEqs(0)->y(), k.eqsTop);
        EXPECT_EQ(p->lblEqs(1)->geometry(), QRect(124, k.eqsTop, 76, 16));
        EXPECT_EQ(p->pmSystems()->geometry(), QRect(10, 181, 190, 20));
        EXPECT_EQ(p->tFan()->geometry(), QRect(210, 179, 20, 20));
        EXPECT_EQ(p->scrollColors()->PageStep, NumberFormat::toInt32(k.listHeight / 16.0 - 1));
    }
}

TEST_F(PanelValues, TabOrderRunsThroughTheFieldsToTheColourSystem)
{
    Host h;
    h.showActive();
    ColorInputPanel* p = h.panel;
    const QList<QWidget*> want = {p->efRGB(1),  p->efRGB(2),  p->efHLC(0),  p->efHLC(1),    p->efHLC(2),
                                  p->efLab(0),  p->efLab(1),  p->efLab(2),  p->efCMYK(0),   p->efCMYK(1),
                                  p->efCMYK(2), p->efCMYK(3), p->pmSystems(), p->lstColors(), p->srcColors()->efSearch};
    p->efRGB(0)->setFocus();
    for (QWidget* w : want) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w) << w->metaObject()->className();
    }
}
