// The colour-list group that the colour input panel, the colour-values window
// and the next tool windows share: loading, the list and its own bar, the
// search and the fan toggle.
#include "common/ModuleRestore.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/platform/Platform.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/NumberFormat.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a collection file from a header and one record per label; record i gets L = 20 + i, a = i
// % 7 − 3 and b = 5 − i % 11, so record 59 has L = 79.
QByteArray collection(const QByteArray& name, const QList<QByteArray>& labels)
{
    QByteArray out = fixture::header("clf\x05", name);
    for (int i = 0; i < labels.size(); ++i)
        fixture::record(out, labels[i], float(20 + i), float(i % 7 - 3), float(5 - i % 11));
    return out;
}

// Labels run "Ton 1" to "Ton n", so row i reads "Ton i+1".
QList<QByteArray> numbered(int count)
{
    QList<QByteArray> labels;
    for (int i = 0; i < count; ++i)
        labels << "Ton " + QByteArray::number(i + 1);
    return labels;
}

// Registers three collections in a temporary folder ("Lang" with 60 rows and a fan file, "Kurz"
// with 3 rows, "Namen" with five names), then builds the group from five rectangles and opens it.
class ColourListGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.path() + QStringLiteral("/Color Systems");
        // Clears the global registry so that only the files added below can be found by name.
        CSFiles::ColorSystems.clear();
        auto add = [&](const QString& name, const QByteArray& bytes) {
            CSFiles::ColorSystems.insert(name, fixture::write(folder, name + QStringLiteral(".vtq"), bytes));
        };
        add(QStringLiteral("Lang"), collection("Lang", numbered(60)));
        add(QStringLiteral("Kurz"), collection("Kurz", numbered(3)));
        add(QStringLiteral("Namen"), collection("Namen", {"Rot eins", "Blau zwei", "Rot drei", "Gelb", "Rot"}));
        // "Lang" has a fan.
        QByteArray fan;
        // Each of the 12 strips writes two 16-bit values, its own index and then 9999, low byte
        // first.
        for (int strip = 0; strip < 12; ++strip)
            for (int index : {strip, 9999}) {
                fan.append(char(index & 0xFF));
                fan.append(char(index >> 8));
            }
        fixture::write(folder + QStringLiteral("/Fans"), "Lang.fan", fan);
        // The fan file is found under the collections folder, so that folder is set only after the
        // fan file is written.
        CSFiles::CSystemsFolder = folder;

        owner.resize(260, 400);
        group = new ColourListGroup(&owner, {QRect(10, 10, 190, 20), QRect(10, 40, 206, 200), QRect(215, 40, 16, 200),
                                             QRect(10, 250, 220, 20), QRect(210, 10, 20, 20)});
        owner.show();
        group->open();
    }

    // Every fill offers the same four names, "Fehlt" included, which has no registered file; only
    // the selected index changes.
    void choose(const QString& name) { group->FillSystems({QStringLiteral("Lang"), QStringLiteral("Kurz"), QStringLiteral("Namen"), QStringLiteral("Fehlt")}, index(name)); }
    static int index(const QString& name)
    {
        return QStringList{QStringLiteral("Lang"), QStringLiteral("Kurz"), QStringLiteral("Namen"), QStringLiteral("Fehlt")}.indexOf(name);
    }

    Platform::ScopedFakes fakes;
    CollectionsRestore collections;
    QTemporaryDir dir;
    HomeOverride home{dir.path()};
    QWidget owner;
    ColourListGroup* group = nullptr;
};

TEST_F(ColourListGroupTest, ChoosingASystemFillsListAndColoursInOrder)
{
    QStringList events;
    QObject::connect(group, &ColourListGroup::Loaded, [&](const QString& n) { events << "Loaded " + n; });
    QObject::connect(group, &ColourListGroup::FanAvailable, [&](bool a) { events << (a ? "fan" : "no fan"); });
    QObject::connect(group, &ColourListGroup::SystemChanged,
                     [&](const QString& n, bool loaded) { events << n + (loaded ? " loaded" : " not loaded"); });
    choose(QStringLiteral("Lang"));
    // The order matters: the group reports the loaded name first, then whether a fan exists, and
    // only then the system change.
    EXPECT_EQ(events, (QStringList{"Loaded Lang", "fan", "Lang loaded"}));
    EXPECT_EQ(group->lstColors->ListCount(), 60);
    ASSERT_EQ(group->colours()->size(), 60u);
    EXPECT_EQ(group->lstColors->Cell(59, 0), QStringLiteral("Ton 60"));
    // Record 59 was written with L = 20 + 59 = 79.
    EXPECT_FLOAT_EQ(float((*group->colours())[59].L), 79.f);
    EXPECT_TRUE(group->tFan->isEnabled());

    // A name without a file loads nothing: the list keeps its rows.
    events.clear();
    // Choosing through the combo box runs the same path as FillSystems; the missing file still
    // reports that there is no fan and disables the toggle.
    group->pmSystems->setCurrentIndex(index(QStringLiteral("Fehlt")));
    EXPECT_EQ(events, (QStringList{"no fan", "Fehlt not loaded"}));
    EXPECT_EQ(group->loadedName(), QStringLiteral("Lang"));
    EXPECT_FALSE(group->tFan->isEnabled());
}

TEST_F(ColourListGroupTest, OneChangePerSelectionAndNoEchoBetweenListAndBar)
{
    choose(QStringLiteral("Lang"));
    QSignalSpy changes(group, &ColourListGroup::Change);
    QSignalSpy barMoves(group->scrollColors, &VerticalScroll::ValueChanged);

    // A click on a row: one Change, the bar where the list is.
    const QRect row3 = group->lstColors->visualRect(group->lstColors->model()->index(3, 0));
    QTest::mouseClick(group->lstColors->viewport(), Qt::LeftButton, {}, row3.center());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].toInt(), 3);

    // Far down: the list scrolls, the bar follows once, and no second Change comes.
    changes.clear();
    // Row 50 lies below the visible page, so the list scrolls and the bar is set to match its
    // scroll position without a second Change.
    group->lstColors->setListIndex(50);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_GT(group->scrollColors->Value(), 0);
    EXPECT_EQ(group->scrollColors->Value(), group->lstColors->ScrollPosition());

    // The bar moves the list; the list's own scroll does not move the bar back.
    barMoves.clear();
    // The bar drives the list; the list's own scroll does not feed a second ValueChanged back to
    // the bar, and scrolling raises no Change.
    group->scrollColors->setValue(10);
    EXPECT_EQ(group->lstColors->ScrollPosition(), 10);
    EXPECT_EQ(group->scrollColors->Value(), 10);
    EXPECT_EQ(barMoves.size(), 1);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(ColourListGroupTest, TheBarHidesWhenNothingScrollsAndTheListWidensOnce)
{
    // The width is measured before any system is chosen, with the bar still laid out beside the
    // list.
    const int narrow = group->lstColors->width();
    choose(QStringLiteral("Kurz"));
    EXPECT_TRUE(group->scrollColors->isHidden());
    // Three rows need no scrolling, so the bar hides and the list takes 14 pixels more width.
    EXPECT_EQ(group->lstColors->width(), narrow + 14);
    choose(QStringLiteral("Namen")); // nothing to scroll again: still only one widening
    EXPECT_EQ(group->lstColors->width(), narrow + 14);
    choose(QStringLiteral("Lang"));
    EXPECT_FALSE(group->scrollColors->isHidden());
    EXPECT_EQ(group->lstColors->width(), narrow);

    // A new placement keeps the widened list widened.
    choose(QStringLiteral("Kurz"));
    // place() resizes the list from its rectangle but keeps the 14-pixel widening while the bar
    // stays hidden: 206 + 14 = 220.
    group->place({QRect(10, 10, 190, 20), QRect(10, 40, 206, 300), QRect(215, 40, 16, 300), QRect(10, 350, 220, 20),
                  QRect(210, 10, 20, 20)});
    EXPECT_EQ(group->lstColors->geometry(), QRect(10, 40, 220, 300));
}

TEST_F(ColourListGroupTest, SearchFindsForwardWithoutWrapping)
{
    choose(QStringLiteral("Namen"));
    // The match ignores case: "rot" finds "Rot eins" at row 0.
    emit group->srcColors->SearchFirst(QStringLiteral("rot"));
    EXPECT_EQ(group->lstColors->ListIndex(), 0);
    // SearchNext starts after the current row and finds "Rot drei" at row 2, skipping "Blau zwei".
    emit group->srcColors->SearchNext(QStringLiteral("rot"));
    EXPECT_EQ(group->lstColors->ListIndex(), 2);
    // "Blau zwei" at row 1 lies only above the current row, so the search does not wrap and the
    // selection stays.
    emit group->srcColors->SearchNext(QStringLiteral("blau")); // only above: stays
    EXPECT_EQ(group->lstColors->ListIndex(), 2);
    emit group->srcColors->SearchCleared();
    EXPECT_EQ(group->lstColors->ListIndex(), -1);
}

// A loaded system's rows are made from its colours only when asked for: they
// read exactly as the loader writes a list's rows, and selecting, searching
// and setting texts work on them as on rows of texts.
TEST_F(ColourListGroupTest, RowsOfColoursReadAsTheLoadersRows)
{
    // The names carry '#'-separated extra fields, and some are empty or longer than usual; the
    // values include a negative zero, a tiny a and long fractions, to test how the loader writes
    // its texts.
    const struct {
        QByteArray name;
        float L, a, b;
    } records[] = {
        {"Sand#12,5#ZV 7", 72.5f, -3.25f, 40.f}, {"Nebel#", 20.1f, 0.f, -0.f},
        {"Kiesel##ZV 9#mehr", 99.99f, -128.f, 127.5f}, {"Tinte#3,25", 0.3f, 1e-8f, -55.55f},
        {"", 50.f, 0.001f, 3.14159f},
    };
    QByteArray bytes = fixture::header("clf\x05", "Werte");
    for (const auto& r : records)
        fixture::record(bytes, r.name, r.L, r.a, r.b);
    const QString file = fixture::write(dir.path() + QStringLiteral("/Color Systems"), "Werte.vtq", bytes);
    CSFiles::ColorSystems.insert(QStringLiteral("Werte"), file);
    std::vector<CSFiles::ColorRow> expected;
    std::vector<EasyColor> unused;
    // The loader's own rows for the same file are the reference for every cell below.
    ASSERT_TRUE(CSFiles::ReadSystemToListAndArray(file, expected, unused));

    RegisteredListBox* list = group->lstColors;
    choose(QStringLiteral("Lang"));
    list->setListIndex(4);
    QList<int> changes;
    QObject::connect(group, &ColourListGroup::Change, [&](int row) { changes << row; });
    std::vector<EasyColor> picked;
    QObject::connect(list, &RegisteredListBox::SelectedColor, [&](const EasyColor& c) { picked.push_back(c); });
    group->FillSystems({QStringLiteral("Werte")}, 0);
    // Switching systems drops the old selection with one Change(-1) and reads no colour.
    EXPECT_EQ(changes, QList<int>{-1}); // the old selection goes
    EXPECT_TRUE(picked.empty());
    ASSERT_EQ(list->ListCount(), int(std::size(records)));
    for (int r = 0; r < list->ListCount(); ++r)
        for (int c = 0; c < 6; ++c) {
            // Each of the six columns must match both through Cell and through the model's display
            // data.
            EXPECT_EQ(list->Cell(r, c), expected[size_t(r)][size_t(c)]) << r << "," << c;
            EXPECT_EQ(list->model()->index(r, c).data().toString(), expected[size_t(r)][size_t(c)]);
        }

    for (int r = 0; r < list->ListCount(); ++r) {
        list->setListIndex(r);
        ASSERT_EQ(picked.size(), size_t(r + 1));
        const EasyColor& c = picked.back();
        const CSFiles::ColorRow& texts = expected[size_t(r)];
        // The selected colour is parsed back from the row's texts, so L, a and b equal the numbers
        // those texts read as.
        EXPECT_EQ(c.L, NumberFormat::textToNumber(texts[1]));
        EXPECT_EQ(c.a, NumberFormat::textToNumber(texts[2]));
        EXPECT_EQ(c.b, NumberFormat::textToNumber(texts[3]));
        EXPECT_EQ(c.Name, texts[0]);
        EXPECT_TRUE(c.YString.isEmpty() && c.ZelvoString.isEmpty());
    }
    emit group->srcColors->SearchFirst(QStringLiteral("kies"));
    // "kies" matches "Kiesel##ZV 9#mehr" at row 2, and the search raises Change for that row.
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(changes.last(), 2);

    // Writing one cell leaves the other cells of that row, the other rows and the selection as
    // they were.
    list->setCell(1, 0, QStringLiteral("Dunst"));
    EXPECT_EQ(list->Cell(1, 0), QStringLiteral("Dunst"));
    EXPECT_EQ(list->Cell(1, 1), expected[1][1]);
    EXPECT_EQ(list->Cell(0, 5), expected[0][5]);
    EXPECT_EQ(list->ListIndex(), 2);
}

TEST_F(ColourListGroupTest, TheFanToggleShowsAndIsReleasedForASystemWithoutFan)
{
    choose(QStringLiteral("Lang"));
    QStringList shows;
    QObject::connect(group, &ColourListGroup::ShowFan,
                     [&](const SystemColours& colours, const QString& name, bool show) {
                         // The signal carries the group's own shared colour array, not a copy of
                         // it.
                         EXPECT_EQ(colours.get(), group->colours().get());
                         shows << (show ? "show " : "hide ") + name;
                     });
    QTest::mouseClick(group->tFan, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(group->fanOnAir());
    // "Kurz" has no fan file, so choosing it hides the open fan under the new name and disables
    // the toggle.
    choose(QStringLiteral("Kurz"));
    EXPECT_FALSE(group->fanOnAir());
    EXPECT_FALSE(group->tFan->isEnabled());
    EXPECT_EQ(shows, (QStringList{"show Lang", "hide Kurz"}));
    // Entering the disabled toggle sets its tooltip to the not-available text.
    emit group->tFan->MouseEnter();
    EXPECT_EQ(group->tFan->toolTip(), QStringLiteral("Farbfächer nicht verfügbar"));
}

} // namespace

namespace {

TEST_F(ColourListGroupTest, OwnerColoursNamesAndResetsTheBarAfterAHeightChange)
{
    choose(QStringLiteral("Lang"));
    // Row 1's name in the owner's colour, the others in black.
    group->setNameColour([](int row) { return row == 1 ? QColor(255, 0, 0) : QColor(0, 0, 0); });
    QWidget* view = group->lstColors->viewport();
    const QImage shown = view->grab().toImage();
    // Rows are taken as 16 pixels high; the scan covers x from 20 to 119 of each row and looks for
    // a strongly red pixel.
    auto hasRed = [&](int row) {
        for (int y = row * 16; y < row * 16 + 16; ++y)
            for (int x = 20; x < 120; ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90)
                    return true;
            }
        return false;
    };
    EXPECT_FALSE(hasRed(0));
    EXPECT_TRUE(hasRed(1));

    // Taller: the page follows the list's height, the bar goes back to the top.
    group->scrollColors->setValue(20);
    // The list grows from 200 to 320 pixels high while the bar is still at 20.
    group->place({QRect(10, 10, 190, 20), QRect(10, 40, 206, 320), QRect(215, 40, 16, 320), QRect(10, 370, 220, 20),
                  QRect(210, 10, 20, 20)});
    group->ResetBar();
    // 320 / 16 = 20 rows show, so the page step is 19 and the maximum is 60 − 19 = 41.
    EXPECT_EQ(group->scrollColors->PageStep, 320 / 16 - 1);
    EXPECT_EQ(group->scrollColors->Maximum(), 60 - (320 / 16 - 1));
    EXPECT_EQ(group->scrollColors->Value(), 0);
    EXPECT_EQ(group->lstColors->ScrollPosition(), 0);
}

} // namespace
