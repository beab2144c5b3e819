// Working-space presets, stored profile, matrices and Bradford adaptation.
#include "common/TestOverrides.h"
#include "EngineTestSupport.h"
#include "common/FileSizeLimit.h"
#include "engine/AppFolders.h"
#include "engine/BradfordCAT.h"
#include "engine/ColorEngineSetup.h"
#include "engine/DisplayProfile.h"
#include "engine/Matrix.h"
#include "engine/RGBSpaceConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Rows = std::array<double, 9>;

Rows rowsOf(const Matrix3x3& m)
{
    return {m.a11, m.a12, m.a13, m.a21, m.a22, m.a23, m.a31, m.a32, m.a33};
}

void expectRows(const Matrix3x3& m, const Rows& want, double tol)
{
    const Rows got = rowsOf(m);
    for (size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(got[i], want[i], tol) << "element " << i;
}

// Exposes the adaptation matrix for a pair of whites.
struct CatProbe : BradfordCAT {
    std::array<double, 9> matrix(double xs, double ys, double xd, double yd)
    {
        Xws = xs / ys;
        Yws = 1;
        Zws = ((1 - xs) - ys) / ys;
        Xwd = xd / yd;
        Ywd = 1;
        Zwd = ((1 - xd) - yd) / yd;
        std::array<double, 9> c{};
        CalculateMCoeffs(c);
        return c;
    }
};

cmsCIEXYZ whiteOf(double x, double y)
{
    return {x / y, 1.0, (1.0 - x - y) / y};
}

// Gives the process a home of its own, so the configuration folder (test mode)
// is private to this test.
class StoredProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(appDir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        resetEngine();
    }
    void TearDown() override
    {
        RGBSpaceConstants::Observer = 0;
        resetEngine();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QString configFile() const { return AppFolders::configFolder() + "/RGBSetup"; }
    QString appFile() const { return appDir.path() + "/RGBSetup"; }

    QTemporaryDir home;
    QTemporaryDir appDir;
    EnvOverride userHome{"HOME", home.path().toUtf8()};
    HomeOverride appHome{appDir.path()};
};

const char* defaultProfile10 = "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10";

} // namespace

TEST(RGBSpaceConstantsWhites, TableForBothObservers)
{
    struct Row {
        double (*fx)();
        double (*fy)();
        double x2, y2, x10, y10;
    };
    using namespace RGBSpaceConstants;
    const Row rows[] = {
        {D50_x, D50_y, 0.3457, 0.3585, 0.3477, 0.3595}, {D55_x, D55_y, 0.3324, 0.3474, 0.3341, 0.3488},
        {D65_x, D65_y, 0.3127, 0.3290, 0.3138, 0.3310}, {D75_x, D75_y, 0.2990, 0.3149, 0.2997, 0.3174},
        {D93_x, D93_y, 0.2848, 0.2932, 0.2848, 0.2932},
    };
    for (int obs : {0, 1, 2, 5, 10}) {
        Observer = obs;
        for (const Row& r : rows) {
            EXPECT_EQ(r.fx(), obs == 2 ? r.x2 : r.x10) << obs;
            EXPECT_EQ(r.fy(), obs == 2 ? r.y2 : r.y10) << obs;
        }
    }
    // The La*b* reference whites of the two observers.
    Observer = 10;
    EXPECT_NEAR(D50_x() / D50_y(), 0.967177, 5e-7);
    EXPECT_NEAR(((1 - D50_x()) - D50_y()) / D50_y(), 0.814465, 5e-7);
    Observer = 2;
    EXPECT_NEAR(D50_x() / D50_y(), 0.964296, 5e-7);
    EXPECT_NEAR(((1 - D50_x()) - D50_y()) / D50_y(), 0.825105, 5e-7);
    Observer = 0;
}

TEST(RGBSpaceConstantsDefault, ProfileFollowsObserverButKeepsFieldTen)
{
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(true);
    EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), defaultProfile10);
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, QStringLiteral("-1;2;4"));
    RGBSpaceConstants::Observer = 2;
    RGBSpaceConstants::BuildDefaultProfile(true);
    EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), "-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10");
    RGBSpaceConstants::Observer = 0;
}

TEST_F(StoredProfileTest, MissingFileGivesDefaultAndWritesNothing)
{
    RGBSpaceConstants::crtProfile = "junk";
    RGBSpaceConstants::BuildDefaultProfile(false);
    EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), defaultProfile10);
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, QStringLiteral("-1;2;4"));
    EXPECT_FALSE(QFileInfo::exists(configFile()));
    EXPECT_FALSE(QFileInfo::exists(appFile()));
}

TEST_F(StoredProfileTest, StoreThenReadGivesTextsBackFromConfigFolder)
{
    RGBSpaceConstants::crtProfile = "2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;10";
    RGBSpaceConstants::crtProfileIndexes = "0;2;1";
    ASSERT_TRUE(RGBSpaceConstants::StoreProfile());
    QFile f(configFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;10\x05"
                                      "0;2;1"));
    RGBSpaceConstants::BuildDefaultProfile(true);
    RGBSpaceConstants::ReadStoredProfile();
    EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), "2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;10");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, QStringLiteral("0;2;1"));
}

TEST_F(StoredProfileTest, ConfigFolderWinsOverApplicationFolder)
{
    writeFile(appFile(), "3;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10\x05"
                         "0;2;4");
    RGBSpaceConstants::ReadStoredProfile();
    EXPECT_TRUE(RGBSpaceConstants::crtProfile.startsWith("3;"));
    writeFile(configFile(), "1.8;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10\x05"
                            "0;2;4");
    RGBSpaceConstants::ReadStoredProfile();
    EXPECT_TRUE(RGBSpaceConstants::crtProfile.startsWith("1.8;"));
}

TEST_F(StoredProfileTest, UnusableFilesGiveTheDefaultProfile)
{
    const QByteArray bad[] = {
        "",                                                         // empty
        "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10",           // no separator
        "-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15\x05-1;2;4",         // eight fields
        "-1;0.3138;0.331;0.64;0.33;x;0.6;0.15;0.06;10\x05-1;2;4",   // not a number
        "0;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4",  // gamma 0
        "-2;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4", // gamma neither -1 nor above 0
        "0,500;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4", // decimal comma: the parse reads gamma 0
        "-1;0.3138;0;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4",     // white y = 0
        "-1;0.3138;0.331;1.2;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4",  // x above 1
        "-1;0.3138;0.331;0.64;0.37;0.3;0.6;0.15;0.06;10\x05-1;2;4", // primary x + y above 1
        "-1;0.5;0.5;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4",     // white x + y = 1
        "-1;0.3138;0.331;0.1;0.1;0.2;0.2;0.3;0.3;10\x05-1;2;4",     // primaries on one line
        "-1;0.47;0.465;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4",     // white on the red-green edge
        "\n-1;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10\x05-1;2;4", // line end first
    };
    for (const QByteArray& content : bad) {
        SCOPED_TRACE(content.toStdString());
        writeFile(configFile(), content);
        RGBSpaceConstants::crtProfile = "junk";
        RGBSpaceConstants::crtProfileIndexes = "junk";
        RGBSpaceConstants::ReadStoredProfile();
        EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), defaultProfile10);
        EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, QStringLiteral("-1;2;4"));
    }
}

TEST_F(StoredProfileTest, ThirdPartDroppedAndStoredObserverApplied)
{
    writeFile(configFile(), "-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;2\x05"
                            "-1;2;4\x05rest");
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(false);
    EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), "-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;2");
    EXPECT_EQ(RGBSpaceConstants::crtProfileIndexes, QStringLiteral("-1;2;4"));
    EXPECT_EQ(RGBSpaceConstants::Observer, 2);
    EXPECT_EQ(RGBSpaceConstants::D50_x(), 0.3457);
}

TEST_F(StoredProfileTest, FailedStoreIsReportedAndKeepsOldFile)
{
    RGBSpaceConstants::crtProfile = defaultProfile10;
    RGBSpaceConstants::crtProfileIndexes = "-1;2;4";
    ASSERT_TRUE(RGBSpaceConstants::StoreProfile());
    // A folder in the file's place cannot be replaced.
    const QString blocked = configFile();
    QFile::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_FALSE(RGBSpaceConstants::StoreProfile());
    QDir(blocked).removeRecursively();
    // A read-only folder keeps the old file whole.
    ASSERT_TRUE(RGBSpaceConstants::StoreProfile());
    const QString folder = AppFolders::configFolder();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    RGBSpaceConstants::crtProfile = "2;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10";
    const bool stored = RGBSpaceConstants::StoreProfile();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!stored) { // (root can write anyway)
        QFile f(configFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(defaultProfile10) + "\x05-1;2;4");
    }
    // A write cut short (disk full, file size limit) is a failure, and the
    // old file stays: Qt's buffered save file would commit the cut file.
    RGBSpaceConstants::crtProfile = defaultProfile10;
    ASSERT_TRUE(RGBSpaceConstants::StoreProfile());
    RGBSpaceConstants::crtProfile = "2;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10";
    for (rlim_t limit : {rlim_t(0), rlim_t(20)}) {
        SCOPED_TRACE(limit);
        bool ok;
        {
            ScopedFileSizeLimit limited(limit);
            ASSERT_TRUE(limited.ok);
            ok = RGBSpaceConstants::StoreProfile();
        }
        EXPECT_FALSE(ok);
        QFile f(configFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(defaultProfile10) + "\x05-1;2;4");
        EXPECT_EQ(QDir(AppFolders::configFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"RGBSetup"});
    }
}

TEST(ColorEngineSetupCalibration, BuiltInAndDefaultProfileMatrices)
{
    resetEngine();
    for (const QString& profile : {QString(), QString::fromLatin1(defaultProfile10)}) {
        useWorkingSpace(profile);
        EXPECT_EQ(ColorEngineSetup::gk_gamma, -1);
        EXPECT_EQ(ColorEngineSetup::x_White, 0.3138);
        EXPECT_EQ(ColorEngineSetup::y_White, 0.331);
        expectRows(ColorEngineSetup::rgb2xyz_3x3,
                   {0.412436, 0.358186, 0.177415, 0.212662, 0.716372, 0.070966, 0.019333, 0.119395, 0.934384}, 5e-7);
        expectRows(ColorEngineSetup::xyz2rgb_3x3,
                   {3.240617, -1.537216, -0.498556, -0.967615, 1.872816, 0.041485, 0.056592, -0.207502, 1.075239},
                   5e-7);
        const Matrix3x3& m = ColorEngineSetup::rgb2xyz_3x3;
        EXPECT_NEAR(m.a11 + m.a12 + m.a13, 0.948036, 5e-7);
        EXPECT_NEAR(m.a21 + m.a22 + m.a23, 1.0, 1e-7);
        EXPECT_NE(m.a21 + m.a22 + m.a23, 1.0); // single-precision scale factors
        EXPECT_NEAR(m.a31 + m.a32 + m.a33, 1.073112, 5e-7);
        // a32 is row 3, column 2.
        EXPECT_NEAR(m.a32, 0.119395, 5e-7);
        EXPECT_NEAR(ColorEngineSetup::xyz2rgb_3x3.a32, -0.207502, 5e-7);
    }
}

TEST(ColorEngineSetupCalibration, SinglePrecisionStepsGiveExactBits)
{
    // The built-in profile worked through the derivation by hand (in another
    // language), step by step: scale factors P^-1 W rounded to single precision;
    // each inversion from single-precision copies, a single-precision determinant
    // and a single-precision reciprocal. A step taken in double precision instead,
    // or a fused multiply-add, changes these bits.
    resetEngine();
    useWorkingSpace(QString());
    const Rows m = {0x1.a6558a3d70a3ep-2, 0x1.6ec850ccccccdp-2, 0x1.6b58573333333p-3,
                    0x1.b388368f5c290p-3, 0x1.6ec850ccccccdp-1, 0x1.22ad128f5c28fp-4,
                    0x1.3cc027ae147a9p-6, 0x1.e90b166666664p-4, 0x1.de6783e147ae2p-1};
    const Rows inv = {0x1.9ecc8a84afe66p+1,  -0x1.8986f979f6d61p+0, -0x1.fe85984f2ffdep-2,
                      -0x1.ef6b4bcd8115fp-1, 0x1.df70e2683ac7dp+0,  0x1.53d8e5e8f42b1p-5,
                      0x1.cf99010c07f8ep-5,  -0x1.a8f6ec645e581p-3, 0x1.1342d8d216711p+0};
    EXPECT_EQ(rowsOf(ColorEngineSetup::rgb2xyz_3x3), m);
    EXPECT_EQ(rowsOf(ColorEngineSetup::xyz2rgb_3x3), inv);
    // Each column is a primary times a single-precision factor: sR = 0.6444307565689087.
    EXPECT_EQ(ColorEngineSetup::rgb2xyz_3x3.a11, double(0.6444307565689087f) * 0.64);
    const Matrix3x3& r = ColorEngineSetup::rgb2xyz_3x3;
    EXPECT_EQ((r.a21 + r.a22) + r.a23, 1.000000022649765);
}

TEST(ColorEngineSetupCalibration, SRGBWhiteGivesTheStandardMatrixAndInverse)
{
    resetEngine();
    useWorkingSpace("-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10");
    // IEC 61966-2-1.
    expectRows(ColorEngineSetup::rgb2xyz_3x3,
               {0.4124, 0.3576, 0.1805, 0.2126, 0.7152, 0.0722, 0.0193, 0.1192, 0.9505}, 1e-4);
    expectRows(ColorEngineSetup::rgb2xyz_3x3,
               {0.412391, 0.357584, 0.180481, 0.212639, 0.715169, 0.072192, 0.019331, 0.119195, 0.950532}, 5e-7);
    for (const char* p : {"-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;10", "2.2;0.2848;0.2932;0.7347;0.2653;0.2738;0.7174;0.1666;0.0089",
                          "1.8;0.3457;0.3585;0.64;0.33;0.21;0.71;0.15;0.06;2"}) {
        useWorkingSpace(p);
        const Rows a = rowsOf(ColorEngineSetup::rgb2xyz_3x3);
        const Rows b = rowsOf(ColorEngineSetup::xyz2rgb_3x3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double s = 0;
                for (int k = 0; k < 3; ++k)
                    s += a[size_t(i * 3 + k)] * b[size_t(k * 3 + j)];
                EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-6) << p << " " << i << j;
            }
    }
}

TEST(ColorEngineSetupCalibration, OtherPrimariesAgainstPublishedAndTextbookMatrices)
{
    resetEngine();
    // Adobe RGB (1998) with D65, as published for the white 0.95047, 1, 1.08883.
    useWorkingSpace("2.2;0.3127;0.329;0.64;0.33;0.21;0.71;0.15;0.06;10");
    expectRows(ColorEngineSetup::rgb2xyz_3x3,
               {0.5767309, 0.1855540, 0.1881852, 0.2973769, 0.6273491, 0.0752741, 0.0270343, 0.0706872, 0.9911085},
               3e-4); // that white's z differs by 2.3e-4
    // The "CIE RGB" primaries: red on the spectrum locus, x + y = 1.
    RGBSpaceConstants::crtProfile = "2.2;0.3333;0.3333;0.7347;0.2653;0.2738;0.7174;0.1666;0.0089;10";
    EXPECT_TRUE(ColorEngineSetup::SetCalibrationCore());
    RGBSpaceConstants::crtProfile = "2.2;0.3333;0.3333;0.7347;0.2654;0.2738;0.7174;0.1666;0.0089;10";
    EXPECT_FALSE(ColorEngineSetup::SetCalibrationCore());
    // Textbook derivation in plain double precision: columns = primaries (x, y, z)
    // scaled by S = P^-1 W.
    const double profiles[][8] = {{0.3127, 0.329, 0.64, 0.33, 0.21, 0.71, 0.15, 0.06},
                                  {0.2848, 0.2932, 0.7347, 0.2653, 0.2738, 0.7174, 0.1666, 0.0089},
                                  {0.3457, 0.3585, 0.625, 0.34, 0.28, 0.595, 0.155, 0.07}};
    for (const auto& v : profiles) {
        useWorkingSpace(QStringLiteral("1.8;%1;%2;%3;%4;%5;%6;%7;%8")
                            .arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]).arg(v[4]).arg(v[5]).arg(v[6]).arg(v[7]));
        double P[3][3];
        for (int c = 0; c < 3; ++c) {
            const double x = v[2 + 2 * c], y = v[3 + 2 * c];
            P[0][c] = x;
            P[1][c] = y;
            P[2][c] = 1 - x - y;
        }
        const double W[3] = {v[0] / v[1], 1.0, (1 - v[0] - v[1]) / v[1]};
        const double det = P[0][0] * (P[1][1] * P[2][2] - P[1][2] * P[2][1])
            - P[0][1] * (P[1][0] * P[2][2] - P[1][2] * P[2][0]) + P[0][2] * (P[1][0] * P[2][1] - P[1][1] * P[2][0]);
        // Cramer's rule for S.
        double S[3];
        for (int c = 0; c < 3; ++c) {
            double Q[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    Q[r][k] = k == c ? W[r] : P[r][k];
            S[c] = (Q[0][0] * (Q[1][1] * Q[2][2] - Q[1][2] * Q[2][1]) - Q[0][1] * (Q[1][0] * Q[2][2] - Q[1][2] * Q[2][0])
                    + Q[0][2] * (Q[1][0] * Q[2][1] - Q[1][1] * Q[2][0]))
                / det;
        }
        Rows want;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                want[size_t(r * 3 + c)] = P[r][c] * S[c];
        expectRows(ColorEngineSetup::rgb2xyz_3x3, want, 1e-6); // single-precision scale factors
        EXPECT_EQ(ColorEngineSetup::gk_gamma, 1.8);
        EXPECT_EQ(ColorEngineSetup::x_White, v[0]);
    }
}

TEST(ColorEngineSetupCalibration, ObserverFieldAndExtraFieldsChangeNothing)
{
    resetEngine();
    const char* base = "2.2;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06";
    useWorkingSpace(base);
    const Rows want = rowsOf(ColorEngineSetup::rgb2xyz_3x3);
    for (const QString& suffix : {QString(";2"), QString(";10"), QString(";10;7;x")}) {
        useWorkingSpace(base + suffix);
        EXPECT_EQ(rowsOf(ColorEngineSetup::rgb2xyz_3x3), want);
        EXPECT_EQ(ColorEngineSetup::gk_gamma, 2.2);
    }
}

TEST(ColorEngineSetupCalibration, UnusableProfileIsRefusedForBuiltIn)
{
    resetEngine();
    const char* bad[] = {
        "-1;0.3138;0;0.64;0.33;0.3;0.6;0.15;0.06;10", "-1;0.3138;0.331;0.1;0.1;0.2;0.2;0.3;0.3;10",
        "0;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10", "-1;0.3138;0.331;0.64;0.33",
        "-1;1;0;0.64;0.33;0.3;0.6;0.15;0.06;10", "0,500;0.3138;0.331;0.64;0.33;0.3;0.6;0.15;0.06;10",
    };
    for (const char* p : bad) {
        RGBSpaceConstants::crtProfile = p;
        EXPECT_FALSE(ColorEngineSetup::SetCalibrationCore()) << p;
        EXPECT_EQ(RGBSpaceConstants::crtProfile.toStdString(), p);
        EXPECT_EQ(ColorEngineSetup::x_White, 0.3138);
        EXPECT_EQ(ColorEngineSetup::gk_gamma, -1);
        for (double v : rowsOf(ColorEngineSetup::xyz2rgb_3x3))
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_NEAR(ColorEngineSetup::rgb2xyz_3x3.a11, 0.412436, 5e-7);
    }
    RGBSpaceConstants::crtProfile = defaultProfile10;
    EXPECT_TRUE(ColorEngineSetup::SetCalibrationCore());
}

TEST(ColorEngineSetupSteps, StepTableAndConstants)
{
    ColorEngineSetup::BuildCMYKSTEPS();
    EXPECT_EQ(ColorEngineSetup::k_epsilon, 216.0 / 24389.0);
    EXPECT_EQ(ColorEngineSetup::k_kappa, 24389.0 / 27.0);
    EXPECT_EQ(ColorEngineSetup::k_epsilon * ColorEngineSetup::k_kappa, 8.0);
    ASSERT_EQ(ColorEngineSetup::KVT_STEP_CMYK.size(), 101u);
    // First percentage of each step.
    const int starts[16] = {0, 3, 8, 13, 18, 23, 28, 33, 38, 43, 48, 56, 66, 76, 86, 96};
    for (int p = 0, step = 0; p <= 100; ++p) {
        if (step < 15 && p == starts[step + 1])
            ++step;
        EXPECT_EQ(ColorEngineSetup::KVT_STEP_CMYK[size_t(p)], step) << p;
    }
}

TEST(BradfordCATAdaptation, MatrixAgainstPrintedValuesAndLittleCMS)
{
    resetEngine();
    CatProbe probe;
    const auto c = probe.matrix(0.3138, 0.3310, 0.3477, 0.3595);
    const double printed[9] = {1.0511658, 0.0326213, -0.0091117, 0.0249194, 0.9876971,
                               0.0147021, -0.0505869, -0.0173551, 0.7533239};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(c[i], printed[i], 5e-8) << i;

    // Little CMS adapts with the exact inverse; ours has six decimals.
    struct Whites {
        double xs, ys;
    };
    for (int obs : {0, 2}) {
        RGBSpaceConstants::Observer = obs;
        const cmsCIEXYZ d50 = whiteOf(RGBSpaceConstants::D50_x(), RGBSpaceConstants::D50_y());
        for (Whites w : {Whites{0.3138, 0.3310}, Whites{0.3127, 0.3290}, Whites{0.2848, 0.2932}, Whites{0.3457, 0.3585}}) {
            const cmsCIEXYZ src = whiteOf(w.xs, w.ys);
            for (const cmsCIEXYZ in : {cmsCIEXYZ{0.2, 0.3, 0.4}, cmsCIEXYZ{0.9, 1.0, 1.1}, cmsCIEXYZ{0.05, 0.01, 0.5}}) {
                cmsCIEXYZ want;
                ASSERT_TRUE(cmsAdaptToIlluminant(&want, &src, &d50, &in));
                BradfordCAT cat;
                cat.XYZtoD50Lab(in.X, in.Y, in.Z, w.xs, w.ys);
                EXPECT_NEAR(cat.Xd, want.X, 3e-6);
                EXPECT_NEAR(cat.Yd, want.Y, 3e-6);
                EXPECT_NEAR(cat.Zd, want.Z, 3e-6);
                cmsCIEXYZ back;
                ASSERT_TRUE(cmsAdaptToIlluminant(&back, &d50, &src, &in));
                BradfordCAT rev;
                rev.D50LabToXYZ(in.X, in.Y, in.Z, w.xs, w.ys);
                EXPECT_NEAR(rev.Xd, back.X, 3e-6);
                EXPECT_NEAR(rev.Yd, back.Y, 3e-6);
                EXPECT_NEAR(rev.Zd, back.Z, 3e-6);
            }
        }
    }
    RGBSpaceConstants::Observer = 0;
}

TEST(BradfordCATAdaptation, WhitesMapAndRoundTripAndNoClamping)
{
    resetEngine();
    // Equal whites: C = M N, off the identity only by the six decimals of N.
    CatProbe probe;
    const auto same = probe.matrix(0.3477, 0.3595, 0.3477, 0.3595);
    double worst = 0;
    for (size_t i = 0; i < 9; ++i)
        worst = std::max(worst, std::fabs(same[i] - (i % 4 == 0 ? 1.0 : 0.0)));
    EXPECT_NEAR(worst, 5.215e-7, 1e-12); // M times the six-decimal N, worked by hand
    // The source white goes to D50; equal whites leave a colour alone.
    BradfordCAT cat;
    cat.XYZtoD50Lab(0.3138 / 0.331, 1.0, (1 - 0.3138 - 0.331) / 0.331, 0.3138, 0.331);
    EXPECT_NEAR(cat.Xd, 0.967177, 2e-6);
    EXPECT_NEAR(cat.Yd, 1.0, 2e-6);
    EXPECT_NEAR(cat.Zd, 0.814465, 2e-6);
    cat.XYZtoD50Lab(0.4, 0.5, 0.6, 0.3477, 0.3595);
    EXPECT_NEAR(cat.Xd, 0.4, 1e-6);
    EXPECT_NEAR(cat.Yd, 0.5, 1e-6);
    EXPECT_NEAR(cat.Zd, 0.6, 1e-6);
    BradfordCAT there, back;
    there.XYZtoD50Lab(0.3, -0.1, 0.8, 0.2848, 0.2932);
    back.D50LabToXYZ(there.Xd, there.Yd, there.Zd, 0.2848, 0.2932);
    EXPECT_NEAR(back.Xd, 0.3, 5e-6);
    EXPECT_NEAR(back.Yd, -0.1, 5e-6);
    EXPECT_NEAR(back.Zd, 0.8, 5e-6);
    EXPECT_LT(there.Yd, 0.0);
    // The destination follows the observer at the time of the call.
    RGBSpaceConstants::Observer = 2;
    BradfordCAT two;
    two.XYZtoD50Lab(0.4, 0.5, 0.6, 0.3138, 0.331);
    RGBSpaceConstants::Observer = 10;
    BradfordCAT ten;
    ten.XYZtoD50Lab(0.4, 0.5, 0.6, 0.3138, 0.331);
    EXPECT_GT(std::fabs(two.Xd - ten.Xd), 1e-4);
    RGBSpaceConstants::Observer = 0;
}

TEST(BradfordCATAdaptation, UsableWhites)
{
    EXPECT_TRUE(BradfordCAT::isUsableWhite(0.3138, 0.331));
    EXPECT_FALSE(BradfordCAT::isUsableWhite(0.3138, 0.0));
    EXPECT_FALSE(BradfordCAT::isUsableWhite(0.3, -0.1));
    EXPECT_FALSE(BradfordCAT::isUsableWhite(NAN, 0.3));
    // A white whose first Bradford response is zero: 1.0565 x + 0.4278 y = 0.1614.
    const double y = 0.3, x = (0.1614 - 0.4278 * y) / 1.0565;
    EXPECT_FALSE(BradfordCAT::isUsableWhite(x, y));
    EXPECT_TRUE(BradfordCAT::isUsableWhite(x + 0.01, y));
    RGBSpaceConstants::crtProfile = QStringLiteral("-1;%1;0.3;0.64;0.33;0.3;0.6;0.15;0.06;10").arg(x, 0, 'g', 17);
    EXPECT_FALSE(ColorEngineSetup::SetCalibrationCore());
    EXPECT_EQ(ColorEngineSetup::x_White, 0.3138);
    resetEngine();
}
