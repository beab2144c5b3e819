// The nearest-colour result panel on small collections of our own: its labels
// against the plain reading of the search, the order of colour and target, the
// group taken only with its collection, the black option, the optimum layout,
// the verbal grades and the report lines.
#include "NextFixture.h"

#include "engine/NearestPlainReading.h"
#include "tools/next/NextControl.h"

#include <QLabel>
#include <QMap>
#include <QSignalSpy>

#include <cmath>

namespace {


// The group names as ChangeTarget receives them: colour systems, and CMYK atlases.
const QString kSystems = QStringLiteral("Farbsystem");
const QString kAtlases = QStringLiteral("CMYK Atlanten");

// name(i) and delta(i) read the two labels of rank i in the plain layout.
class NextPanel : public nextfixture::PanelOnCollections {
protected:
    QString name(int i) const { return panel->lblNames[size_t(i)]->text(); }
    QString delta(int i) const { return panel->lblDeltas[size_t(i)]->text(); }
};

// Turns a fixture table into the EasyColor list that plainReading takes. The template parameter N
// lets a whole array be passed by reference.
template <size_t N>
std::vector<EasyColor> entries(const nextfixture::Entry (&list)[N])
{
    std::vector<EasyColor> v;
    for (const auto& e : list)
        v.emplace_back(e.L, e.a, e.b, QString::fromUtf8(e.name));
    return v;
}

// The panel's three ranks must match the plain reading of the same collection. Each delta label is
// "∆E = " followed by the root of the difference in "##.00" format, then a newline and the verbal
// grade.
TEST_F(NextPanel, ColourSystemLabelsFollowThePlainReading)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    const std::vector<EasyColor> target = entries(nextfixture::kSystem);
    struct Case {
        double L, a, b;
    };
    // An exact hit on Rot, a near miss of the reds, a greenish colour and a light grey.
    for (const Case c : {Case{50, 60, 40}, Case{47, 50, 37}, Case{55, -20, 10}, Case{90, 0, 0}}) {
        const CompleteColor source = lab(c.L, c.a, c.b);
        panel->InitColor(source);
        const auto oracle = plainReading(source, target, false);
        for (int i = 0; i < 3; ++i) {
            // The reading holds the squared difference, while the label shows its root.
            const double d = std::sqrt(oracle[size_t(i)].dE);
            EXPECT_EQ(name(i), oracle[size_t(i)].Name) << c.L << " " << c.a << " " << c.b << " rank " << i;
            EXPECT_EQ(delta(i), QStringLiteral("\u2206E = ") + NumberFormat::formatNumber(d, QStringLiteral("##.00"))
                                    + QStringLiteral("\n") + NextColors::GetQuality(d));
        }
    }
    // The exact colour: difference 0, the best grade, and ∆ is U+2206.
    panel->InitColor(lab(50, 60, 40));
    EXPECT_EQ(name(0), QStringLiteral("Rot"));
    EXPECT_EQ(delta(0), QStringLiteral("\u2206E = 0.00\n***+++"));
    // The German decimal comma.
    NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
    panel->InitColor(lab(50, 60, 40));
    EXPECT_TRUE(delta(1).startsWith(QStringLiteral("\u2206E = "))) << delta(1).toStdString();
    EXPECT_TRUE(delta(1).contains(u',')) << delta(1).toStdString();
}

// For a CMYK atlas, the name line reads the code's last twelve digits as C, M, Y and K in threes.
// The delta line reads the first six digits as page, row and column. For example,
// "020301010070050000" gives Se02, Ze03, Sp01 and CMYK (010 070 050 000).
TEST_F(NextPanel, AtlasLabelsShowComponentsAndPosition)
{
    // The texts of each patch of the atlas, read from its code by hand.
    const QMap<QString, QPair<QString, QString>> texts{
        {QStringLiteral("010101000080060000"), {QStringLiteral("CMYK (000  080  060  000)"), QStringLiteral("Atlas: Se01  Ze01  Sp01  ")}},
        {QStringLiteral("010102000080060020"), {QStringLiteral("CMYK (000  080  060  020)"), QStringLiteral("Atlas: Se01  Ze01  Sp02  ")}},
        {QStringLiteral("020301010070050000"), {QStringLiteral("CMYK (010  070  050  000)"), QStringLiteral("Atlas: Se02  Ze03  Sp01  ")}},
        {QStringLiteral("020302090010010000"), {QStringLiteral("CMYK (090  010  010  000)"), QStringLiteral("Atlas: Se02  Ze03  Sp02  ")}},
        {QStringLiteral("030405000075055010"), {QStringLiteral("CMYK (000  075  055  010)"), QStringLiteral("Atlas: Se03  Ze04  Sp05  ")}},
    };
    panel->ChangeTarget(QStringLiteral("Probe Atlas"), kAtlases);
    // This target's name is held in the atlas registry, so both the group and the name are taken.
    EXPECT_EQ(panel->TargetGroup, kAtlases);
    EXPECT_EQ(panel->TargetSystemName, QStringLiteral("Probe Atlas"));
    const std::vector<EasyColor> target = entries(nextfixture::kAtlas);
    for (const CompleteColor& source : {lab(50, 60, 40), lab(45, 30, -20), lab(49, 56, 39)}) {
        panel->InitColor(source);
        const auto oracle = plainReading(source, target, false);
        for (int i = 0; i < 3; ++i) {
            // The expected texts are looked up by the code of the colour that the reading placed
            // at this rank.
            const auto expected = texts.value(oracle[size_t(i)].Name);
            EXPECT_EQ(name(i), expected.first) << "rank " << i;
            EXPECT_EQ(delta(i), expected.second + QStringLiteral("\n")
                                    + NextColors::GetQuality(std::sqrt(oracle[size_t(i)].dE)));
        }
    }
    panel->InitColor(lab(50, 60, 40));
    EXPECT_EQ(delta(0), QStringLiteral("Atlas: Se01  Ze01  Sp01  \n***+++"));

    // The group the selector does not offer is taken as an atlas of RGB codes.
    panel->ChangeTarget(QStringLiteral("Probe RGB"), QStringLiteral("RGB Atlanten"));
    // (53, 80, 67) is exactly the patch "010203255000000": 010203 gives Se01, Ze02, Sp03, and the
    // nine digits that follow give RGB (255 000 000). The grade is the best one.
    panel->InitColor(lab(53, 80, 67));
    EXPECT_EQ(name(0), QStringLiteral("RGB (255  000  000)"));
    EXPECT_EQ(delta(0), QStringLiteral("Atlas: Se01  Ze02  Sp03  \n***+++"));
}

TEST_F(NextPanel, EmptyAndSmallTargetsShowThePlaceholderRanks)
{
    // An empty colour system fills all three ranks with the placeholder colour and the grade "-".
    panel->ChangeTarget(QStringLiteral("Leer"), kSystems);
    panel->InitColor(lab(50, 20, 20));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(name(i), QStringLiteral("max color"));
        EXPECT_EQ(delta(i), QStringLiteral("\u2206E = 316.23\n-"));
    }
    // An empty atlas shows an empty name and an atlas line with no position.
    panel->ChangeTarget(QStringLiteral("Leerer Atlas"), kAtlases);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(name(i), QString());
        EXPECT_EQ(delta(i), QStringLiteral("Atlas: \n-"));
    }
    // Fewer than three colours: the rest is the placeholder.
    panel->ChangeTarget(QStringLiteral("Zwei"), kSystems);
    EXPECT_EQ(name(0), QStringLiteral("Eins"));
    EXPECT_EQ(name(1), QStringLiteral("Zwei"));
    EXPECT_EQ(name(2), QStringLiteral("max color"));
}

// A search needs a colour. Target, options and UpdateMe before it neither search nor signal, and
// the labels keep their initial texts.
TEST_F(NextPanel, ColourAndTargetArriveInEitherOrder)
{
    QSignalSpy status(panel.get(), &NextControl::OptimumStatus);
    // Nothing happens before the first colour.
    panel->UpdateMe();
    panel->setWithoutBlack(true);
    panel->setTryOptimum(false);
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    EXPECT_EQ(status.count(), 0);
    EXPECT_EQ(name(0), QStringLiteral("...::: name of the 1st match :::..."));
    EXPECT_EQ(delta(2), QStringLiteral("dE = "));
    EXPECT_TRUE(panel->nextsPicture.isNull());

    // The first colour runs one search, so OptimumStatus is emitted once.
    panel->InitColor(lab(50, 60, 40));
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(name(0), QStringLiteral("Rot"));

    // The other order: a colour before any target searches the empty
    // collection and keeps the labels' texts; the target then searches.
    NextControl other;
    other.resize(324, 343);
    other.open();
    QSignalSpy otherStatus(&other, &NextControl::OptimumStatus);
    // The search over the empty collection still emits the signal and draws the picture, but
    // leaves the name labels as they were.
    other.InitColor(lab(50, 60, 40));
    EXPECT_EQ(otherStatus.count(), 1);
    EXPECT_EQ(other.lblNames[0]->text(), QStringLiteral("...::: name of the 1st match :::..."));
    EXPECT_FALSE(other.nextsPicture.isNull());
    other.ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    EXPECT_EQ(otherStatus.count(), 2);
    EXPECT_EQ(other.lblNames[0]->text(), QStringLiteral("Rot"));
}

// A ChangeTarget whose name is not found in the given group's registry changes neither the group
// nor the name, and does not search.
TEST_F(NextPanel, GroupIsTakenOnlyWithItsCollection)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    panel->InitColor(lab(50, 60, 40));
    QSignalSpy status(panel.get(), &NextControl::OptimumStatus);
    struct Case {
        const char* system;
        QString group;
    };
    const Case cases[] = {
        {"Kein Atlas", kAtlases},                      // a name the atlas registry does not hold
        {"Probe Farben", kAtlases},                    // a colour system's name under the atlas group
        {"Probe Atlas", QStringLiteral("Unbekannt")},  // a group without a registry
    };
    for (const Case& c : cases) {
        panel->ChangeTarget(QString::fromUtf8(c.system), c.group);
        EXPECT_EQ(panel->TargetGroup, kSystems) << c.system;
        EXPECT_EQ(panel->TargetSystemName, QStringLiteral("Probe Farben"));
        // The next search still runs on the colour system and reads its names.
        panel->InitColor(lab(50, 60, 40));
        EXPECT_EQ(name(0), QStringLiteral("Rot")) << c.system;
        EXPECT_TRUE(delta(0).startsWith(QStringLiteral("\u2206E = "))) << c.system;
    }
    // One search per InitColor in the loop above; the rejected ChangeTarget calls add none.
    EXPECT_EQ(status.count(), 3) << "only the colours searched";
}

TEST_F(NextPanel, BlackOptionReachesOnlyAtlases)
{
    // Switched off black, a colour system still offers every colour, also
    // one whose name reads like an atlas code with black.
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    // The source equals "Ton mit Nummer 045" exactly, so it ranks first however the black option
    // is set.
    panel->InitColor(lab(50, 58, 41));
    QSignalSpy status(panel.get(), &NextControl::OptimumStatus);
    panel->setWithoutBlack(true);
    // Setting the option searches again even for a colour system.
    EXPECT_EQ(status.count(), 1);
    EXPECT_EQ(name(0), QStringLiteral("Ton mit Nummer 045"));

    // An atlas drops its entries with black; every write searches again.
    panel->ChangeTarget(QStringLiteral("Probe Atlas"), kAtlases);
    // The source equals the patch with K = 010 exactly. The black option is still on from above,
    // so that patch and the one with K = 020 must stay out of the three ranks.
    panel->InitColor(lab(50, 60.5, 40.5));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(name(i).endsWith(QStringLiteral("010)")) || name(i).endsWith(QStringLiteral("020)")))
            << name(i).toStdString();
    const int before = status.count();
    panel->setWithoutBlack(true);
    EXPECT_EQ(status.count(), before + 1);
    // With black allowed again, the exact patch returns to rank 0.
    panel->setWithoutBlack(false);
    EXPECT_EQ(name(0), QStringLiteral("CMYK (000  075  055  010)"));
}

// Switching to the optimum layout relabels the panel from the results already found. Rank 0 gets a
// heading, rank 1 is empty, and rank 2 shows the optimum. The matches labels list each result with
// its difference and grade.
TEST_F(NextPanel, OptimumLayoutKeepsTheResults)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    panel->InitColor(lab(48, 50, 37));
    const auto before = panel->outcome()->results;
    const QString plainName = name(0), plainDelta = delta(0);
    QSignalSpy status(panel.get(), &NextControl::OptimumStatus);

    // No search is run: no signal is emitted, and outcome() holds the same results as before.
    panel->setTryOptimum(true);
    EXPECT_EQ(status.count(), 0) << "no new search";
    EXPECT_EQ(panel->outcome()->results, before);
    EXPECT_EQ(name(0), QStringLiteral("Nächstliegende Farben"));
    EXPECT_EQ(name(1), QString());
    EXPECT_EQ(name(2), panel->outcome()->optimum->ColorLabel);
    EXPECT_EQ(delta(0), QString());
    EXPECT_EQ(delta(2), panel->outcome()->optimum->RGBString);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(panel->lblNextMatches[size_t(i)]->isHidden());
        const CompleteColor& r = *before[size_t(i)];
        EXPECT_EQ(panel->lblNextMatches[size_t(i)]->text(),
                  r.ColorLabel + QStringLiteral("\n") + QStringLiteral("\u2206E = ")
                      + NumberFormat::formatNumber(std::sqrt(r.lastDelta), QStringLiteral("##.00")) + QStringLiteral("\n")
                      + NextColors::GetQuality(std::sqrt(r.lastDelta)));
    }

    // Switching back restores the plain texts and hides the matches labels.
    panel->setTryOptimum(false);
    EXPECT_EQ(name(0), plainName);
    EXPECT_EQ(delta(0), plainDelta);
    for (QLabel* m : panel->lblNextMatches)
        EXPECT_TRUE(m->isHidden());

    // An atlas shows the optimum's CMYK and no difference text in the matches.
    panel->ChangeTarget(QStringLiteral("Probe Atlas"), kAtlases);
    // The atlas target was searched with the source from above. In the optimum layout, rank 2
    // shows the optimum's CMYK, and each match shows its name, its atlas position and its grade,
    // without a ∆E.
    panel->setTryOptimum(true);
    EXPECT_EQ(delta(2), panel->outcome()->optimum->CMYKString);
    const QStringList lines = panel->lblNextMatches[0]->text().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("CMYK (")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Atlas: Se")));
    EXPECT_FALSE(lines[2].contains(u'\u2206'));
}

// The grades at their bounds. Each bound belongs to the better grade: 0.1 is still "exakt" and
// 10.0 is still "noch als ähnlich". A negative difference is graded like its magnitude (-3.0 like
// 3.0). The kind letter chooses the prefix, and the unknown kind "Z" gives none.
TEST(NextApproximation, SentencesAtTheBounds)
{
    struct Case {
        const char* kind;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {"all", 0.1, "Insgesamt: Farbe wird exakt getroffen"},
        {"all", 0.1000001, "Insgesamt: Fast exakte Farbübereinstimmung"},
        {"all", 0.5, "Insgesamt: Fast exakte Farbübereinstimmung"},
        {"all", 1.0, "Insgesamt: Sehr gute Übereinstimmung, soeben unterscheidbar"},
        {"all", 2.0, "Insgesamt: Farben stimmen gut überein, sind aber unterscheidbar"},
        {"all", -3.0, "Insgesamt: Farbe ist ähnlich, mit deutlich erkennbaren Unterschied"},
        {"all", 3.0, "Insgesamt: Farbe ist ähnlich, mit deutlich erkennbaren Unterschied"},
        {"all", 10.0, "Insgesamt: Farbe ist verschieden, aber noch als ähnlich erkennbar"},
        {"all", 10.0000001, "Insgesamt: Farbe ist deutlich verschieden, keine Übereinstimmung"},
        {"L", -0.3, "Helligkeit/Lightness: Fast exakte Übereinstimmung (0 < Abw. < 0.5)"},
        {"H", 0.0, "Grundfarbton/Hue: Exakte Übereinstimmung (0 < Abw. < 0.1)"},
        {"C", 0.75, "Sättigung/Chroma: Sehr gute Übereinstimmung (0.5 < Abw. < 1)"},
        {"C", 1.5, "Sättigung/Chroma: Gute Übereinstimmung (1 < Abw. < 2)"},
        {"H", 5.0, "Grundfarbton/Hue: bedingte Übereinstimmung (2 < Abw. < 5)"},
        {"L", 7.0, "Helligkeit/Lightness: wenig Übereinstimmung (5 < Abw. < 10)"},
        {"Z", 20.0, "keine Übereinstimmung (Abw. > 10)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextControl::GetApproximation(QString::fromLatin1(c.kind), c.x), QString::fromUtf8(c.text))
            << c.kind << " " << c.x;
}

// The report has three header lines (title, source, target) and then seven lines per rank, so 3 +
// 3 × 7 = 24. Rank k starts at 3 + 7k with its name, values, ∆E in "###.00", and the overall, hue,
// lightness and chroma grades.
TEST_F(NextPanel, ReportLinesForAColourSystem)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    const CompleteColor source = lab(49, 60, 40, QStringLiteral("Mein Rot"));
    panel->InitColor(source);
    const QStringList lines = panel->GetPdfData(QStringLiteral("Meine Farben"));
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[0], QStringLiteral("Meine Farben"));
    EXPECT_EQ(lines[1], QStringLiteral("Mein Rot"));
    EXPECT_EQ(lines[2], QStringLiteral("Probe Farben"));
    for (int k = 0; k < 3; ++k) {
        const CompleteColor& r = *panel->outcome()->results[size_t(k)];
        const double d = std::sqrt(r.lastDelta);
        EXPECT_EQ(lines[3 + 7 * k], r.ColorLabel);
        EXPECT_EQ(lines[4 + 7 * k], r.LabStringS) << "the values, not a label line";
        EXPECT_EQ(lines[5 + 7 * k], NumberFormat::formatNumber(d, QStringLiteral("###.00")));
        EXPECT_TRUE(lines[6 + 7 * k].startsWith(QStringLiteral("Insgesamt: ")));
        EXPECT_TRUE(lines[7 + 7 * k].startsWith(QStringLiteral("Grundfarbton/Hue: ")));
        EXPECT_TRUE(lines[8 + 7 * k].startsWith(QStringLiteral("Helligkeit/Lightness: ")));
        EXPECT_TRUE(lines[9 + 7 * k].startsWith(QStringLiteral("Sättigung/Chroma: ")));
    }
    EXPECT_EQ(lines[3], QStringLiteral("Rot"));
    // Rot lies exactly 1 lighter: the bound belongs to the better grade.
    EXPECT_EQ(lines[8], QStringLiteral("Helligkeit/Lightness: Sehr gute Übereinstimmung (0.5 < Abw. < 1)"));

    // Where the source colour comes from chooses its text.
    struct Title {
        const char* title;
        QString expected;
    };
    // La*b*, HLC and RGB pick the source's value text. CMYK, like the title "Meine Farben" above,
    // gives the source's name.
    const Title titles[] = {
        {"La*b*", source.LabStringS}, {"HLC", source.HLCStringS}, {"RGB", source.RGBStringS},
        {"CMYK", source.ColorLabel},
    };
    for (const Title& t : titles)
        EXPECT_EQ(panel->GetPdfData(QString::fromLatin1(t.title))[1], t.expected) << t.title;
}

TEST_F(NextPanel, ReportLinesForAnAtlasAndTheHueWrap)
{
    // The source equals the first patch, so rank 0 shows its CMYK name, its atlas position in
    // place of the values, and a difference of 0.00.
    panel->ChangeTarget(QStringLiteral("Probe Atlas"), kAtlases);
    panel->InitColor(lab(50, 60, 40));
    QStringList lines = panel->GetPdfData(QStringLiteral("La*b*"));
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[2], QStringLiteral("Probe Atlas"));
    EXPECT_EQ(lines[3], QStringLiteral("CMYK (000  080  060  000)"));
    EXPECT_EQ(lines[4], QStringLiteral("Atlas: Se01  Ze01  Sp01  "));
    EXPECT_EQ(lines[5], QStringLiteral("0.00"));
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(lines[4 + 7 * k].startsWith(QStringLiteral("Atlas: "))) << k;
    // In the optimum layout the atlas lines still describe the results.
    panel->setTryOptimum(true);
    // The report is the same list in the optimum layout as in the plain one.
    EXPECT_EQ(panel->GetPdfData(QStringLiteral("La*b*")), lines);

    // A source just below 360 degrees of hue and a result just above 0: the
    // hue grade takes the shorter way round (0.4 degrees, not 359.6).
    panel->setTryOptimum(false);
    panel->ChangeTarget(QStringLiteral("Einer"), kSystems);
    // Fast Rot's hue is atan2(0.2, 60), about 0.19 degrees. The source's hue is about 359.81
    // degrees. lines[7] is rank 0's hue grade.
    panel->InitColor(lab(50, 60, -0.2));
    lines = panel->GetPdfData(QStringLiteral("La*b*"));
    EXPECT_EQ(lines[3], QStringLiteral("Fast Rot"));
    EXPECT_EQ(lines[7], QStringLiteral("Grundfarbton/Hue: Fast exakte Übereinstimmung (0 < Abw. < 0.5)"));
}

TEST_F(NextPanel, BeforeTheFirstSearchTheReportHasPlaceholders)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), kSystems);
    const QStringList lines = panel->GetPdfData(QStringLiteral("Probe Farben"));
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("Probe Farben"));
    EXPECT_EQ(lines[3], QStringLiteral("...::: name of the 1st match :::..."));
    EXPECT_EQ(lines[17], QStringLiteral("...::: name of the 3rd match :::..."));
    EXPECT_EQ(lines[5], QString());
}

} // namespace
