/*
 * Builds the fixed German titles and messages that the RGB set-up window passes to the message
 * box. Multi-line messages are put together from a list of lines, and each empty entry becomes a
 * blank line.
 */
#include "tools/rgbsetup/RGBSetupTexts.h"

#include <QStringList>

namespace RGBSetupTexts {

namespace {
QString lines(const QStringList& l)
{
    // QChar(13) is the carriage return. An empty QString in the list yields an empty line that
    // separates paragraphs.
    return l.join(QChar(13));
}
} // namespace

QString windowTitle()
{
    return QStringLiteral("RGB Einstellungen");
}

QString restartMessage()
{
    return QStringLiteral("Bitte starten Sie das Programm erneut, damit die RGB-Einstellungen wirksam werden.");
}

QString storeFailedMessage(const QString& path)
{
    // Three lines: the failure, the unwritable path placed through %1, and the note that the
    // settings last only until the program ends.
    return lines({QStringLiteral("Die RGB-Einstellungen konnten nicht gespeichert werden."),
                  QStringLiteral("Die Datei \"%1\" lässt sich nicht schreiben.").arg(path),
                  QStringLiteral("Die Einstellungen gelten nur, bis das Programm beendet wird.")});
}

QString refusedMessage(const QString& reason)
{
    // The reason from RGBSetupProfile::refusal stands alone on the middle line, between a fixed
    // heading and the request to correct the values.
    return lines({QStringLiteral("Diese RGB-Einstellungen ergeben keinen brauchbaren Farbraum."), reason,
                  QStringLiteral("Bitte korrigieren Sie die Werte.")});
}

QString gammaHelpTitle()
{
    return QStringLiteral("sRGB Gamma");
}

// Blank entries split the text into paragraphs: the introduction, the two branches with their
// threshold, the inverse and fixed-gamma cases, and a tip.
QString gammaHelpMessage()
{
    // The sRGB curve for a value v from 0 to 1: the linear part below the
    // threshold, the power part above it.
    return lines({
        QStringLiteral("Wenn die sRGB Gamma-Funktion aktiviert ist, wählt das Programm keinen festen Gammawert, "
                       "sondern die nachstehende, aus dem sRGB-Standard resultierende Gamma-Korrektur für die "
                       "RGB/Lab Konvertierung:"),
        QString(),
        QStringLiteral("Wenn v einen Wert im Intervall (0..1) darstellt, erfolgt die Gammakorrektur gemäß:"),
        QStringLiteral("falls v <= 0.04045: v/12.92"),
        QStringLiteral("falls v > 0.04045: ((v+0.055)/1.055)^2.4"),
        QString(),
        QStringLiteral("Für die Konvertierung Lab-> RGB wird die inverse Funktion verwendet."),
        QStringLiteral("Wenn die Gammafunktion nicht aktiviert ist, erfolgt eine gleichförmige Gamma-Korrektur "
                       "gemäß dem Wert des Schiebereglers."),
        QString(),
        QStringLiteral("Tipp: Verwenden Sie normalerweise die sRGB-Gammafunktion und sGB-Optimierung des "
                       "Bildschirm-Grafikkarten-Systems."),
    });
}

QString calibrationHelpTitle()
{
    return QStringLiteral("Kalibrierung");
}

QString calibrationHelpMessage()
{
    // The text is fixed; it describes the default parameters and the D50 basis of the Lab values
    // and does not read the current profile.
    return lines({
        QStringLiteral("Die Standard-Wandlung zwischen RGB und CIELAB Farbraum geschieht über die nachstehenden "
                       "Parameter: "),
        QString(),
        QStringLiteral("sRGB-Einstellungen"),
        QStringLiteral("Gamma: sRGB Gammafunktion"),
        QStringLiteral("Weißpunkt: D65 (6500 K)  "),
        QStringLiteral("Primaries (Phosphors): HDTV (ITV-R 709-2)"),
        QString(),
        QStringLiteral("Die Lab Werte basieren standardmäßig auf Weißpunkt D50. Abweichende Weißpunkte werden auf "
                       "D50 nach der chromatischen Adaption gemäß Bradford umgewandelt."),
    });
}

} // namespace RGBSetupTexts
