#pragma once
// What the RGB set-up window edits, without the window: the choices of its two
// popup menus and their presets, the gamma marks, the masks of its number
// fields, the profile texts built from the user's choice and read back from the
// module, the check that refuses a choice that makes no working space, and the
// snapshot that "Abbruch" puts back.
#include <QString>
#include <array>

namespace RGBSetupProfile {

// The white-point popup; the last item is the user's own white.
inline constexpr std::array<const char*, 6> kWhiteItems = {
    "5000 °K (D50)", "5500 °K (D55)", "6500 °K (D65)", "7500 °K (D75)", "9300 °K", "Benutzer-Weiß",
};
inline constexpr int kUserWhite = int(kWhiteItems.size()) - 1;

// The primaries popup and its presets (red x, red y, green x, green y, blue x,
// blue y); the last item is the user's own primaries.
inline constexpr std::array<const char*, 10> kPrimariesItems = {
    "700/525/450 nm", "Adobe RGB (1998)", "CIE RGB", "EBU/ITU", "HDV (ITU-R 709-2)", "NTSC (1953)",
    "P22-EBU", "SMPTE-C (ITU-R 601-5)", "Trinitron", "Benutzer-Primaries",
};
inline constexpr int kUserPrimaries = int(kPrimariesItems.size()) - 1;
inline constexpr std::array<const char*, 9> kPrimariesPresets = {
    "0.7347;0.2653;0.1152;0.8264;0.1566;0.0177", "0.6400;0.3300;0.2100;0.7100;0.1500;0.0600",
    "0.7350;0.2650;0.2740;0.7170;0.1670;0.0090", "0.6400;0.3300;0.2900;0.6000;0.1500;0.0600",
    "0.6400;0.3300;0.3000;0.6000;0.1500;0.0600", "0.6700;0.3300;0.2100;0.7100;0.1400;0.0800",
    "0.6300;0.3400;0.2950;0.6050;0.1500;0.0750", "0.6300;0.3400;0.3100;0.5950;0.1550;0.0700",
    "0.6250;0.3400;0.2800;0.5950;0.1550;0.0700",
};

// The four gamma marks under the slider, by label index, and the gamma each stands for.
inline constexpr std::array<const char*, 4> kGammaLabels = {"0.75", "3.00", "2.20", "1.80"};
inline constexpr std::array<double, 4> kGammaMarks = {0.75, 3.0, 2.2, 1.8};

// The gamma slider holds the gamma times 100.
inline constexpr int kSliderMin = 75;
inline constexpr int kSliderMax = 300;
inline constexpr int kSliderStart = 220;
inline constexpr double kGammaMin = 0.75;
inline constexpr double kGammaMax = 3.0;

// The masks of the number fields.
inline const QString kChromaticityMask = QStringLiteral("##.00000");
inline constexpr int kChromaticityDecimals = 5;
inline constexpr int kGammaDecimals = 2;

// A chromaticity as the white-point and primaries fields show it.
QString chromaticityText(double value);

// The white of a preset (0 to 4) for the current observer; 0, 0 for any other index.
std::array<double, 2> whitePreset(int index);
// The primaries of a preset (0 to 8); zeros for any other index.
std::array<double, 6> primariesPreset(int index);

// The slider position of a gamma: the gamma times 100, rounded to the nearest
// whole number (1.15 gives 115, not 114), held inside the 32-bit range.
int sliderValueOf(double gamma);

// The working space as the window's controls hold it.
struct Choice {
    bool srgbCurve = true;           // the sRGB tone curve instead of the exponent
    double gamma = 2.2;              // the exponent, when srgbCurve is false
    std::array<double, 2> white{};   // x, y
    std::array<double, 6> primaries{}; // red x, red y, green x, green y, blue x, blue y
    int observer = 10;               // 2 or 10
    int whiteIndex = 2;              // position in the white-point popup
    int primariesIndex = 4;          // position in the primaries popup

    bool operator==(const Choice&) const = default;
};

struct Texts {
    QString profile; // the ten fields of crtProfile
    QString indexes; // the three fields of crtProfileIndexes
};

// The profile texts of a choice: numbers in the data form (a point, no trailing
// zeros), the gamma "-1" for the sRGB curve, the observer as a whole number.
Texts textsOf(const Choice& choice);

// A choice read from the profile texts: the curve from the index text's marker,
// the numbers from the profile's fields (a missing or unreadable field reads 0),
// the popup positions held inside the popups' items.
Choice choiceOf(const Texts& texts);

// Why the choice makes no usable working space, as a line for the message box;
// empty when it does. Refused: a gamma other than the sRGB curve outside 0.75 to
// 3, a y of 0 or below, x + y above 1 (for the white: 1 or above), primaries on
// one line, and anything else the engine would not calibrate on.
QString refusal(const Choice& choice);

// What the window may change while it is open and "Abbruch" puts back: both
// texts, the observer and the calibration built on them.
struct Snapshot {
    Texts texts;
    int observer = 0;

    static Snapshot take();
    void restore() const;
};

} // namespace RGBSetupProfile
