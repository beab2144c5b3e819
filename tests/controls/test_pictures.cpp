/*
 * Tests the named picture store and its mask helpers. Every listed name must give a non-empty
 * picture, and asking again must return the same cached one. An unknown name gives a null picture,
 * and some names have the fixed sizes the layouts expect. A name ending "_m" is a black mask whose
 * alpha its "_u", "_o" and "_d" family members share. WithMask turns a grey mask into alpha as 255
 * minus the grey, MaskOf reverses that, and Tinted fills a glyph mask with one colour.
 */
#include "controls/pictures/AppPictures.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Only pixels with alpha above 200 count as shown, so faint edge pixels alone do not make a
// picture pass.
int opaqueCount(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 200;
    return n;
}

TEST(AppPicturesStore, EveryNameInTheTableDrawsAPicture)
{
    const QStringList names = AppPictures::names();
    ASSERT_FALSE(names.isEmpty());
    // The set drops repeated names, so equal sizes mean no name appears twice in the table.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size()) << "duplicate names";
    for (const QString& n : names) {
        SCOPED_TRACE(n.toStdString());
        EXPECT_TRUE(AppPictures::has(n));
        const QImage img = AppPictures::get(n);
        ASSERT_FALSE(img.isNull());
        EXPECT_GT(opaqueCount(img), 0) << "picture shows nothing";
        // Cached: the same picture on every request.
        EXPECT_EQ(AppPictures::get(n).cacheKey(), img.cacheKey());
    }
}

TEST(AppPicturesStore, UnknownNameGivesANullPicture)
{
    EXPECT_FALSE(AppPictures::has(QStringLiteral("no_such_picture")));
    EXPECT_TRUE(AppPictures::get(QStringLiteral("no_such_picture")).isNull());
}

TEST(AppPicturesStore, SizesWhereTheLayoutsNeedThem)
{
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"abt_d", 506, 406}, {"zbld", 80, 30},      {"mask_i", 20, 20},          {"fanb", 96, 43},
        {"hrz_u", 16, 16},   {"NextFace", 320, 335}, {"NextSampleMask", 60, 60}, {"val_u", 36, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = AppPictures::get(QString::fromLatin1(c.name));
        EXPECT_EQ(img.size(), QSize(c.w, c.h));
    }
}

TEST(AppPicturesStore, FamilyMembersCarryTheirFamilyMask)
{
    for (const QString& n : AppPictures::names()) {
        if (!n.endsWith(QLatin1String("_m")))
            continue;
        // The family is the name without its two-character "_m" suffix, and its members are that
        // family plus "_u", "_o" or "_d".
        const QString family = n.left(n.size() - 2);
        const QImage mask = AppPictures::get(n);
        SCOPED_TRACE(n.toStdString());
        // A mask is black where it shows.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                // Only fully opaque mask pixels are checked, and each must have red 0.
                if (qAlpha(mask.pixel(x, y)) == 255) {
                    ASSERT_EQ(qRed(mask.pixel(x, y)), 0);
                }
            }
        for (const char* suffix : {"_u", "_o", "_d"}) {
            const QString member = family + QLatin1String(suffix);
            // A family need not have all three members, so any that is missing is skipped.
            if (!AppPictures::has(member))
                continue;
            const QImage img = AppPictures::get(member);
            ASSERT_EQ(img.size(), mask.size()) << member.toStdString();
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    ASSERT_NEAR(qAlpha(img.pixel(x, y)), qAlpha(mask.pixel(x, y)), 2)
                        << member.toStdString() << " at " << x << "," << y;
        }
    }
}

TEST(AppPicturesStore, GlyphMasksAreBlackShapesOnTransparent)
{
    for (const char* n : {"mask_i", "mask_left", "mask_right", "mask_angleup", "mask_angledown", "mask_qm",
                          "mask_plus", "mask_minus", "xfirst", "xleft", "xright", "xlast"}) {
        SCOPED_TRACE(n);
        const QImage img = AppPictures::get(QString::fromLatin1(n));
        // Each glyph must be clear at its corner and show more than 10 opaque pixels but fewer
        // than half of a 20 by 20 picture (200).
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        const int shown = opaqueCount(img);
        EXPECT_GT(shown, 10);
        EXPECT_LT(shown, 20 * 20 / 2);
    }
    // The letter i: its stem in the middle, clear at the sides.
    const QImage i = AppPictures::get(QStringLiteral("mask_i"));
    EXPECT_EQ(qAlpha(i.pixel(10, 12)), 255);
    EXPECT_EQ(qAlpha(i.pixel(4, 12)), 0);
}

TEST(AppPicturesStore, MaskHelpersFollowTheGreyConvention)
{
    // A 4 by 1 picture is masked with grey levels 0, 0x44 and 0x22, while pixel 3 keeps whatever
    // NewMask starts with.
    QImage pic(4, 1, QImage::Format_ARGB32_Premultiplied);
    pic.fill(QColor(200, 100, 50));
    QImage mask = AppPictures::NewMask(4, 1);
    mask.setPixel(0, 0, qRgb(0, 0, 0));
    mask.setPixel(1, 0, qRgb(0x44, 0x44, 0x44));
    mask.setPixel(2, 0, qRgb(0x22, 0x22, 0x22));
    const QImage out = AppPictures::WithMask(pic, mask);
    // Alpha is 255 minus the grey: 0x44 (68) gives 187, and pixel 3 is fully transparent, so
    // NewMask's starting value must be white.
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(out.pixel(1, 0)), 255 - 0x44);
    EXPECT_EQ(qAlpha(out.pixel(2, 0)), 255 - 0x22);
    EXPECT_EQ(qAlpha(out.pixel(3, 0)), 0);
    // MaskOf gives grey as 255 minus alpha, so 187 turns back into 0x44 and a transparent pixel
    // into 255.
    const QImage back = AppPictures::MaskOf(out);
    EXPECT_EQ(qRed(back.pixel(1, 0)), 0x44);
    EXPECT_EQ(qRed(back.pixel(3, 0)), 255);

    // The picture is tinted at 20 by 20: the stem of mask_i at (10, 12) becomes pure red, and (2,
    // 12), outside the glyph, stays clear.
    const QImage tinted = AppPictures::Tinted(AppPictures::get(QStringLiteral("mask_i")), QColor(255, 0, 0), 20, 20);
    EXPECT_EQ(tinted.pixel(10, 12), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(tinted.pixel(2, 12)), 0);
}

} // namespace
