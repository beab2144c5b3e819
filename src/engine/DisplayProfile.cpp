#include "engine/DisplayProfile.h"

#include "engine/BradfordCAT.h"
#include "engine/Matrix.h"
#include "engine/NumberFormat.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

using NumberFormat::numberToText;

QString DisplayProfile::Debug() const
{
    const QChar cr(13);
    return numberToText(xW) + u';' + numberToText(yW) + cr + numberToText(xR) + u';' + numberToText(yR) + cr
        + numberToText(xG) + u';' + numberToText(yG) + cr + numberToText(xB) + u';' + numberToText(yB);
}

void DisplayProfile::SetFromString(const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList f = text.split(u';');
    double* targets[9] = {&gamma, &xW, &yW, &xR, &yR, &xG, &yG, &xB, &yB};
    for (int i = 0; i < 9 && i < f.size(); ++i)
        *targets[i] = NumberFormat::textToNumber(f[i]);
}

bool DisplayProfile::isUsableText(const QString& text)
{
    const QStringList f = text.split(u';');
    if (f.size() < 9)
        return false;
    double v[9];
    // The same numbers the parse takes: "0,500" is no number here (the parse
    // would read 0 from it, not 500).
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        v[i] = c.toDouble(f[i].trimmed(), &ok);
        if (!ok || !std::isfinite(v[i]))
            return false;
    }
    if (!(v[0] == -1.0 || v[0] > 0.0))
        return false;
    for (int i = 1; i < 9; i += 2) {
        const double x = v[i];
        const double y = v[i + 1];
        if (x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0)
            return false;
        // A spectral primary lies on x + y = 1 (700 nm: 0.7347, 0.2653); only the
        // white needs a positive z.
        if (i == 1 ? x + y >= 1.0 : x + y > 1.0 + 1e-12)
            return false;
    }
    if (!BradfordCAT::isUsableWhite(v[1], v[2]))
        return false;
    DisplayProfile p;
    p.SetFromString(text);
    return Matrix(p.Debug()).isRegular();
}
