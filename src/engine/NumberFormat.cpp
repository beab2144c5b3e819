#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace NumberFormat {

namespace {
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

QString formatNumber(double value, const QString& pattern, const QLocale& locale)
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
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::round(std::fabs(value) * scale);
    if (scaled == 0.0)
        value = 0.0;

    QString intPart;
    QString fracPart;
    if (decimals <= 15 && scaled < 1e15) {
        // Exact in whole numbers: the digits of round(|v| * 10^decimals).
        const qint64 n = qint64(scaled);
        qint64 unit = 1;
        for (int i = 0; i < decimals; ++i)
            unit *= 10;
        intPart = QString::number(n / unit);
        if (decimals > 0)
            fracPart = QString::number(n % unit).rightJustified(decimals, u'0');
    } else {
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
        out += locale.negativeSign();
    out += intPart;
    if (!fracPart.isEmpty()) {
        out += locale.decimalPoint();
        out += fracPart;
    }
    return out;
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
