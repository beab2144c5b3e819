#include "engine/BradfordCAT.h"

#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"

#include <QStringList>

#include <cmath>

void BradfordCAT::getMatrixcoeffs(const QString& text, std::array<double, 9>& m)
{
    m.fill(0.0);
    const QStringList rows = text.split(QChar(13));
    for (int j = 0; j < 3 && j < rows.size(); ++j) {
        const QStringList cols = rows[j].split(u';');
        for (int k = 0; k < 3 && k < cols.size(); ++k)
            m[size_t(j * 3 + k)] = NumberFormat::textToNumber(cols[k]);
    }
}

// The texts are fixed, so they are parsed once; the numbers are those of every parse.
const std::array<double, 9>& BradfordCAT::bradford()
{
    static const std::array<double, 9> m = [] {
        std::array<double, 9> r{};
        getMatrixcoeffs(QString::fromLatin1(bradfordText), r);
        return r;
    }();
    return m;
}

const std::array<double, 9>& BradfordCAT::inverse()
{
    static const std::array<double, 9> n = [] {
        std::array<double, 9> r{};
        getMatrixcoeffs(QString::fromLatin1(inverseText), r);
        return r;
    }();
    return n;
}

void BradfordCAT::CalculateRGBsd()
{
    const auto& m = bradford();
    rs = (Xws * m[0] + Yws * m[3]) + Zws * m[6];
    gs = (Xws * m[1] + Yws * m[4]) + Zws * m[7];
    bs = (Xws * m[2] + Yws * m[5]) + Zws * m[8];
    rd = (Xwd * m[0] + Ywd * m[3]) + Zwd * m[6];
    gd = (Xwd * m[1] + Ywd * m[4]) + Zwd * m[7];
    bd = (Xwd * m[2] + Ywd * m[5]) + Zwd * m[8];
}

void BradfordCAT::CalculateMCoeffs(std::array<double, 9>& c)
{
    CalculateRGBsd();
    const double kr = rd / rs;
    const double kg = gd / gs;
    const double kb = bd / bs;
    const auto& m = bradford();
    const auto& n = inverse();
    double p[9];
    for (int j = 0; j < 3; ++j) {
        p[j * 3 + 0] = m[size_t(j * 3 + 0)] * kr;
        p[j * 3 + 1] = m[size_t(j * 3 + 1)] * kg;
        p[j * 3 + 2] = m[size_t(j * 3 + 2)] * kb;
    }
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k)
            c[size_t(j * 3 + k)] = (p[j * 3 + 0] * n[size_t(k)] + p[j * 3 + 1] * n[size_t(3 + k)])
                + p[j * 3 + 2] * n[size_t(6 + k)];
}

void BradfordCAT::ApplyCAT()
{
    std::array<double, 9> c{};
    CalculateMCoeffs(c);
    Xd = (Xs * c[0] + Ys * c[3]) + Zs * c[6];
    Yd = (Xs * c[1] + Ys * c[4]) + Zs * c[7];
    Zd = (Xs * c[2] + Ys * c[5]) + Zs * c[8];
}

void BradfordCAT::XYZtoD50Lab(double X, double Y, double Z, double xw, double yw)
{
    Adapt(X, Y, Z, xw, yw, RGBSpaceConstants::D50_x(), RGBSpaceConstants::D50_y());
}

void BradfordCAT::D50LabToXYZ(double X, double Y, double Z, double xw, double yw)
{
    Adapt(X, Y, Z, RGBSpaceConstants::D50_x(), RGBSpaceConstants::D50_y(), xw, yw);
}

void BradfordCAT::Adapt(double X, double Y, double Z, double sx, double sy, double dx, double dy)
{
    Xs = X;
    Ys = Y;
    Zs = Z;
    Xws = sx / sy;
    Yws = 1.0;
    Zws = ((1.0 - sx) - sy) / sy;
    Xwd = dx / dy;
    Ywd = 1.0;
    Zwd = ((1.0 - dx) - dy) / dy;
    ApplyCAT();
}

bool BradfordCAT::isUsableWhite(double xw, double yw)
{
    if (!std::isfinite(xw) || !std::isfinite(yw) || !(yw > 0.0))
        return false;
    BradfordCAT cat;
    cat.Xws = xw / yw;
    cat.Yws = 1.0;
    cat.Zws = ((1.0 - xw) - yw) / yw;
    cat.Xwd = cat.Xws;
    cat.Ywd = 1.0;
    cat.Zwd = cat.Zws;
    cat.CalculateRGBsd();
    constexpr double tiny = 1e-9;
    for (double r : {cat.rs, cat.gs, cat.bs})
        if (!std::isfinite(r) || std::fabs(r) < tiny)
            return false;
    return true;
}
