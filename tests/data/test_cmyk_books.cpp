#include "data/CSFiles.h"
#include "collection_fixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray bookHeader()
{
    return fixture::header("kvt\x05", "German_KVT");
}

TEST(CSFilesConversionBook, RecordNumberIsTheNodeKey)
{
    QTemporaryDir dir;
    QByteArray bytes = bookHeader();
    for (int i = 0; i < 65536; ++i)
        fixture::labRecord(bytes, float(i % 101), float(i % 7) - 3, float(i / 4096));
    fixture::write(dir.path(), "KVT.vtq", bytes);
    std::vector<CMYKToLabColor> book;
    CSFiles::ReadCMYKConversionBook("KVT.vtq", book, dir.path());
    ASSERT_EQ(book.size(), 65536u);
    EXPECT_EQ(book[0].L, 0.0);
    EXPECT_EQ(book[4096].b, 1.0);
    EXPECT_EQ(book[65535].L, double(65535 % 101));
    EXPECT_EQ(book[65535].b, 15.0);
}

TEST(CSFilesConversionBook, ShortAndMissingFiles)
{
    QTemporaryDir dir;
    QByteArray twoAndABit = bookHeader();
    fixture::labRecord(twoAndABit, 1, 2, 3);
    fixture::labRecord(twoAndABit, 4, 5, 6);
    twoAndABit.append("\x01\x02\x03\x04\x05", 5);  // a record cut short
    fixture::write(dir.path(), "short.vtq", twoAndABit);
    fixture::write(dir.path(), "header.vtq", bookHeader());
    fixture::write(dir.path(), "cut.vtq", bookHeader().left(6));

    const std::vector<CMYKToLabColor> old{{9, 9, 9}};
    std::vector<CMYKToLabColor> book = old;
    CSFiles::ReadCMYKConversionBook("short.vtq", book, dir.path());
    ASSERT_EQ(book.size(), 2u);
    EXPECT_EQ(book[1].L, 4.0);
    EXPECT_EQ(book[1].b, 6.0);

    for (const char* name : {"header.vtq", "cut.vtq", "missing.vtq"}) {
        book = old;
        CSFiles::ReadCMYKConversionBook(name, book, dir.path());
        EXPECT_TRUE(book.empty()) << name;
    }
    // Without the folder the book keeps what it held.
    book = old;
    CSFiles::ReadCMYKConversionBook("short.vtq", book, dir.path() + "/missing folder");
    EXPECT_EQ(book.size(), 1u);
}

} // namespace
