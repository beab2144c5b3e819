#include "data/BinaryReader.h"

#include <gtest/gtest.h>

namespace {

TEST(BinaryReader, ReadsLittleEndianAndRoundTripsTheWriter)
{
    BinaryWriter w;
    w.writePString("clf\x05");
    w.writeInt16(-2);
    w.writeBoolean(true);
    w.writeSingle(50.25f);
    w.writeInt32(0x01020304);
    BinaryReader r(w.bytes());
    EXPECT_EQ(r.readPString(), QByteArray("clf\x05"));
    EXPECT_EQ(r.readInt16(), -2);
    EXPECT_TRUE(r.readBoolean());
    EXPECT_EQ(r.readSingle(), 50.25f);
    EXPECT_EQ(r.readInt32(), 0x01020304);
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.failed());
    EXPECT_EQ(QByteArray::fromHex("0f27"), QByteArray("\x0f\x27", 2));
    BinaryReader nine(QByteArray::fromHex("0f27"));
    EXPECT_EQ(nine.readInt16(), 9999);
}

TEST(BinaryReader, NeverReadsPastTheEnd)
{
    // A string whose length byte promises more than the file holds.
    BinaryReader r(QByteArray::fromHex("0a414243"));
    EXPECT_TRUE(r.readPString().isEmpty());
    EXPECT_TRUE(r.failed());
    EXPECT_EQ(r.readSingle(), 0.0f); // stays failed
    BinaryReader half(QByteArray::fromHex("0000"));
    EXPECT_EQ(half.readSingle(), 0.0f);
    EXPECT_TRUE(half.failed());
    EXPECT_FALSE(BinaryReader::fromFile(QStringLiteral("/nonexistent/x.vtq")).opened());
}

} // namespace
