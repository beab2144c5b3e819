#pragma once
// Linear Bradford chromatic adaptation between a white given by its
// chromaticity and D50 of the current observer (RGBSpaceConstants::Observer).
#include <QString>

#include <array>

class BradfordCAT {
public:
    // The adapted tristimulus values (white Y = 1).
    double Xd = 0;
    double Yd = 0;
    double Zd = 0;

    // (X, Y, Z) relative to the white (xw, yw) -> relative to D50.
    void XYZtoD50Lab(double X, double Y, double Z, double xw, double yw);
    // (X, Y, Z) relative to D50 -> relative to the white (xw, yw).
    void D50LabToXYZ(double X, double Y, double Z, double xw, double yw);

    // True when the white (xw, yw) can take part in an adaptation: y above 0 and
    // three non-zero, finite Bradford responses.
    static bool isUsableWhite(double xw, double yw);

    // The Bradford matrix and its six-decimal inverse as text rows (CR between
    // rows, ";" between numbers); m_jk applies to row vectors.
    static constexpr const char* bradfordText =
        "0.8951;-0.7502;0.0389\r0.2664 ;1.7135 ;-0.0685  \r-0.1614;0.0367;1.0296";
    static constexpr const char* inverseText =
        "0.986993;0.432305;-0.008529\r-0.147054;0.518360;0.040043\r0.159963;0.049291;0.968487";

protected:
    double rs = 0, gs = 0, bs = 0;
    double rd = 0, gd = 0, bd = 0;
    double Xs = 0, Ys = 0, Zs = 0;
    double Xws = 0, Yws = 0, Zws = 0;
    double Xwd = 0, Ywd = 0, Zwd = 0;

    // The adaptation matrix C = M * diag(rd/rs, gd/gs, bd/bs) * N, row by row.
    void CalculateMCoeffs(std::array<double, 9>& c);
    void CalculateRGBsd();
    void ApplyCAT();

private:
    // Adapts X, Y, Z from the white (sx, sy) to the white (dx, dy) into Xd, Yd, Zd.
    void Adapt(double X, double Y, double Z, double sx, double sy, double dx, double dy);
    static void getMatrixcoeffs(const QString& text, std::array<double, 9>& m);
    static const std::array<double, 9>& bradford();
    static const std::array<double, 9>& inverse();
};
