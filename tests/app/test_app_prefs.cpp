// The tools palette's preferences file and the installed help pages.
#include "app/PalettePrefs.h"
#include "common/FileSizeLimit.h"
#include "common/TestOverrides.h"
#include "controls/platform/AppRelated.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(PalettePrefsTest, ReadsOnlyZeroAndOneAndTreatsAnythingElseAsZero)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs");
    struct Case {
        const char* what;
        QByteArray bytes; // empty with exists false: no file
        bool exists;
        int gState, buttonState;
    };
    const Case cases[] = {
        {"none", {}, false, 0, 0},
        {"1/0", QByteArray("\x01\x00", 2), true, 1, 0},
        {"0/1", QByteArray("\x00\x01", 2), true, 0, 1},
        {"1/1", QByteArray("\x01\x01", 2), true, 1, 1},
        {"cut short", QByteArray("\x01", 1), true, 0, 0},
        {"empty", QByteArray(), true, 0, 0},
        {"2/2", QByteArray("\x02\x02", 2), true, 0, 0},
        {"255/1", QByteArray("\xFF\x01", 2), true, 0, 1},
        {"longer", QByteArray("\x01\x01\x07", 3), true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        if (c.exists)
            writeBytes(path, c.bytes);
        const PalettePrefs::State s = PalettePrefs::read(path);
        EXPECT_EQ(s.gState, c.gState);
        EXPECT_EQ(s.buttonState, c.buttonState);
    }
}

TEST(PalettePrefsTest, WritesTwoBytesAndAFailedWriteLeavesNothingBroken)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs");
    writeBytes(path, QByteArray("\x01\x01", 2));
    ASSERT_TRUE(PalettePrefs::write(path, {0, 1}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x00\x01", 2));
    f.close();

    // A folder that cannot be written to: reported, and the old file is untouched.
    EXPECT_FALSE(PalettePrefs::write(dir.filePath("missing/prefs"), {1, 1}));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing/prefs")));
    // A folder standing where the file should be.
    QDir().mkpath(dir.filePath("folder"));
    EXPECT_FALSE(PalettePrefs::write(dir.filePath("folder"), {1, 1}));
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(PalettePrefs::read(path).buttonState, 1);

    // A write cut short (full disk, file size limit) fails and keeps the old file.
    for (rlim_t limit : {rlim_t(0), rlim_t(1)}) {
        SCOPED_TRACE(limit);
        bool ok;
        {
            ScopedFileSizeLimit limited(limit);
            ASSERT_TRUE(limited.ok);
            ok = PalettePrefs::write(path, {1, 0});
        }
        EXPECT_FALSE(ok);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("\x00\x01", 2));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"prefs"});
}

// Closing the palette with its states unchanged writes nothing (no file
// replaced, no wait for the disk); a change is written.
TEST(PalettePrefsTest, AnUnchangedStateLeavesTheFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("prefs");
    ASSERT_TRUE(PalettePrefs::write(path, {0, 1}));
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    auto stamp = [&path] { return QFileInfo(path).fileTime(QFileDevice::FileModificationTime).toUTC(); };
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(stamp(), old);
    EXPECT_TRUE(PalettePrefs::write(path, {0, 1}));
    EXPECT_EQ(stamp(), old);
    EXPECT_TRUE(PalettePrefs::write(path, {1, 1}));
    EXPECT_NE(stamp(), old);
    EXPECT_EQ(PalettePrefs::read(path).gState, 1);
}

TEST(PalettePrefsTest, FileLivesInTheProgramsOwnConfigFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString path = PalettePrefs::filePath();
    EXPECT_TRUE(path.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    EXPECT_TRUE(path.endsWith("/Zelvo digital Prefs"));
}

TEST(HelpPagesTest, EveryPageTheProgramOpensIsInstalled)
{
    const QString folder = [] {
        const HomeOverride home(sampleHomeFolder());
        return AppRelated::helpFolder();
    }();
    for (const char* page : {"index.htm", "impressum.htm", "farbwerte.htm", "naechste.htm", "harmonie.htm",
                             "harmonie_komplementaer.htm", "harmonie_helligkeit.htm", "harmonie_saettigung.htm",
                             "farbauswahl.htm", "farbpipette.htm", "farbsets.htm"}) {
        QFile f(QDir(folder).filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << page;
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains("lang=\"de\"")) << page;
        EXPECT_TRUE(text.contains("charset=\"utf-8\"")) << page;
    }
}

} // namespace
