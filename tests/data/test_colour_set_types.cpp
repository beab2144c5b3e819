// The file-type table: registration order and the types of colour sets and fans.
#include "data/FanTypes.h"
#include "data/FileTypeTable.h"
#include "data/Globals.h"
#include "data/MyTypes.h"

#include <gtest/gtest.h>

namespace {

TEST(ColourSetFileTypes, InitialisationOrderAndValues)
{
    FileTypeTable::clear();
    FileTypeTable::InitFileTypes([] {
        FileTypeTable::registerType({QStringLiteral("text"), QStringLiteral(".txt"), QStringLiteral("TEXT"),
                                     QStringLiteral("????")});
    });
    QStringList names;
    for (const FileType& t : FileTypeTable::all())
        names << t.Name;
    EXPECT_EQ(names, (QStringList{"text", "PDFFile", "DezideVeza File", "vtq", "text/plain", "zelvofan"}));

    const FileType vms = FileTypeTable::find(QStringLiteral("DezideVeza File"));
    EXPECT_EQ(vms.Extensions, ".nvms");
    EXPECT_EQ(vms.MacType, "nVMS");
    EXPECT_EQ(vms.MacCreator, "Qorv");
    EXPECT_EQ(vms.filter(), "Farbset-Datei (*.nvms)");
    EXPECT_TRUE(vms.matches(QStringLiteral("/x/Mein Set.NVMS")));
    EXPECT_FALSE(vms.matches(QStringLiteral("/x/Mein Set.nvms.txt")));
    EXPECT_EQ(MyTypes::pPDFFile.MacType, "pdf ");
    EXPECT_EQ(MyTypes::pVtq.MacCreator, "????");
    EXPECT_EQ(FanTypes::pZelvofan.Extensions, ".fan");
    EXPECT_EQ(FanTypes::pZelvofan.MacType, "ZFAN");
    EXPECT_EQ(FanTypes::pZelvofan.MacCreator, "krvx");
    EXPECT_EQ(FanTypes::pText.MacType, "TEXT");

    // A type is registered at most once.
    FileTypeTable::InitFileTypes({});
    EXPECT_EQ(FileTypeTable::all().size(), 6u);
    FileTypeTable::clear();
}

TEST(ColourSetFileTypes, RecordLineEnd)
{
    const QString saved = Globals::macEOL;
    Globals::macEOL.clear();
    EXPECT_EQ(Globals::recordEOL(), "\r");
    Globals::macEOL = QStringLiteral("\r");
    EXPECT_EQ(Globals::recordEOL(), "\r");
    Globals::macEOL = saved;
}

} // namespace
