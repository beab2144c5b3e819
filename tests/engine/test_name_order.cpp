// The order of names: the locale's collation with numbers compared as numbers.
#include "engine/NameOrder.h"

#include <gtest/gtest.h>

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
