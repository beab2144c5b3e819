#pragma once
// A parsed working-space profile: white point, primaries and transfer curve.
#include <QString>

class DisplayProfile {
public:
    double xW = 0.3138; // display white x
    double yW = 0.331;  // display white y
    double gamma = -1;  // negative: sRGB curve; otherwise the exponent of a power curve

    DisplayProfile() = default;

    // The matrix input text: four lines (white, red, green, blue) separated by a
    // carriage return, each "x;y" in the data number form.
    QString Debug() const;

    // Reads fields 1 to 9 of a profile text (gamma, white, red, green, blue).
    // An empty text changes nothing; values are taken as they are.
    void SetFromString(const QString& text);

    // True when the text holds nine numbers that make a usable working space:
    // gamma -1 or above 0; every x and y within 0..1; x + y below 1 for the white
    // and not above 1 for a primary (spectral red lies on x + y = 1); a white
    // with y above 0 and non-zero Bradford responses; primaries that span a
    // regular matrix, whose inverse is finite.
    static bool isUsableText(const QString& text);

protected:
    double xR = 0.64;
    double yR = 0.33;
    double xG = 0.3;
    double yG = 0.6;
    double xB = 0.15;
    double yB = 0.06;
};
