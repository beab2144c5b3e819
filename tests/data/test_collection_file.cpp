#include "data/CollectionFile.h"
#include "collection_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(CollectionFileFormat, HeaderCutAnywhereIsRefused)
{
    const QByteArray whole = fixture::header("clf\x05" "desc", "x German_Name:y");
    for (qsizetype n = 0; n < whole.size(); ++n) {
        BinaryReader in(whole.left(n));
        CollectionFile::Header h;
        EXPECT_FALSE(CollectionFile::readHeader(in, h)) << n;
    }
    BinaryReader in(whole);
    CollectionFile::Header h;
    ASSERT_TRUE(CollectionFile::readHeader(in, h));
    EXPECT_EQ(h.kindTag(), "clf");
    EXPECT_EQ(h.displayName(), "Name");
    EXPECT_EQ(h.unused, 0x1234);
    EXPECT_TRUE(h.listed);
    EXPECT_TRUE(in.atEnd());
}

TEST(CollectionFileFormat, RecordsCutShortAreDropped)
{
    QByteArray records;
    fixture::record(records, "first#1,5#", 10, 20, 30);
    const qsizetype firstSize = records.size();
    fixture::record(records, "second", 40, 50, 60);
    // Every cut inside the second record drops it and keeps the first whole.
    for (qsizetype n = firstSize; n < records.size(); ++n) {
        BinaryReader in(records.left(n));
        CollectionFile::Record r;
        ASSERT_TRUE(CollectionFile::readRecord(in, r));
        EXPECT_EQ(r.name, "first#1,5#");
        EXPECT_EQ(r.b, 30.0f);
        EXPECT_FALSE(CollectionFile::readRecord(in, r)) << n;
        EXPECT_FALSE(CollectionFile::readRecord(in, r));
    }
}

TEST(CollectionFileFormat, DisplayNames)
{
    const struct {
        const char* nameString;
        const char* displayName;
    } cases[] = {
        {"German_Farben", "Farben"},
        {"English_Colours German_Farben:Beschreibung", "Farben"},
        {"German_Eins German_Zwei", "Eins "},
        {"German_A:B:C", "A"},
        {"Colours only", ""},
        {"German_Grün", "Grün"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollectionFile::displayNameFromNameString(QString::fromUtf8(c.nameString)),
                  QString::fromUtf8(c.displayName));
}

} // namespace
