/*
 * Converts the RGB set-up choice to and from the two semicolon-separated profile texts, and checks
 * a choice before it is accepted. textsOf writes ten profile fields: the gamma or -1, white x and
 * y, six primaries and the observer. It also writes three index fields: the curve marker and the
 * two popup positions. choiceOf reads them back by the same fixed positions, so the two must
 * change together. refusal tests the gamma range, each point's chromaticity and whether the
 * primaries lie on one line, then asks the engine to accept the built text. Snapshot copies the
 * global texts and observer and later writes them back before the calibration is rebuilt.
 */
#include "tools/rgbsetup/RGBSetupProfile.h"

#include "engine/ColorEngineSetup.h"
#include "engine/DisplayProfile.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"

#include <QStringList>

#include <cmath>

using NumberFormat::numberToText;
using NumberFormat::textToNumber;

namespace RGBSetupProfile {

namespace {

// Field n (from 1) of a text split at ";"; empty beyond the last.
QString field(const QStringList& fields, int n)
{
    // Positions of 0 or less, or past the end, give an empty string instead of indexing out of
    // range, so a text with too few fields still reads.
    return n >= 1 && n <= fields.size() ? fields[n - 1] : QString();
}

int clampIndex(int index, int last)
{
    // Pins an index read from text into 0..last, so a damaged index text still selects an existing
    // popup item: 12 with last 9 gives 9, and -3 gives 0.
    return index < 0 ? 0 : (index > last ? last : index);
}

// The names of the points in the order white, red, green, blue.
constexpr std::array<const char*, 4> kPointNames = {"Weißpunkt", "Rot", "Grün", "Blau"};

} // namespace

QString chromaticityText(double value)
{
    // Uses the five-decimal chromaticity mask, so preset numbers and stored numbers look alike in
    // the fields.
    return NumberFormat::formatNumber(value, kChromaticityMask);
}

std::array<double, 2> whitePreset(int index)
{
    using namespace RGBSpaceConstants;
    // The cases follow the order of kWhiteItems; index 5, the user's own white, falls to the
    // default like any other index.
    switch (index) {
    case 0:
        return {D50_x(), D50_y()};
    case 1:
        return {D55_x(), D55_y()};
    case 2:
        return {D65_x(), D65_y()};
    case 3:
        return {D75_x(), D75_y()};
    case 4:
        return {D93_x(), D93_y()};
    default:
        return {0.0, 0.0};
    }
}

std::array<double, 6> primariesPreset(int index)
{
    std::array<double, 6> out{};
    // Guards both ends, so the user entry (index 9) and any bad index give six zeros instead of
    // reading past the table.
    if (index < 0 || index >= int(kPrimariesPresets.size()))
        return out;
    // Each preset string holds six numbers in the order red x, red y, green x, green y, blue x,
    // blue y, which is the order of out.
    const QStringList f = QString::fromLatin1(kPrimariesPresets[size_t(index)]).split(u';');
    for (int i = 0; i < 6; ++i)
        out[size_t(i)] = textToNumber(field(f, i + 1));
    return out;
}

int sliderValueOf(double gamma)
{
    return NumberFormat::shownWhole(gamma * 100.0);
}

Texts textsOf(const Choice& c)
{
    // Under the sRGB curve the exponent is not kept; -1 takes its place as field 1, followed by
    // white, primaries and observer, ten fields in all.
    QString p = c.srgbCurve ? QStringLiteral("-1") : numberToText(c.gamma);
    for (double v : c.white)
        p += u';' + numberToText(v);
    for (double v : c.primaries)
        p += u';' + numberToText(v);
    p += u';' + QString::number(c.observer);
    // The index text repeats the curve choice in its first field, and choiceOf reads the curve
    // from there, not from the profile's gamma field.
    const QString marker = c.srgbCurve ? QStringLiteral("-1") : QStringLiteral("0");
    return {p, marker + u';' + QString::number(c.whiteIndex) + u';' + QString::number(c.primariesIndex)};
}

Choice choiceOf(const Texts& texts)
{
    // Positions: profile 1 gamma, 2 to 3 white, 4 to 9 primaries, 10 observer; indexes 1 marker, 2
    // to 3 popup positions.
    const QStringList p = texts.profile.split(u';');
    const QStringList ix = texts.indexes.split(u';');
    Choice c;
    c.srgbCurve = field(ix, 1) == QLatin1String("-1");
    c.gamma = textToNumber(field(p, 1));
    for (int i = 0; i < 2; ++i)
        c.white[size_t(i)] = textToNumber(field(p, 2 + i));
    for (int i = 0; i < 6; ++i)
        c.primaries[size_t(i)] = textToNumber(field(p, 4 + i));
    c.observer = NumberFormat::toInt32(textToNumber(field(p, 10)));
    c.whiteIndex = clampIndex(NumberFormat::toInt32(textToNumber(field(ix, 2))), kUserWhite);
    c.primariesIndex = clampIndex(NumberFormat::toInt32(textToNumber(field(ix, 3))), kUserPrimaries);
    return c;
}

QString refusal(const Choice& c)
{
    using NumberFormat::formatNumber;
    // The gamma range applies only to the exponent; the negated test also refuses NaN, which fails
    // every comparison.
    if (!c.srgbCurve && !(c.gamma >= kGammaMin && c.gamma <= kGammaMax))
        return QStringLiteral("Der Gammawert muss zwischen %1 und %2 liegen.")
            .arg(formatNumber(kGammaMin, QStringLiteral("0.00")), formatNumber(kGammaMax, QStringLiteral("0.00")));
    // Flattens white and primaries into x, y pairs, so point p sits at 2p and 2p+1 in the same
    // order as kPointNames.
    const std::array<double, 8> xy = {c.white[0], c.white[1], c.primaries[0], c.primaries[1],
                                      c.primaries[2], c.primaries[3], c.primaries[4], c.primaries[5]};
    for (size_t point = 0; point < 4; ++point) {
        const QString name = QString::fromUtf8(kPointNames[point]);
        const double x = xy[2 * point];
        const double y = xy[2 * point + 1];
        // Written as a negated test, so a NaN y is refused as well.
        if (!(y > 0.0))
            return name + QStringLiteral(": y muss größer als 0 sein.");
        // A spectral primary lies on x + y = 1; a white needs a positive z.
        if (point == 0 ? !(x + y < 1.0) : !(x + y <= 1.0 + 1e-12))
            return name + (point == 0 ? QStringLiteral(": x + y muss kleiner als 1 sein.")
                                      : QStringLiteral(": x + y darf nicht größer als 1 sein."));
    }
    // The primaries as the columns (x, y, z) of a matrix: on one line its
    // determinant vanishes. The bound is the engine's.
    const auto& q = c.primaries;
    // z = 1 - x - y for each primary; for example, the first preset's red (0.7347, 0.2653) gives z
    // 0.
    const double z[3] = {1 - q[0] - q[1], 1 - q[2] - q[3], 1 - q[4] - q[5]};
    // Cofactor expansion along the first row of the matrix whose rows are the primaries' x, y and
    // z values.
    const double det = q[0] * (q[3] * z[2] - q[5] * z[1]) - q[2] * (q[1] * z[2] - q[5] * z[0])
        + q[4] * (q[1] * z[1] - q[3] * z[0]);
    if (!(std::fabs(det) > 1e-6))
        return QStringLiteral("Die drei Primaries liegen auf einer Geraden und spannen keinen Farbraum auf.");
    // The last test builds the profile text and lets the engine decide, which covers anything the
    // tests above let through.
    if (!DisplayProfile::isUsableText(textsOf(c).profile))
        return QStringLiteral("Mit diesen Werten lässt sich kein RGB-Farbraum bilden.");
    // An empty text means accepted; the window tests it with isEmpty.
    return QString();
}

Snapshot Snapshot::take()
{
    return {{RGBSpaceConstants::crtProfile, RGBSpaceConstants::crtProfileIndexes}, RGBSpaceConstants::Observer};
}

void Snapshot::restore() const
{
    RGBSpaceConstants::crtProfile = texts.profile;
    RGBSpaceConstants::crtProfileIndexes = texts.indexes;
    RGBSpaceConstants::Observer = observer;
    // The calibration is rebuilt only after all three globals are set back, because it is built
    // from them.
    ColorEngineSetup::SetCalibrationCore();
}

} // namespace RGBSetupProfile
