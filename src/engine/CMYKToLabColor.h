#pragma once
// One node of the CMYK conversion book "KVT.vtq": the La*b* of a CMYK grid node.
class CMYKToLabColor {
public:
    CMYKToLabColor() = default;
    CMYKToLabColor(double L_, double a_, double b_) : L(L_), a(a_), b(b_) {}

    double L = 0;
    double a = 0;
    double b = 0;
};
