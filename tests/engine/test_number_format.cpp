#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using NumberFormat::formatNumber;

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* c;      // C locale
    const char* german; // decimal comma
};

TEST(NumberFormat, PatternsInBothLocales)
{
    const FormatCase cases[] = {
        {50.0, "###.00", "50.00", "50,00"},
        {0.0, "###.00", "0.00", "0,00"},
        {0.004, "###.00", "0.00", "0,00"},
        {-0.004, "-###.00", "0.00", "0,00"},   // never "-0.00"
        {-12.345, "-###.00", "-12.35", "-12,35"}, // half away from zero
        {12.344, "-###.00", "12.34", "12,34"},
        {0.0, "###", "0", "0"},                 // at least one digit
        {359.6, "###", "360", "360"},
        {-3.4, "###", "-3", "-3"},               // the sign stays
        {0.96422, "#.0000", "0.9642", "0,9642"},
        {0.34567, "##.00000", "0.34567", "0,34567"},
        {3.7, "#.##", "3.7", "3,7"},
        {1234.5, "###.00", "1234.50", "1234,50"},
    };
    const QLocale c = QLocale::c();
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const auto& fc : cases) {
        SCOPED_TRACE(std::string(fc.pattern) + " " + QString::number(fc.value, 'g', 17).toStdString());
        EXPECT_EQ(formatNumber(fc.value, QString::fromLatin1(fc.pattern), c).toStdString(), fc.c);
        EXPECT_EQ(formatNumber(fc.value, QString::fromLatin1(fc.pattern), de).toStdString(), fc.german);
    }
}

TEST(NumberFormat, DataTextRoundTripsAndReadsLeniently)
{
    for (double v : {0.0, 1.0, -0.5, 0.1, 1.0 / 3.0, 96.42956764295677, 1e-9, 255.0}) {
        const QString t = NumberFormat::numberToText(v);
        EXPECT_EQ(NumberFormat::textToNumber(t), v) << t.toStdString();
        EXPECT_FALSE(t.contains(u',')) << t.toStdString();
    }
    EXPECT_EQ(NumberFormat::numberToText(255.0), QStringLiteral("255"));
    // Whole and small numbers keep plain decimal digits.
    EXPECT_EQ(NumberFormat::numberToText(100.0), QStringLiteral("100"));
    EXPECT_EQ(NumberFormat::numberToText(-300.0), QStringLiteral("-300"));
    EXPECT_EQ(NumberFormat::numberToText(1e-5), QStringLiteral("0.00001"));
    EXPECT_EQ(NumberFormat::numberToText(0.3138), QStringLiteral("0.3138"));
    EXPECT_EQ(NumberFormat::numberToText(1e20), QStringLiteral("1e+20"));
    EXPECT_EQ(NumberFormat::numberToText(1e-9), QStringLiteral("1e-09"));
    EXPECT_EQ(NumberFormat::numberToText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(NumberFormat::numberToText(-12.5), QStringLiteral("-12.5"));
    EXPECT_EQ(NumberFormat::numberToText(123456.789), QStringLiteral("123456.789"));
    EXPECT_EQ(NumberFormat::numberToText(0.5), QStringLiteral("0.5"));

    // The data form and a value field's reading differ only beyond the range
    // of a double: the data form reads 0, a field infinity of the sign.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double data;
        double field;
    } reads[] = {{"12.5abc", 12.5, 12.5},
                 {"  -3", -3.0, -3.0},
                 {"abc", 0.0, 0.0},
                 {"", 0.0, 0.0},
                 {"1e3x", 1000.0, 1000.0},
                 {"7e", 7.0, 7.0},
                 {".5", 0.5, 0.5},
                 {"-", 0.0, 0.0},
                 {"4,5", 4.0, 4.0},
                 {"inf", 0.0, 0.0},
                 {"nan", 0.0, 0.0},
                 {"1e309", 0.0, inf},
                 {"-1e309", 0.0, -inf},
                 {"+0.0001e99999999999999999999", 0.0, inf},
                 {"1e-400", 0.0, 0.0},
                 {"-0.001e-350", 0.0, 0.0}};
    for (const auto& r : reads) {
        EXPECT_EQ(NumberFormat::textToNumber(QString::fromLatin1(r.text)), r.data) << r.text;
        EXPECT_EQ(NumberFormat::textToFieldNumber(QString::fromLatin1(r.text)), r.field) << r.text;
    }
    // Nothing is written that the reader would not read back: no "inf", no "nan".
    for (double v : {inf, -inf, std::nan("")})
        EXPECT_EQ(NumberFormat::numberToText(v), QStringLiteral("0")) << v;
}

} // namespace

TEST(NumberFormat, WholeNumbersDropTheFractionAndStayInside32Bits)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double in;
        int out;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483646.5, 2147483646},
        {3e9, std::numeric_limits<int>::max()},
        {-3e9, std::numeric_limits<int>::min()},
        {-2147483648.5, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
        {inf, 0},
        {-inf, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormat::toInt32(c.in), c.out) << c.in;
}
