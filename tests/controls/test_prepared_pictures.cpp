/*
 * Checks the prepared-picture file from end to end. PreparedPictures::encode turns named pictures
 * and a key into bytes, Bundle::open accepts those bytes only with the same key, and picture(name)
 * hands the pictures back. AppPictures::usePrepared puts such a file in use, and get draws any
 * picture the file lacks or holds damaged. The fixture saves byte arrays into a temporary folder.
 * TearDown calls usePrepared with an empty name, so no test leaves a file in use for the next.
 * resealed rewrites the index's checksum, so that one changed index field gets past the checksum
 * and reaches that field's own check.
 */
#include "controls/pictures/AppPictures.h"
#include "controls/pictures/PreparedPictures.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool samePicture(const QImage& a, const QImage& b)
{
    // Demands the same format and size as well as equal pixels.
    return a.format() == b.format() && a.size() == b.size() && a == b;
}

QImage solid(int w, int h, QImage::Format format, QRgb colour)
{
    QImage img(w, h, format);
    img.fill(colour);
    return img;
}

class PreparedPicturesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { AppPictures::usePrepared(QString()); }

    QString path(const char* name = "prepared.pictures") const { return dir.filePath(QString::fromLatin1(name)); }
    // A failed open only records a test failure; the path is still returned, so a later open of it
    // fails too.
    QString save(const QByteArray& bytes, const char* name = "prepared.pictures") const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // The bytes with the index's checksum made good again: damage to the
    // index that only its checksum would catch.
    static QByteArray resealed(QByteArray bytes)
    {
        // The index's size is a little-endian 32-bit value at byte 8. The checksum covers the
        // first indexSize - 8 bytes and is stored in the index's last eight bytes, low half first.
        // With an index of 100 bytes, bytes 0 to 91 are summed, the low half goes to 92 and the
        // high half to 96.
        const qsizetype indexSize = qFromLittleEndian<qint32>(bytes.constData() + 8);
        const quint64 sum = PreparedPictures::checksum(bytes.constData(), indexSize - 8);
        qToLittleEndian<quint32>(quint32(sum), bytes.data() + indexSize - 8);
        qToLittleEndian<quint32>(quint32(sum >> 32), bytes.data() + indexSize - 4);
        return bytes;
    }
    // Every probe overwrites the same probe.pictures and opens it with the program's own key.
    bool opens(const QByteArray& bytes) const
    {
        PreparedPictures::Bundle b;
        return b.open(save(bytes, "probe.pictures"), PreparedPictures::programKey());
    }

    QTemporaryDir dir;
};

TEST_F(PreparedPicturesTest, EveryPictureOfTheStoreComesBackExactlyAsDrawn)
{
    const QByteArray key = PreparedPictures::programKey();
    // An empty key makes open refuse any file, as the check at 312 shows, so nothing below could
    // pass without one.
    ASSERT_FALSE(key.isEmpty()) << "the program has no build id";
    ASSERT_TRUE(AppPictures::writePrepared(path()));

    PreparedPictures::Bundle bundle;
    ASSERT_TRUE(bundle.open(path(), key));
    const QStringList names = AppPictures::names();
    // The file holds exactly one entry for each name of the store, and each comes back equal to
    // its drawn picture.
    EXPECT_EQ(bundle.count(), names.size());
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_TRUE(samePicture(bundle.picture(n), AppPictures::get(n)));
    }
    EXPECT_TRUE(bundle.picture(QStringLiteral("no_such_picture")).isNull());
}

TEST_F(PreparedPicturesTest, TheStoreServesThePreparedPicturesAndDrawsTheRest)
{
    // A prepared picture unlike the drawn one shows which of the two is served.
    const QImage red = solid(80, 30, QImage::Format_ARGB32_Premultiplied, 0xFFFF0000);
    // A plain red 80 by 30 under the name zbld differs from the drawn zbld, so the test can tell
    // which one the store serves.
    const QByteArray bytes = PreparedPictures::encode({{QStringLiteral("zbld"), red}}, PreparedPictures::programKey());
    ASSERT_TRUE(AppPictures::usePrepared(save(bytes)));

    EXPECT_TRUE(samePicture(AppPictures::get(QStringLiteral("zbld")), red));
    // Two gets return the same cache key: the store hands out one shared image, not a new picture
    // each time.
    EXPECT_EQ(AppPictures::get(QStringLiteral("zbld")).cacheKey(), AppPictures::get(QStringLiteral("zbld")).cacheKey());
    // mask_i is not in the file, so it is drawn, at 20 by 20.
    const QImage drawn = AppPictures::get(QStringLiteral("mask_i"));
    EXPECT_EQ(drawn.size(), QSize(20, 20));

    // A file of another program changes nothing; an empty name draws again.
    const QImage blue = solid(80, 30, QImage::Format_ARGB32_Premultiplied, 0xFF0000FF);
    // A file encoded with another key is refused, and the file in use before stays in use.
    EXPECT_FALSE(AppPictures::usePrepared(
        save(PreparedPictures::encode({{QStringLiteral("zbld"), blue}}, "another build"), "other.pictures")));
    EXPECT_TRUE(samePicture(AppPictures::get(QStringLiteral("zbld")), red));
    // An empty name returns false and drops the file, so zbld is drawn again.
    EXPECT_FALSE(AppPictures::usePrepared(QString()));
    EXPECT_FALSE(samePicture(AppPictures::get(QStringLiteral("zbld")), red));
}

TEST_F(PreparedPicturesTest, FormatsAndPaddedLinesComeBackWhole)
{
    // A picture whose lines are longer than its pixels (a view on outside
    // memory) comes back with the same pixels; equal pictures are kept once.
    std::vector<uchar> padded(7 * (5 * 4 + 12));
    // i * 37 wraps in uchar, so every byte differs from its neighbours, padding included; padding
    // read as pixels would show.
    for (size_t i = 0; i < padded.size(); ++i)
        padded[i] = uchar(i * 37);
    // A 5 by 7 ARGB32 view whose lines are 32 bytes: 20 bytes of pixels and 12 of padding each.
    const QImage view(padded.data(), 5, 7, 5 * 4 + 12, QImage::Format_ARGB32);
    QImage alpha = solid(13, 3, QImage::Format_Alpha8, 0);
    alpha.setPixel(4, 1, qRgba(0, 0, 0, 77));
    const QImage grey = solid(3, 2, QImage::Format_Grayscale8, 0xFF808080);
    const QImage opaque = solid(9, 4, QImage::Format_RGB32, 0xFF123456);
    // Indexed8 carries a colour table, which the test expects encode to leave out, like the null
    // picture.
    const QImage indexed = solid(4, 4, QImage::Format_Indexed8, 0).convertToFormat(QImage::Format_Indexed8);
    const QByteArray key = "key";
    const QByteArray bytes = PreparedPictures::encode({{QStringLiteral("view"), view},
                                                       {QStringLiteral("alpha"), alpha},
                                                       {QStringLiteral("alpha again"), alpha},
                                                       {QStringLiteral("grey"), grey},
                                                       {QStringLiteral("opaque"), opaque},
                                                       {QStringLiteral("indexed"), indexed},
                                                       {QStringLiteral("null"), QImage()}},
                                                      key);
    PreparedPictures::Bundle b;
    ASSERT_TRUE(b.open(save(bytes), key));
    // Seven names go in; indexed and null are left out, leaving 5.
    EXPECT_EQ(b.count(), 5); // a colour table or no picture at all is left to the store
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("view")), view));
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("alpha")), alpha));
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("alpha again")), alpha));
    EXPECT_EQ(b.picture(QStringLiteral("alpha again")).cacheKey(), b.picture(QStringLiteral("alpha")).cacheKey())
        << "names of one picture share it";
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("grey")), grey));
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("opaque")), opaque));
    EXPECT_TRUE(b.picture(QStringLiteral("indexed")).isNull());
    const qsizetype once = PreparedPictures::encode({{QStringLiteral("alpha"), alpha}}, key).size();
    const qsizetype twice = PreparedPictures::encode({{QStringLiteral("alpha"), alpha}, {QStringLiteral("b"), alpha}}, key).size();
    // A second name for the same alpha picture must add less than that picture's bytes, so its
    // pixels are written only once.
    EXPECT_LT(twice - once, alpha.sizeInBytes()) << "the same picture's pixels were written twice";

    // A changed copy leaves the bundle's picture alone.
    QImage copy = b.picture(QStringLiteral("opaque"));
    // setPixel on a copy detaches it through Qt's implicit sharing, so the bundle's own picture
    // keeps its pixels.
    copy.setPixel(0, 0, 0xFF000000);
    EXPECT_TRUE(samePicture(b.picture(QStringLiteral("opaque")), opaque));
}

TEST_F(PreparedPicturesTest, AMissingForeignCutOrDamagedFileIsRefused)
{
    const QByteArray key = PreparedPictures::programKey();
    // Six ARGB32 pixels make a 24-byte line, which is why the short-line case below uses 6 * 4 -
    // 1.
    const QImage a = solid(6, 5, QImage::Format_ARGB32_Premultiplied, 0x80402010);
    const QImage m = solid(7, 3, QImage::Format_Alpha8, 0xFF000000);
    const QByteArray good = PreparedPictures::encode({{QStringLiteral("a"), a}, {QStringLiteral("m"), m}}, key);
    // The unaltered file opens, so each refusal below comes from its one change.
    ASSERT_TRUE(opens(good));

    PreparedPictures::Bundle none;
    EXPECT_FALSE(none.open(path("missing.pictures"), key));
    EXPECT_FALSE(none.open(dir.path(), key)) << "a folder";
    EXPECT_FALSE(none.open(save(good), QByteArray())) << "a program without a build id uses no file";
    // A key differing from the program's by one appended byte.
    EXPECT_FALSE(opens(PreparedPictures::encode({{QStringLiteral("a"), a}}, key + "x")));

    // Every strict prefix is refused, from the empty file up to one byte short.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(opens(good.left(cut))) << "cut to " << cut << " bytes";

    // The first line of the index: name length, name, then format, width,
    // height, bytes a line and offset, each four bytes. Each field is checked
    // on its own too, behind the index's checksum.
    const qsizetype entry = 8 + 4 + 4 + key.size() + 4 + 4 + 1;
    // Writes the value little-endian into the chosen field of the first entry, then reseals, so
    // only the field check can refuse it.
    auto withField = [&](int field, int32_t value) {
        QByteArray b = good;
        for (int i = 0; i < 4; ++i)
            b[entry + 4 * field + i] = char((uint32_t(value) >> (8 * i)) & 0xFF);
        return resealed(b);
    };
    // Writing a's real width back must still open; this confirms that entry points at the width
    // field.
    ASSERT_TRUE(opens(withField(1, a.width()))) << "the test reads the index elsewhere than it lies";
    struct Case {
        const char* what;
        int field;
        int32_t value;
    };
    const Case cases[] = {
        {"a format with a colour table", 0, int32_t(QImage::Format_Indexed8)},
        {"an unknown format", 0, 9999},
        {"no width", 1, 0},
        {"a negative height", 2, -5},
        {"a side beyond any picture", 1, 1 << 20},
        {"lines shorter than the pixels", 3, 6 * 4 - 1},
        {"pixels beyond the end", 4, int32_t(good.size() - 8)},
        {"pixels inside the index", 4, 8},
        {"a negative offset", 4, -64},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(opens(withField(c.field, c.value))) << c.what;
    QByteArray badCount = good;
    // Sets the count's low byte to 0x7F, although the index holds two entries.
    badCount[8 + 4 + 4 + key.size()] = char(0x7F);
    EXPECT_FALSE(opens(resealed(badCount))) << "more pictures than the index holds";
}

// A byte flipped anywhere in a picture's pixels, in pixels that two names
// share, or in the index: the store draws that picture, bit for bit as it
// always does, and every other picture still comes from the file.
TEST_F(PreparedPicturesTest, DamagedPixelsOrIndexAreDrawnInstead)
{
    ASSERT_TRUE(AppPictures::writePrepared(path()));
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    file.close();
    PreparedPictures::Bundle bundle;
    ASSERT_TRUE(bundle.open(path(), PreparedPictures::programKey()));

    // Two names of one picture: the fold masks of equal angles share theirs.
    QString shared, sharing;
    QHash<qsizetype, QString> byOffset;
    for (const QString& n : AppPictures::names()) {
        // pixelsOf gives a name's offset and size in the file; an offset of 0 is skipped as a name
        // not found there.
        const qsizetype at = bundle.pixelsOf(n).first;
        if (at == 0)
            continue;
        // Keeps only the first pair of names found at one offset.
        if (byOffset.contains(at) && shared.isEmpty()) {
            shared = byOffset.value(at);
            sharing = n;
        }
        byOffset.insert(at, n);
    }
    ASSERT_FALSE(shared.isEmpty()) << "no two names share their pixels";

    const QString face = QStringLiteral("NextFace");
    const QString other = QStringLiteral("NextOptimumFace");
    const auto [faceAt, faceSize] = bundle.pixelsOf(face);
    ASSERT_GT(faceSize, 0);
    // The low byte of the face's offset in its line of the index: the old
    // reader took such a file and read the pixels four bytes off.
    const QByteArray line = [&] {
        QByteArray l(4, '\0');
        qToLittleEndian<qint32>(qint32(face.toUtf8().size()), l.data());
        return l + face.toUtf8();
    }();
    const qsizetype faceLine = good.indexOf(line);
    ASSERT_GT(faceLine, 0);

    struct Case {
        const char* what;
        qsizetype at;
        QStringList damaged;
        bool index;
    };
    const Case cases[] = {
        {"first byte of the pixels", faceAt, {face}, false},
        {"middle byte of the pixels", faceAt + faceSize / 2, {face}, false},
        {"last byte of the pixels", faceAt + faceSize - 1, {face}, false},
        {"pixels two names share", bundle.pixelsOf(shared).first + bundle.pixelsOf(shared).second / 2,
         {shared, sharing}, false},
        {"the index", faceLine + line.size() + 4 * 4, {}, true},
    };
    QHash<QString, QImage> drawn;
    // No prepared file is in use yet in this test, so these are the drawn pictures.
    for (const QString& n : {face, other, shared, sharing})
        drawn.insert(n, AppPictures::get(n));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        // Flipping bit 2 changes the byte by 4: at the offset's low byte it moves the pixels four
        // bytes.
        bytes[c.at] = char(bytes[c.at] ^ 0x04);
        const QString damaged = save(bytes, "damaged.pictures");

        // Pixel damage still lets the file in; index damage refuses it. Either way, each of the
        // four names must equal its drawn picture.
        EXPECT_EQ(AppPictures::usePrepared(damaged), !c.index);
        for (const QString& n : drawn.keys()) {
            SCOPED_TRACE(n.toStdString());
            EXPECT_TRUE(samePicture(AppPictures::get(n), drawn.value(n)));
        }
        PreparedPictures::Bundle b;
        ASSERT_EQ(b.open(damaged, PreparedPictures::programKey()), !c.index);
        if (c.index)
            continue;
        for (const QString& n : c.damaged)
            EXPECT_TRUE(b.picture(n).isNull()) << n.toStdString() << " read in spite of its damage";
        // The undamaged NextOptimumFace must still come from the file, equal to its drawn version.
        EXPECT_TRUE(samePicture(b.picture(other), drawn.value(other))) << "an undamaged picture was refused";
    }
}

TEST_F(PreparedPicturesTest, AFileThatCannotBeWrittenIsReported)
{
    QFile blocker(path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file stands where the folder should be, so the write fails and must report false.
    EXPECT_FALSE(AppPictures::writePrepared(path("blocker") + QStringLiteral("/prepared.pictures")));
}

} // namespace
