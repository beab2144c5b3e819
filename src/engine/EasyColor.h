#pragma once
// The light colour entry of a loaded collection: La*b* and the three parts of
// its name field; screen RGB, hue and chroma are computed on first request and
// kept. Also carries the result of a CMYK-book look-up.
#include "engine/ColorValue.h"

#include <QString>

class CompleteColor;

class EasyColor {
public:
    double L = 0;
    double a = 0;
    double b = 0;
    QString Name; // label: first "#" field of the name

    // Screen RGB 0..255, valid once RGBColor() has run.
    mutable int Red = 0;
    mutable int Green = 0;
    mutable int Blue = 0;

    // The matched CMYK-book patch: its percentages and its own La*b*.
    int Cyan = 0;
    int Magenta = 0;
    int Yellow = 0;
    int Black = 0;
    double deltaL = 0;
    double deltaA = 0;
    double deltaB = 0;

    QString YString;     // light reflectance value text (comma decimal mark), may be empty
    QString ZelvoString; // Zelvo text, may be empty

    EasyColor() = default;
    // name: "label#value#Zelvo"; missing parts are empty, a fourth part is dropped.
    EasyColor(double L, double a, double b, const QString& name);
    explicit EasyColor(const CompleteColor& color);

    // Squared CIE94 difference to (L, a, b), weighted by the argument's chroma.
    double DeltaEReverse(double L, double a, double b) const;

    // The screen colour; computed on the first call under the working space then
    // in force, then kept.
    ColorValue RGBColor() const;

    // Hue in degrees (0 <= H < 360) and chroma, computed on first read.
    double H() const;
    double C() const;
    // Assigning is accepted and changes nothing.
    void setH(double) {}
    void setC(double) {}

private:
    void lab2rgb() const;

    mutable bool isRendered = false;
    mutable ColorValue myColor = 0;
    mutable double mH = -1;
    mutable double mC = -1;
};
