#pragma once
// The RGB working space the whole program converts with, its standard white
// points for the 2-degree and the 10-degree observer, and the stored profile
// "RGBSetup".
//
// crtProfile holds ten fields separated by ";": transfer curve ("-1" for the
// sRGB curve, else the gamma exponent), white x, white y, red x, red y,
// green x, green y, blue x, blue y, observer (2 or 10).
// crtProfileIndexes holds the set-up window's three list positions.
#include <QString>

namespace RGBSpaceConstants {

extern QString crtProfile;
extern QString crtProfileIndexes;
// 2 selects the 2-degree white points; any other value (0 at start) the 10-degree ones.
extern int Observer;

// With false: restores the stored profile (ReadStoredProfile). With true: puts the
// default profile (sRGB curve, D65 of the current observer, BT.709 primaries,
// observer field 10) into both texts. Neither writes the file nor rebuilds the
// matrices (ColorEngineSetup::SetCalibrationCore does that).
void BuildDefaultProfile(bool makeDefault);

// Reads "RGBSetup" from the configuration folder, else from the application
// folder. A missing, unreadable or unusable file (no 0x05 separator, fewer than
// nine numbers, values that give no working space) leaves the default profile.
// A usable stored profile also sets Observer from its tenth field.
void ReadStoredProfile();

// Writes crtProfile, 0x05 and crtProfileIndexes atomically to "RGBSetup" in the
// configuration folder. Returns false when the file could not be written; the
// old file then stays as it was.
bool StoreProfile();

// The stored file's name and the places it is read from, in order.
QString storedProfileName();
QString storedProfileWritePath();

double D50_x();
double D50_y();
double D55_x();
double D55_y();
double D65_x();
double D65_y();
double D75_x();
double D75_y();
double D93_x();
double D93_y();

} // namespace RGBSpaceConstants
