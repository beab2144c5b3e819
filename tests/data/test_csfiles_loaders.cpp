#include "data/CSFiles.h"
#include "collection_fixtures.h"
#include "engine/NumberFormat.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(CSFilesPopup, SortedNamesAndTheFourthSelected)
{
    struct Case {
        QStringList registered;
        QStringList rows;
        int selected;
    };
    const Case cases[] = {
        {{"Eps", "alpha", "Delta", "Beta", "Gamma"}, {"alpha", "Beta", "Delta", "Eps", "Gamma"}, 3},
        {{"B", "A"}, {"A", "B"}, 1},
        {{"Solo"}, {"Solo"}, 0},
        {{}, {}, -1},
    };
    for (const Case& c : cases) {
        CSFiles::ScanAllSystemsWithProgress(QString());
        for (const QString& name : c.registered)
            CSFiles::ColorSystems.insert(name, "/x/" + name);
        QStringList rows{"old"};
        EXPECT_EQ(CSFiles::PopulateCLFPopup(rows), c.selected);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(CSFilesPopup, BeforeAnyScanTheRowsStay)
{
    CSFiles::registryBuilt = false;
    CSFiles::ColorSystems.clear();
    QStringList rows{"a", "b"};
    EXPECT_EQ(CSFiles::PopulateCLFPopup(rows), 1);
    EXPECT_EQ(rows, QStringList({"a", "b"}));
    QStringList none;
    EXPECT_EQ(CSFiles::PopulateCLFPopup(none), -1);
    CSFiles::registryBuilt = true;
}

TEST(CSFilesRows, CellsFromTheNameField)
{
    struct Case {
        const char* name;
        const char* label;
        const char* lrv;
        const char* zelvo;
    };
    const Case cases[] = {
        {"A12", "A12", "", ""},
        {"A12#45,5#", "A12", "45,5", ""},
        {"A12#45,5#Zelvo 1", "A12", "45,5", "Zelvo 1"},
        {"A#1#2#3", "A", "1", "2"},
        {"#7#", "", "7", ""},
    };
    for (const Case& c : cases) {
        const CSFiles::ColorRow row = CSFiles::colorRow(c.name, 50.25f, -12.3f, 7.1f);
        EXPECT_EQ(row[0], c.label);
        EXPECT_EQ(row[4], c.lrv);
        EXPECT_EQ(row[5], c.zelvo);
        // The La*b* cells read back to the stored values.
        EXPECT_EQ(NumberFormat::textToNumber(row[1]), double(50.25f));
        EXPECT_EQ(NumberFormat::textToNumber(row[2]), double(-12.3f));
        EXPECT_EQ(NumberFormat::textToNumber(row[3]), double(7.1f));
    }
}

} // namespace

#include "engine/EngineTestSupport.h"

namespace {

QByteArray systemFile(const QByteArray& kind = "clf\x05", bool listed = true)
{
    QByteArray bytes = fixture::header(kind, "German_Test", listed);
    fixture::record(bytes, "A12", 50.5f, -3.25f, 7);
    fixture::record(bytes, "B#45,5#", 60, 1, 2);
    fixture::record(bytes, "C#12,0#Zelvo 7", 70, 3, 4);
    fixture::record(bytes, QString::fromUtf8("Grün#8,1#").toUtf8(), 30, -20, 10);
    return bytes;
}

TEST(CSFilesLoaders, ListAndArrayMatchRecordForRecord)
{
    resetEngine();
    QTemporaryDir dir;
    // Any kind and an unlisted file are read the same; a record cut short is dropped.
    QByteArray cut = systemFile("rgb\x05", false);
    fixture::record(cut, "Garbage", 1, 2, 3);
    cut.chop(3);
    for (const QByteArray& bytes : {systemFile(), cut}) {
        const QString path = fixture::write(dir.path(), "s.vtq", bytes);
        std::vector<CSFiles::ColorRow> rows(7);
        std::vector<EasyColor> colours(2);
        ASSERT_TRUE(CSFiles::ReadSystemToListAndArray(path, rows, colours));
        ASSERT_EQ(colours.size(), 4u);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], (CSFiles::ColorRow{"A12", "50.5", "-3.25", "7", "", ""}));
        EXPECT_EQ(rows[2][0], "C");
        EXPECT_EQ(rows[2][4], "12,0");
        EXPECT_EQ(rows[2][5], "Zelvo 7");
        EXPECT_EQ(rows[3][0], QString::fromUtf8("Grün"));
        EXPECT_EQ(colours[1].Name, "B");
        EXPECT_EQ(colours[1].YString, "45,5");
        EXPECT_EQ(colours[3].a, -20.0);
        EXPECT_EQ(colours[0].L, 50.5);
    }
}

TEST(CSFilesLoaders, FailuresLeaveNoRowWithoutAColour)
{
    resetEngine();
    QTemporaryDir dir;
    const QString headerOnly = fixture::write(dir.path(), "h.vtq", fixture::header("clf\x05", "German_H"));
    const QString cutHeader = fixture::write(dir.path(), "c.vtq", fixture::header("clf\x05", "German_H").left(5));
    for (const QString& path : {QString(), dir.path() + "/missing.vtq", headerOnly, cutHeader}) {
        std::vector<CSFiles::ColorRow> rows(3);
        std::vector<EasyColor> colours(3);
        CSFiles::ReadSystemToListAndArray(path, rows, colours);
        EXPECT_TRUE(rows.empty()) << path.toStdString();
        EXPECT_TRUE(colours.empty()) << path.toStdString();
        std::vector<EasyColor> easy(2);
        CSFiles::ReadSystemToArray(path, easy);
        EXPECT_TRUE(easy.empty());
    }
}

TEST(CSFilesLoaders, CompleteColoursAreConvertedSeparately)
{
    resetEngine();
    QTemporaryDir dir;
    const QString path = fixture::write(dir.path(), "s.vtq", systemFile());
    std::vector<CompleteColor> colours(1);
    CSFiles::ReadSystemToArray(QString(), colours);
    EXPECT_EQ(colours.size(), 1u);  // no file: kept
    CSFiles::ReadSystemToArray(path, colours);
    ASSERT_EQ(colours.size(), 4u);
    EXPECT_EQ(colours[2].ColorLabel, "C");
    EXPECT_EQ(colours[2].ZelvoString, "Zelvo 7");
    EXPECT_EQ(colours[2].L(), 70.0);
    EXPECT_EQ(colours[0].L(), 50.5);
    EXPECT_GT(colours[2].Red, colours[3].Red);  // converted, each its own colour
    CSFiles::ReadSystemToArray(dir.path() + "/missing.vtq", colours);
    EXPECT_TRUE(colours.empty());
}

TEST(CSFilesLoaders, CMYKBooksFromTheirFolder)
{
    QTemporaryDir dir;
    QByteArray book = fixture::header("kvt\x05", "German_K", false);
    fixture::record(book, "001002003025050075100#more", 50, 1, 2);
    fixture::record(book, "001002004000000000000", 95, 0, -2);
    QByteArray cut = book;
    fixture::record(cut, "001002005100000000000", 55, -37, -50);
    cut.chop(1);  // a patch cut short never joins the book
    fixture::write(dir.path(), "KVT BOOK K.vtq", cut);
    fixture::write(dir.path(), "KVT BOOK N.vtq", book);
    fixture::write(dir.path(), "KVT BOOK Z.vtq", fixture::header("kvt\x05", "German_Z"));
    QByteArray conversion = fixture::header("kvt\x05", "German_KVT");
    fixture::labRecord(conversion, 95, 0, -2);
    fixture::labRecord(conversion, 12.5f, -3.25f, 7);
    fixture::labRecord(conversion, 1, 1, 1);
    conversion.chop(1); // the last node cut short is dropped
    fixture::write(dir.path(), "KVT.vtq", conversion);

    CSFiles::Lab2CMYKArrayH = {EasyColor(1, 2, 3, "old")};
    CSFiles::ReadCMYKAtlasValues(dir.path());
    ASSERT_EQ(CSFiles::CMYK2LabBig.size(), 2u);
    EXPECT_EQ(CSFiles::CMYK2LabBig[1].L, 12.5);
    EXPECT_EQ(CSFiles::CMYK2LabBig[1].a, -3.25);
    EXPECT_EQ(CSFiles::CMYK2LabBig[1].b, 7);
    ASSERT_EQ(CSFiles::Lab2CMYKArrayK.size(), 2u);
    EXPECT_EQ(CSFiles::Lab2CMYKArrayK[0].Name, "001002003025050075100");
    EXPECT_EQ(CSFiles::Lab2CMYKArrayN.size(), 2u);
    EXPECT_TRUE(CSFiles::Lab2CMYKArrayZ.empty());
    EXPECT_TRUE(CSFiles::Lab2CMYKArrayH.empty());  // missing book H

    EasyColor colour(51, 1, 2, "x");
    ColorEngineSetup::Lab2CMYK(colour, false);
    EXPECT_EQ(colour.Cyan, 25);
    EXPECT_EQ(colour.Magenta, 50);
    EXPECT_EQ(colour.Yellow, 75);
    EXPECT_EQ(colour.Black, 100);
    ColorEngineSetup::Lab2CMYK(colour, true);
    EXPECT_EQ(colour.Black, 0);

    // Without the folder nothing is replaced.
    CSFiles::ReadCMYKAtlasValues(dir.path() + "/none");
    EXPECT_EQ(CSFiles::Lab2CMYKArrayK.size(), 2u);
    for (auto* b : {&CSFiles::Lab2CMYKArrayK, &CSFiles::Lab2CMYKArrayN, &CSFiles::Lab2CMYKArrayZ})
        b->clear();
    CSFiles::CMYK2LabBig.clear();
}

} // namespace
