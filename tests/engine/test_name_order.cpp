// The order of names: the locale's collation with numbers compared as numbers.
#include "engine/NameOrder.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <cstddef>

TEST(NameOrder, NumbersCompareAsNumbersInEveryLocale)
{
    // Each list is in the wanted order in both locales.
    const QStringList sorted[] = {
        {"Ton 2", "Ton 9", "Ton 10", "Ton 100"},
        {"2 Blau", "10 Blau", "Blau"},
        {"a2b", "a2c", "a10b"},
        {"Ton 1.5", "Ton 1.10"}, // each digit run a number of its own
        {"Ton 99999999999999999999", "Ton 100000000000000000000"}, // beyond 64 bits
        {"Ton 7 Rot", "Ton 07 Rot 2", "Ton 7 Rot 10"},               // leading zeros do not count
    };
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const NameOrder order(locale);
        for (const QStringList& want : sorted) {
            QStringList names(want.rbegin(), want.rend());
            order.sort(names);
            EXPECT_EQ(names, want) << locale.name().toStdString();
            for (qsizetype i = 1; i < want.size(); ++i) {
                EXPECT_LT(order.compare(want[i - 1], want[i]), 0) << want[i - 1].toStdString();
                EXPECT_GT(order.compare(want[i], want[i - 1]), 0) << want[i].toStdString();
            }
        }
        EXPECT_EQ(order.compare("Ton 07", "ton 7"), 0);
    }
}

TEST(NameOrder, TheLocalesCollationOrdersTheLetters)
{
    QStringList names = {"Zeder", "Ärmel", "apfel", "Moos"};
    NameOrder(QLocale(QLocale::German, QLocale::Germany)).sort(names);
    EXPECT_EQ(names, (QStringList{"apfel", "Ärmel", "Moos", "Zeder"}));
    names = {"Zeder", "Ärmel", "apfel", "Moos"};
    NameOrder(QLocale::c()).sort(names); // character codes, letter case aside
    EXPECT_EQ(names, (QStringList{"apfel", "Moos", "Zeder", "Ärmel"}));
    // Names equal in the order keep their given order.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        names = {"Ton 07", "ton 7", "TON 007"};
        NameOrder(locale).sort(names);
        EXPECT_EQ(names, (QStringList{"Ton 07", "ton 7", "TON 007"})) << locale.name().toStdString();
    }
}

namespace {
// A text of every unit of a UTF-16 literal, U+0000 included.
template <size_t N>
QString u(const char16_t (&units)[N])
{
    return QString(reinterpret_cast<const QChar*>(units), qsizetype(N - 1));
}
} // namespace

// compare is the order of the sort keys, also at the edges where the
// collator's own compare once differed: the empty text, U+0000, ignorable
// characters and characters beyond 16 bits. A sort by keys then keeps names
// that compare equal together.
TEST(NameOrder, CompareAgreesWithTheSortKeys)
{
    QStringList names = {
        u(u""),        u(u"\u0000"),    u(u"\u200B"),        u(u"A\u0000B"), u(u"A\u0000C"), u(u"1"),
        u(u"0001\u0000aaa"), u(u"\U0001F600"), u(u"\uFFFD"), u(u"Ton \U0001F600"), u(u"Ton \uFF21"),
    };
    // A random table from an alphabet of such characters, digits and letters.
    const QString alphabet = u(u"aAbZ\u00E4\u00C4\u00DF 09\u0000\u200B\uFFFD\uFF21\U0001F600\U0001F601");
    ASSERT_EQ(alphabet.size(), 18);
    ASSERT_EQ(names[3].size(), 3) << "U+0000 inside a name was lost";
    QRandomGenerator random(38);
    for (int i = 0; i < 120; ++i) {
        QString s;
        for (int n = int(random.bounded(6u)); n > 0; --n) {
            qsizetype at = random.bounded(alphabet.size());
            if (alphabet[at].isLowSurrogate())
                --at;
            s += alphabet.mid(at, alphabet[at].isHighSurrogate() ? 2 : 1);
        }
        names << s;
    }

    auto sign = [](int v) { return (v > 0) - (v < 0); };
    auto show = [](const QString& s) { return s.toUtf8().toHex(' ').toStdString(); };
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany), QLocale()}) {
        SCOPED_TRACE(locale.name().toStdString());
        const NameOrder order(locale);
        for (const QString& a : names)
            for (const QString& b : names) {
                const int c = order.compare(a, b);
                ASSERT_EQ(c, sign(order.sortKey(a).compare(order.sortKey(b)))) << show(a) << " | " << show(b);
                ASSERT_EQ(c, -order.compare(b, a));
                ASSERT_EQ(order(a, b), c < 0);
            }
        // Sorted, the names never step back in compare's order: equal ones stand together.
        QStringList sorted = names;
        order.sort(sorted);
        for (qsizetype i = 1; i < sorted.size(); ++i)
            ASSERT_LE(order.compare(sorted[i - 1], sorted[i]), 0) << show(sorted[i - 1]) << " | " << show(sorted[i]);
        for (qsizetype i = 0; i < sorted.size(); ++i)
            for (qsizetype j = i + 2; j < sorted.size(); ++j) {
                if (order.compare(sorted[i], sorted[j]) == 0) {
                    ASSERT_EQ(order.compare(sorted[i], sorted[j - 1]), 0) << show(sorted[i]) << " | " << show(sorted[j]);
                }
            }
    }
    // In the C locale the order is that of the code points.
    const NameOrder c(QLocale::c());
    EXPECT_GT(c.compare(u(u"\U0001F600"), u(u"\uFFFD")), 0);
    EXPECT_GT(c.compare(u(u"Ton \U0001F600"), u(u"Ton \uFF21")), 0);
}
