#pragma once
// The engine's shared state: the CIE constants, the CMYK step table and the
// working-space globals that every conversion reads.
//
// Start-up order: BuildCMYKSTEPS(), then RGBSpaceConstants::BuildDefaultProfile(false),
// then SetCalibrationCore(). No colour is converted before.
#include "engine/DisplayProfile.h"
#include "engine/Matrix.h"

#include <memory>
#include <vector>

namespace ColorEngineSetup {

// CIE epsilon 216/24389 and kappa 24389/27; 0 until BuildCMYKSTEPS runs.
extern double k_epsilon;
extern double k_kappa;
// Step (0..15) of each whole CMYK percentage 0..100; empty until BuildCMYKSTEPS runs.
extern std::vector<int> KVT_STEP_CMYK;

// Sets k_epsilon and k_kappa and builds KVT_STEP_CMYK.
void BuildCMYKSTEPS();

// The working space in force, rebuilt by SetCalibrationCore.
extern std::unique_ptr<DisplayProfile> GeneralCalibrationProfile;
extern std::unique_ptr<Matrix> GeneralConversionMatrix;
extern Matrix3x3 rgb2xyz_3x3; // linear RGB 0..1 -> XYZ relative to the display white
extern Matrix3x3 xyz2rgb_3x3; // the inverse
extern double x_White;
extern double y_White;
extern double gk_gamma;       // below 0: sRGB curve; otherwise a power curve's exponent

// Rebuilds the globals from RGBSpaceConstants::crtProfile. An empty profile
// gives the built-in working space (sRGB curve, white 0.3138/0.331, BT.709
// primaries). A profile that makes no usable working space (see
// DisplayProfile::isUsableText) is refused: the built-in working space is used
// and the result is false. crtProfile itself is left as it is.
bool SetCalibrationCore();

} // namespace ColorEngineSetup
