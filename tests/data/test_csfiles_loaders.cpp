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
