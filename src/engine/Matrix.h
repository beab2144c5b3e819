#pragma once
// The working-space matrices: linear RGB (0..1) to XYZ (white Y = 1) and back.
#include <QString>

// Nine coefficients; aRC is row R, column C; output r = a_r1*in1 + a_r2*in2 + a_r3*in3.
struct Matrix3x3 {
    double a11 = 0;
    double a12 = 0;
    double a13 = 0;
    double a32 = 0;
    double a21 = 0;
    double a22 = 0;
    double a23 = 0;
    double a31 = 0;
    double a33 = 0;
};

// Derives M (RGB to XYZ) from the primaries and the white of a matrix input text
// (DisplayProfile::Debug) and inverts it. The scale factors and the inversions
// round through single precision at fixed steps, as the stored matrices always did.
class Matrix {
public:
    explicit Matrix(const QString& text);

    // Copy M / M^-1 into ColorEngineSetup::rgb2xyz_3x3 / xyz2rgb_3x3.
    void GetRGB2XYZCoefficients() const;
    void GetXYZ2RGBCoefficients() const;
    // The same into a given record.
    void GetRGB2XYZCoefficients(Matrix3x3& out) const;
    void GetXYZ2RGBCoefficients(Matrix3x3& out) const;

    // False when the primaries or M are singular or any coefficient is not finite.
    bool isRegular() const;

protected:
    void Inverse(int which);
    double Determinant(int which) const;
    static double subDeterminant(double a, double b, double c, double d);
    void CalculateRGBandXYZMatrix();

    double Rx = 0, Ry = 0, Rz = 0, Gx = 0, Gy = 0, Gz = 0, Bx = 0, By = 0, Bz = 0;
    double Wx = 0, Wy = 0, Wz = 0;
    double Vw = 0;
    double iRx = 0, iRy = 0, iRz = 0, iGx = 0, iGy = 0, iGz = 0, iBx = 0, iBy = 0, iBz = 0;
    double mRx = 0, mRy = 0, mRz = 0, mGx = 0, mGy = 0, mGz = 0, mBx = 0, mBy = 0, mBz = 0;
    double imRx = 0, imRy = 0, imRz = 0, imGx = 0, imGy = 0, imGz = 0, imBx = 0, imBy = 0, imBz = 0;
};
