#pragma once
// The running best match of a nearest-colour search, and the record that
// describes an atlas entry.
#include <QString>
#include <QStringView>

class CompleteColor;
class EasyColor;

class CompareColor {
public:
    // The start values of every search: "max color", 0, 0, 0 and 100000, so that
    // the first candidate offered is always taken.
    CompareColor() = default;
    CompareColor(const QString& name, double L, double a, double b, double dE);

    QString Name = QStringLiteral("max color");
    double L = 0;
    double a = 0;
    double b = 0;
    double dE = 100000; // squared difference of the best candidate so far

    void CopyFrom(const CompareColor& other);

    // Takes the candidate (name, L, a, b) when color's DeltaE to it is not larger
    // than dE: among equal candidates the later one wins.
    bool Compare(const CompleteColor& color, double L, double a, double b, const QString& name);
    // As Compare, without taking the candidate.
    bool CompareB(const CompleteColor& color, double L, double a, double b, const QString& name) const;
    // The reference's chroma weights the difference.
    bool Compare(const EasyColor& reference, const EasyColor& candidate);
    bool Compare(const CompleteColor& color, const EasyColor& candidate);
    // As CompareB, but first rejects atlas entries that contain black.
    bool CompareX(const CompleteColor& color, double L, double a, double b, const QString& name) const;

    // True for an atlas code of 18, 19 or 21 characters whose last three
    // characters (the black percentage) read as a number other than 0.
    static bool containsBlack(QStringView name);

private:
    bool goodEnough(double d) const;
    bool take(double d, const QString& name, double L, double a, double b);
};

// Four texts describing an atlas entry.
struct AtlasInfo {
    QString ColorData;     // the entry code as found
    QString ColorPosition; // page, row and column as shown
    QString ColorType;     // "CMYK" or "RGB"
    QString ColorInfo;     // the component values as a text
};

namespace CMYKText {
// The leading number of a short text read the lenient way (blanks skipped, an
// optional sign, digits, an optional fraction), rounded to a whole number; 0 when
// the text holds no number. Allocates nothing.
int wholeNumber(QStringView text);
} // namespace CMYKText
