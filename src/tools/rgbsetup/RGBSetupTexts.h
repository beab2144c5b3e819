#pragma once
// The texts the RGB set-up window shows in the program's message box. Lines are
// separated by one carriage return.
#include <QString>

namespace RGBSetupTexts {

// The window's title and the title of its messages after "OK" and of a refusal.
QString windowTitle();

// After "OK" has stored the profile.
QString restartMessage();
// After "OK" could not store the profile: the path that could not be written.
QString storeFailedMessage(const QString& path);
// A choice that makes no working space: the reason, one line.
QString refusedMessage(const QString& reason);

// The help of the gamma group's "?" ("sRGB Gamma") and of the lower "?" ("Kalibrierung").
QString gammaHelpTitle();
QString gammaHelpMessage();
QString calibrationHelpTitle();
QString calibrationHelpMessage();

} // namespace RGBSetupTexts
