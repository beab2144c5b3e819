#include "engine/CompareColor.h"

#include "engine/CompleteColor.h"
#include "engine/DeltaE.h"
#include "engine/NumberFormat.h"
#include "engine/EasyColor.h"

#include <cmath>

CompareColor::CompareColor(const QString& name, double L_, double a_, double b_, double dE_)
    : Name(name), L(L_), a(a_), b(b_), dE(dE_)
{
}

void CompareColor::CopyFrom(const CompareColor& other)
{
    Name = other.Name;
    L = other.L;
    a = other.a;
    b = other.b;
    dE = other.dE;
}

// A candidate is good enough when its difference is not larger than the best
// so far. Written as d <= dE rather than !(dE < d): both agree on every number,
// but a difference that is not a number (a damaged collection file can hold
// such La*b*) is never good enough, instead of winning and then letting every
// later candidate win as well.
bool CompareColor::goodEnough(double d) const
{
    return d <= dE;
}

bool CompareColor::take(double d, const QString& name, double L_, double a_, double b_)
{
    if (!goodEnough(d))
        return false;
    Name = name;
    L = L_;
    a = a_;
    b = b_;
    dE = d;
    return true;
}

bool CompareColor::Compare(const CompleteColor& color, double L_, double a_, double b_, const QString& name)
{
    return take(color.DeltaE(L_, a_, b_), name, L_, a_, b_);
}

bool CompareColor::CompareB(const CompleteColor& color, double L_, double a_, double b_, const QString&) const
{
    return goodEnough(color.DeltaE(L_, a_, b_));
}

bool CompareColor::Compare(const EasyColor& reference, const EasyColor& candidate)
{
    const double d =
        ColorDifference::DeltaE(reference.L, reference.a, reference.b, candidate.L, candidate.a, candidate.b);
    return take(d, candidate.Name, candidate.L, candidate.a, candidate.b);
}

bool CompareColor::Compare(const CompleteColor& color, const EasyColor& candidate)
{
    return take(color.DeltaE(candidate.L, candidate.a, candidate.b), candidate.Name, candidate.L, candidate.a,
                candidate.b);
}

bool CompareColor::CompareX(const CompleteColor& color, double L_, double a_, double b_, const QString& name) const
{
    if (containsBlack(name))
        return false;
    return CompareB(color, L_, a_, b_, name);
}

bool CompareColor::containsBlack(QStringView name)
{
    const qsizetype n = name.size();
    if (n != 18 && n != 19 && n != 21)
        return false;
    return CMYKText::wholeNumber(name.right(3)) != 0;
}

namespace CMYKText {

int wholeNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    double value = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        value = value * 10 + (text[i].unicode() - u'0');
        ++i;
    }
    if (i < n && text[i] == u'.') {
        double scale = 0.1;
        for (++i; i < n && text[i].isDigit() && text[i].unicode() < 128; ++i, scale /= 10)
            value += scale * (text[i].unicode() - u'0');
    }
    return NumberFormat::shownWhole(negative ? -value : value);
}

} // namespace CMYKText
