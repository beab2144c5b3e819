/*
 * Turns a search outcome into the panel's label texts, the report's lines and graded sentences,
 * and maps group names to groups and search kinds. plainTexts and optimumTexts fill the optional
 * arrays of LabelTexts that UpdateMe copies into its labels. reportLines builds the report from
 * the same outcome in blocks of fixed length. GetApproximation turns a difference into a German
 * sentence through NextColors' grade index.
 */
#include "tools/next/NextTexts.h"

#include "engine/NumberFormat.h"

#include <cmath>

namespace NextTexts {

Group groupOf(const QString& name)
{
    if (name == colorSystemGroup())
        return Group::ColorSystem;
    if (name == cmykAtlasGroup())
        return Group::CMYKAtlas;
    if (name == rgbAtlasGroup())
        return Group::RGBAtlas;
    // Any other name gives None, and ChangeTarget then keeps its previous target.
    return Group::None;
}

bool isAtlas(Group g)
{
    return g == Group::CMYKAtlas || g == Group::RGBAtlas;
}

NextColors::TargetKind targetKind(Group g)
{
    switch (g) {
    case Group::CMYKAtlas:
        return NextColors::TargetKind::CMYKAtlas;
    case Group::RGBAtlas:
        return NextColors::TargetKind::RGBAtlas;
    default:
        // Group None searches as a colour system.
        return NextColors::TargetKind::ColorSystem;
    }
}

double difference(const CompleteColor& result)
{
    // lastDelta is taken under a square root: for example, 2.25 gives a difference of 1.5.
    return std::sqrt(result.lastDelta);
}

QString deltaText(const CompleteColor& result)
{
    // The number is always written with two decimals.
    return QStringLiteral("\u2206E = ") + NumberFormat::formatNumber(difference(result), QStringLiteral("##.00"));
}

AtlasInfo atlasInfo(const CompleteColor& result, Group g)
{
    // Every group except an RGB atlas names its position as CMYK.
    const QString kind = g == Group::RGBAtlas ? QStringLiteral("RGB") : QStringLiteral("CMYK");
    return NextColors::BuildAtlasPosition(kind, result.ColorLabel);
}

namespace {

QString grade(const CompleteColor& r)
{
    return NextColors::GetQuality(difference(r));
}

} // namespace

LabelTexts plainTexts(const NextColors::Outcome& outcome, Group g)
{
    LabelTexts t;
    // With no group the result has no arrays, so the labels keep their texts.
    if (g == Group::None)
        return t;
    std::array<QString, 3> names, deltas;
    for (size_t i = 0; i < 3; ++i) {
        const CompleteColor& r = *outcome.results[i];
        if (isAtlas(g)) {
            const AtlasInfo info = atlasInfo(r, g);
            names[i] = info.ColorInfo;
            // An atlas shows its position where a colour system shows the ΔE value.
            deltas[i] = info.ColorPosition + lineBreak() + grade(r);
        } else {
            names[i] = r.ColorLabel;
            deltas[i] = deltaText(r) + lineBreak() + grade(r);
        }
    }
    t.names = names;
    t.deltas = deltas;
    return t;
}

LabelTexts optimumTexts(const NextColors::Outcome& outcome, Group g)
{
    LabelTexts t;
    const CompleteColor& optimum = *outcome.optimum;
    // Label 0 takes a heading, label 1 is emptied and label 2 takes the optimum's name. Its values
    // are CMYK for a CMYK atlas and RGB otherwise.
    t.names = std::array<QString, 3>{QStringLiteral("Nächstliegende Farben"), QString(), optimum.ColorLabel};
    t.deltas = std::array<QString, 3>{QString(), QString(),
                                      g == Group::CMYKAtlas ? optimum.CMYKString : optimum.RGBString};
    // Group None still sets names and deltas but no matches.
    if (g == Group::None)
        return t;
    std::array<QString, 3> matches;
    for (size_t i = 0; i < 3; ++i) {
        const CompleteColor& r = *outcome.results[i];
        switch (g) {
        case Group::ColorSystem:
            matches[i] = r.ColorLabel + lineBreak() + deltaText(r) + lineBreak() + grade(r);
            break;
        case Group::CMYKAtlas: {
            const AtlasInfo info = atlasInfo(r, g);
            matches[i] = info.ColorInfo + lineBreak() + info.ColorPosition + lineBreak() + grade(r);
            break;
        }
        // The match text of an RGB atlas has two lines, without a grade.
        default: { // an RGB atlas: no grade
            const AtlasInfo info = atlasInfo(r, g);
            matches[i] = info.ColorInfo + lineBreak() + info.ColorPosition;
            break;
        }
        }
    }
    t.matches = matches;
    return t;
}

namespace {

// Per grade: the overall sentence and the axis sentence.
struct Approximation {
    const char* all;
    const char* axis;
};
// One entry per grade; the array is sized from NextColors::Grades, so the counts match.
inline constexpr std::array<Approximation, NextColors::Grades.size()> kApproximations{{
    {"Insgesamt: Farbe wird exakt getroffen", "Exakte Übereinstimmung (0 < \u2206 < 0.1)"},
    {"Insgesamt: Fast exakte Farbübereinstimmung", "Fast exakte Übereinstimmung (0 < \u2206 < 0.5)"},
    {"Insgesamt: Sehr gute Übereinstimmung, soeben unterscheidbar", "Sehr gute Übereinstimmung (0.5 < \u2206 < 1)"},
    {"Insgesamt: Farben stimmen gut überein, sind aber unterscheidbar", "Gute Übereinstimmung (1 < \u2206 < 2)"},
    {"Insgesamt: Farbe ist ähnlich, mit deutlich erkennbaren Unterschied", "bedingte Übereinstimmung (2 < \u2206 < 5)"},
    {"Insgesamt: Farbe ist verschieden, aber noch als ähnlich erkennbar", "wenig Übereinstimmung (5 < \u2206 < 10)"},
    {"Insgesamt: Farbe ist deutlich verschieden, keine Übereinstimmung", "keine Übereinstimmung (\u2206 > 10)"},
}};

} // namespace

QString GetApproximation(const QString& kind, double x)
{
    // The same grade index chooses the entry for every kind.
    const Approximation& a = kApproximations[size_t(NextColors::gradeIndex(x))];
    if (kind == QLatin1String("all"))
        return QString::fromUtf8(a.all);
    QString sentence = QString::fromUtf8(a.axis);
    // In the axis sentences the delta symbol is replaced by "Abw.".
    sentence.replace(QStringLiteral("\u2206"), QStringLiteral("Abw."));
    if (kind == QLatin1String("H"))
        return QStringLiteral("Grundfarbton/Hue: ") + sentence;
    if (kind == QLatin1String("L"))
        return QStringLiteral("Helligkeit/Lightness: ") + sentence;
    if (kind == QLatin1String("C"))
        return QStringLiteral("Sättigung/Chroma: ") + sentence;
    // An unknown kind gets the axis sentence without any prefix.
    return sentence;
}

QStringList reportLines(const QString& title, const CompleteColor* source, const QString& targetName, Group g,
                        const NextColors::Outcome* outcome)
{
    QStringList lines;
    lines << title;
    QString sourceText;
    if (source) {
        // The title chooses which of the source's strings is shown; any other title uses its
        // label.
        if (title == QLatin1String("La*b*"))
            sourceText = source->LabStringS;
        else if (title == QLatin1String("HLC"))
            sourceText = source->HLCStringS;
        else if (title == QLatin1String("RGB"))
            sourceText = source->RGBStringS;
        else
            sourceText = source->ColorLabel;
    }
    lines << sourceText << targetName;

    // The count is fixed: 3 header lines plus 7 lines for each of the 3 results make 24, with or
    // without a search.
    const bool searched = source && outcome && outcome->results[0];
    for (size_t k = 0; k < 3; ++k) {
        if (!searched) {
            // The placeholder name and six empty lines keep each block at seven lines.
            lines << QString::fromUtf8(kNamePlaceholders[k]);
            for (int e = 0; e < 6; ++e)
                lines << QString();
            continue;
        }
        const CompleteColor& r = *outcome->results[k];
        if (isAtlas(g)) {
            const AtlasInfo info = atlasInfo(r, g);
            lines << info.ColorInfo << info.ColorPosition;
        } else {
            lines << r.ColorLabel << r.LabStringS;
        }
        const double d = difference(r);
        // The difference is written as ###.00 and followed by four sentences: overall, then hue
        // (through hueDifference), lightness and chroma, each result minus source. A negative axis
        // difference goes to gradeIndex as it is.
        lines << NumberFormat::formatNumber(d, QStringLiteral("###.00")) << GetApproximation(QStringLiteral("all"), d)
              << GetApproximation(QStringLiteral("H"), NextColors::hueDifference(r.H, source->H))
              << GetApproximation(QStringLiteral("L"), r.L() - source->L())
              << GetApproximation(QStringLiteral("C"), r.C - source->C);
    }
    return lines;
}

} // namespace NextTexts
