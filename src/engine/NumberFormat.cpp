#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace NumberFormat {

namespace {
constexpr qint64 kPowersOfTen[] = {1LL,
                                   10LL,
                                   100LL,
                                   1000LL,
                                   10000LL,
                                   100000LL,
                                   1000000LL,
                                   10000000LL,
                                   100000000LL,
                                   1000000000LL,
                                   10000000000LL,
                                   100000000000LL,
                                   1000000000000LL,
                                   10000000000000LL,
                                   100000000000000LL,
                                   1000000000000000LL};

// The program's one rounding of a shown number: half away from zero.
double roundHalfAway(double v)
{
    return std::round(v);
}

std::optional<QLocale>& localeOverride()
{
    static std::optional<QLocale> loc;
    return loc;
}
} // namespace

QLocale displayLocale()
{
    return localeOverride() ? *localeOverride() : QLocale();
}

void setDisplayLocale(const QLocale& locale)
{
    localeOverride() = locale;
}

QString formatNumber(double value, const QString& pattern)
{
    return formatNumber(value, pattern, displayLocale());
}

namespace {

// Where the minus sign and the decimal mark come from: marks taken once, or a
// locale asked only when a number needs them.
struct MarkSource {
    const QLocale* locale;
    const Marks* marks;
    QString minus() const { return marks ? marks->minus : locale->negativeSign(); }
    QString point() const { return marks ? marks->point : locale->decimalPoint(); }
};

QString format(double value, const QString& pattern, const MarkSource& locale)
{
    if (std::isnan(value))
        value = 0.0;
    const qsizetype dot = pattern.indexOf(u'.');
    int fixedDecimals = 0;
    int optionalDecimals = 0;
    if (dot >= 0) {
        for (qsizetype i = dot + 1; i < pattern.size(); ++i) {
            if (pattern[i] == u'0') {
                fixedDecimals += 1 + optionalDecimals;
                optionalDecimals = 0;
            } else if (pattern[i] == u'#') {
                ++optionalDecimals;
            }
        }
    }
    const int decimals = fixedDecimals + optionalDecimals;
    if (std::isinf(value))
        value = value > 0 ? 1e300 : -1e300;

    // Round half away from zero at the wanted number of decimals.
    const double scale = decimals < int(std::size(kPowersOfTen)) ? double(kPowersOfTen[decimals])
                                                                  : std::pow(10.0, decimals);
    const double scaled = roundHalfAway(std::fabs(value) * scale);
    if (scaled == 0.0)
        value = 0.0;

    if (decimals < int(std::size(kPowersOfTen)) && scaled < 1e15) {
        // Exact in whole numbers: the digits of round(|v| * 10^decimals),
        // written right to left into one buffer.
        const qint64 unit = kPowersOfTen[decimals];
        qint64 whole = qint64(scaled) / unit;
        qint64 fraction = qint64(scaled) % unit;
        char16_t fracDigits[16];
        for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
            fracDigits[i] = char16_t(u'0' + fraction % 10);
        int shownDecimals = decimals;
        while (shownDecimals > fixedDecimals && fracDigits[shownDecimals - 1] == u'0')
            --shownDecimals;
        char16_t intDigits[20];
        int intCount = 0;
        do {
            intDigits[intCount++] = char16_t(u'0' + whole % 10);
            whole /= 10;
        } while (whole > 0);

        const QString minus = value < 0.0 ? locale.minus() : QString();
        const QString point = shownDecimals > 0 ? locale.point() : QString();
        QString out(minus.size() + intCount + point.size() + shownDecimals, Qt::Uninitialized);
        QChar* at = std::copy(minus.cbegin(), minus.cend(), out.data());
        while (intCount > 0)
            *at++ = QChar(intDigits[--intCount]);
        if (shownDecimals > 0) {
            at = std::copy(point.cbegin(), point.cend(), at);
            std::copy(fracDigits, fracDigits + shownDecimals, reinterpret_cast<char16_t*>(at));
        }
        return out;
    }

    QString intPart;
    QString fracPart;
    {
        // Never printf: its decimal mark follows the process locale.
        char buf[512];
        const auto res = std::to_chars(buf, buf + sizeof buf, scaled / scale, std::chars_format::fixed, decimals);
        const QString digits = QString::fromLatin1(buf, res.ptr - buf);
        intPart = digits;
        const qsizetype p = digits.indexOf(u'.');
        if (p >= 0) {
            intPart = digits.left(p);
            fracPart = digits.mid(p + 1);
        }
    }
    while (fracPart.size() > fixedDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    if (intPart.isEmpty())
        intPart = QStringLiteral("0");

    QString out;
    if (value < 0.0)
        out += locale.minus();
    out += intPart;
    if (!fracPart.isEmpty()) {
        out += locale.point();
        out += fracPart;
    }
    return out;
}

} // namespace

Marks marksOf(const QLocale& locale)
{
    return {locale.negativeSign(), locale.decimalPoint()};
}

QString formatNumber(double value, const QString& pattern, const QLocale& locale)
{
    return format(value, pattern, {&locale, nullptr});
}

QString formatNumber(double value, const QString& pattern, const Marks& marks)
{
    return format(value, pattern, {nullptr, &marks});
}

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == 0.0)
        return QStringLiteral("0");
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    // Shortest text that reads back to the same double; plain decimal digits
    // (0.3138, not 3.138e-01) unless the value is very large or very small.
    char buf[128];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific);
    *res.ptr = '\0';
    const char* e = std::strchr(buf, 'e');
    int exponent = 0;
    if (e) {
        const char* digits = e[1] == '+' ? e + 2 : e + 1;
        std::from_chars(digits, res.ptr, exponent);
    }
    const std::chars_format form
        = exponent >= -7 && exponent < 17 ? std::chars_format::fixed : std::chars_format::general;
    res = std::to_chars(buf, buf + sizeof buf - 1, value, form);
    return QString::fromLatin1(buf, res.ptr - buf);
}

namespace {

// The power of ten of a number's first significant digit, for a number in
// the form the reader below collects ("-0.00123e-7"); saturates instead of
// overflowing on absurd exponents.
long long decimalMagnitude(const QByteArray& num)
{
    qsizetype i = (num.startsWith('-') || num.startsWith('+')) ? 1 : 0;
    long long leadingDigits = 0; // significant digits before the decimal mark
    long long fractionZeros = 0; // zeros after the mark before the first significant digit
    bool significant = false;
    for (; i < num.size() && num[i] >= '0' && num[i] <= '9'; ++i) {
        significant = significant || num[i] != '0';
        if (significant)
            ++leadingDigits;
    }
    if (i < num.size() && num[i] == '.')
        for (++i; i < num.size() && num[i] >= '0' && num[i] <= '9'; ++i) {
            if (significant)
                continue;
            if (num[i] != '0')
                significant = true;
            else
                ++fractionZeros;
        }
    long long exponent = 0;
    if (i < num.size() && num[i] == 'e') {
        ++i;
        const bool negative = i < num.size() && num[i] == '-';
        if (i < num.size() && (num[i] == '-' || num[i] == '+'))
            ++i;
        for (; i < num.size(); ++i)
            exponent = std::min(exponent * 10 + (num[i] - '0'), 1000000000LL);
        if (negative)
            exponent = -exponent;
    }
    const long long position = leadingDigits > 0 ? leadingDigits - 1 : -(fractionZeros + 1);
    return position + exponent;
}

// The leading number of a text. Beyond the range of a double it reads as
// zero; with infinities, a number too large reads as an infinity of its sign.
double readNumber(const QString& text, bool infinities)
{
    // Lenient: skip leading blanks, take the longest leading number, ignore the rest.
    const QByteArray s = text.trimmed().toLatin1();
    qsizetype i = 0;
    const qsizetype n = s.size();
    QByteArray num;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        num += s[i++];
    bool digits = false;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
        num += s[i++];
        digits = true;
    }
    if (i < n && s[i] == '.') {
        num += s[i++];
        while (i < n && s[i] >= '0' && s[i] <= '9') {
            num += s[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        qsizetype j = i + 1;
        QByteArray ex = "e";
        if (j < n && (s[j] == '+' || s[j] == '-'))
            ex += s[j++];
        bool expDigits = false;
        while (j < n && s[j] >= '0' && s[j] <= '9') {
            ex += s[j++];
            expDigits = true;
        }
        if (expDigits)
            num += ex;
    }
    // from_chars reads the C form whatever the process locale is (strtod
    // would stop at the "." under a German locale); it takes no leading "+".
    const char* first = num.constData();
    const char* last = first + num.size();
    if (*first == '+')
        ++first;
    double v = 0.0;
    const auto res = std::from_chars(first, last, v);
    if (res.ec == std::errc::result_out_of_range) {
        if (!infinities || decimalMagnitude(num) <= 0)
            return 0.0;
        return num.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                   : std::numeric_limits<double>::infinity();
    }
    if (res.ec != std::errc())
        return 0.0;
    return v;
}

} // namespace

double textToNumber(const QString& text)
{
    return readNumber(text, false);
}

double textToFieldNumber(const QString& text)
{
    // A field clamps an infinity to its maximum like any other large value.
    return readNumber(text, true);
}

int toInt32(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int shownWhole(double v)
{
    return toInt32(roundHalfAway(v));
}

QString decimalSeparator()
{
    return formatNumber(1.1, QStringLiteral("0.0")).mid(1, 1);
}

QString shownDecimalText(const QString& stored)
{
    QString shown = stored;
    const qsizetype comma = shown.indexOf(QLatin1Char(','));
    if (comma >= 0)
        shown.replace(comma, 1, decimalSeparator());
    return shown;
}

} // namespace NumberFormat
