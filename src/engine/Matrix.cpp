/*
 * Derives the working space's RGB-to-XYZ matrix M and its inverse from chromaticities given as
 * lines split by carriage returns, each holding x;y, in the order white, red, green, blue. The
 * constructor completes each z from x and y and inverts the matrix of primary columns. It then
 * scales each primary so that RGB 1,1,1 lands on the white at Y = 1, and inverts the scaled M. The
 * getters copy M or its inverse into a Matrix3x3, and isRegular says whether the numbers are
 * usable.
 */
#include "engine/Matrix.h"

#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"

#include <QStringList>

#include <cmath>

namespace {

// A missing line or field reads as 0; with Wy at 0, Vw turns infinite and isRegular fails.
double field(const QStringList& lines, int line, int index)
{
    if (line >= lines.size())
        return 0.0;
    const QStringList parts = lines[line].split(u';');
    if (index >= parts.size())
        return 0.0;
    return NumberFormat::textToNumber(parts[index]);
}

} // namespace

Matrix::Matrix(const QString& text)
{
    const QStringList lines = text.split(QChar(13));
    Wx = field(lines, 0, 0);
    Wy = field(lines, 0, 1);
    Rx = field(lines, 1, 0);
    Ry = field(lines, 1, 1);
    Gx = field(lines, 2, 0);
    Gy = field(lines, 2, 1);
    Bx = field(lines, 3, 0);
    By = field(lines, 3, 1);
    // Chromaticities sum to 1. For example, white 0.3127;0.3290 gives Wz 0.3583 and Vw about
    // 3.0395, so the white's XYZ is about (0.9505, 1, 1.0891).
    Rz = (1.0 - Rx) - Ry;
    Gz = (1.0 - Gx) - Gy;
    Bz = (1.0 - Bx) - By;
    Wz = (1.0 - Wx) - Wy;
    Vw = 1.0 / Wy;
    CalculateRGBandXYZMatrix();
}

double Matrix::subDeterminant(double a, double b, double c, double d)
{
    return a * d - b * c;
}

double Matrix::Determinant(int which) const
{
    if (which == 0)
        return ((((Rx * Gy * Bz + Gx * By * Rz) + Bx * Ry * Gz) - Bx * Gy * Rz) - Gx * Ry * Bz) - Rx * Gz * By;
    return ((((mRx * mGy * mBz + mGx * mBy * mRz) + mBx * mRy * mGz) - mBx * mGy * mRz) - mGx * mRy * mBz)
        - mRx * mGz * mBy;
}

void Matrix::Inverse(int which)
{
    const bool p = which == 0;
    // Single-precision copies of the source; the cofactors use them.
    const float rx = float(p ? Rx : mRx), ry = float(p ? Ry : mRy), rz = float(p ? Rz : mRz);
    const float gx = float(p ? Gx : mGx), gy = float(p ? Gy : mGy), gz = float(p ? Gz : mGz);
    const float bx = float(p ? Bx : mBx), by = float(p ? By : mBy), bz = float(p ? Bz : mBz);
    // A zero determinant makes the reciprocal infinite and the coefficients non-finite, which
    // isRegular reports.
    const float det = float(Determinant(which));
    const float r = float(1.0 / double(det));
    const double rd = r;
    // These are cofactors over the determinant. The results swap roles: the letter R, G or B picks
    // the X, Y or Z input, and x, y or z picks the R, G or B output, so iGx multiplies Y to give
    // R.
    const double resRx = subDeterminant(gy, by, gz, bz) * rd;
    const double resRy = subDeterminant(by, ry, bz, rz) * rd;
    const double resRz = subDeterminant(ry, gy, rz, gz) * rd;
    const double resGx = subDeterminant(bx, gx, bz, gz) * rd;
    const double resGy = subDeterminant(rx, bx, rz, bz) * rd;
    const double resGz = subDeterminant(gx, rx, gz, rz) * rd;
    const double resBx = subDeterminant(gx, bx, gy, by) * rd;
    const double resBy = subDeterminant(bx, rx, by, ry) * rd;
    const double resBz = subDeterminant(rx, gx, ry, gy) * rd;
    if (p) {
        iRx = resRx; iRy = resRy; iRz = resRz;
        iGx = resGx; iGy = resGy; iGz = resGz;
        iBx = resBx; iBy = resBy; iBz = resBz;
    } else {
        imRx = resRx; imRy = resRy; imRz = resRz;
        imGx = resGx; imGy = resGy; imGz = resGz;
        imBx = resBx; imBy = resBy; imBz = resBz;
    }
}

void Matrix::CalculateRGBandXYZMatrix()
{
    Inverse(0);
    // Each scale is one row of the inverse applied to the white's XYZ (Wx*Vw, 1, Wz*Vw).
    const float sR = float(((iRx * Wx + iGx * Wy) + iBx * Wz) * Vw);
    const float sG = float(((iRy * Wx + iGy * Wy) + iBy * Wz) * Vw);
    const float sB = float(((iRz * Wx + iGz * Wy) + iBz * Wz) * Vw);
    mRx = double(sR) * Rx;
    mRy = double(sR) * Ry;
    mRz = double(sR) * Rz;
    mGx = double(sG) * Gx;
    mGy = double(sG) * Gy;
    mGz = double(sG) * Gz;
    mBx = double(sB) * Bx;
    mBy = double(sB) * By;
    mBz = double(sB) * Bz;
    Inverse(1);
}

void Matrix::GetRGB2XYZCoefficients(Matrix3x3& m) const
{
    m.a11 = mRx;
    m.a12 = mGx;
    m.a13 = mBx;
    m.a21 = mRy;
    m.a22 = mGy;
    m.a23 = mBy;
    m.a31 = mRz;
    m.a32 = mGz;
    m.a33 = mBz;
}

void Matrix::GetXYZ2RGBCoefficients(Matrix3x3& m) const
{
    m.a11 = imRx;
    m.a12 = imGx;
    m.a13 = imBx;
    m.a21 = imRy;
    m.a22 = imGy;
    m.a23 = imBy;
    m.a31 = imRz;
    m.a32 = imGz;
    m.a33 = imBz;
}

void Matrix::GetRGB2XYZCoefficients() const
{
    GetRGB2XYZCoefficients(ColorEngineSetup::rgb2xyz_3x3);
}

void Matrix::GetXYZ2RGBCoefficients() const
{
    GetXYZ2RGBCoefficients(ColorEngineSetup::xyz2rgb_3x3);
}

bool Matrix::isRegular() const
{
    const double all[] = {Rx, Ry, Rz, Gx, Gy, Gz, Bx, By, Bz, Wx, Wy, Wz, Vw,
                          iRx, iRy, iRz, iGx, iGy, iGz, iBx, iBy, iBz,
                          mRx, mRy, mRz, mGx, mGy, mGz, mBx, mBy, mBz,
                          imRx, imRy, imRz, imGx, imGy, imGz, imBx, imBy, imBz};
    // The inputs, the primaries' inverse, M and its inverse all count, and a single NaN or
    // infinity rejects the matrix.
    for (double v : all)
        if (!std::isfinite(v))
            return false;
    // Primaries on one line, or a white on the line between two primaries, leave
    // (next to) no volume; single precision makes anything below this meaningless.
    constexpr double minDet = 1e-6;
    return std::fabs(Determinant(0)) > minDet && std::fabs(Determinant(1)) > minDet;
}
