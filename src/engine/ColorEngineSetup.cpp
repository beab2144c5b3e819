#include "engine/ColorEngineSetup.h"

#include "engine/RGBSpaceConstants.h"

#include <cstdlib>

namespace ColorEngineSetup {

double k_epsilon = 0.0;
double k_kappa = 0.0;
std::vector<int> KVT_STEP_CMYK;

std::unique_ptr<DisplayProfile> GeneralCalibrationProfile;
std::unique_ptr<Matrix> GeneralConversionMatrix;
Matrix3x3 rgb2xyz_3x3;
Matrix3x3 xyz2rgb_3x3;
double x_White = 0.0;
double y_White = 0.0;
double gk_gamma = 0.0;

void BuildCMYKSTEPS()
{
    k_epsilon = 216.0 / 24389.0;
    k_kappa = 24389.0 / 27.0;
    // Nearest of the grid 0, 5, ..., 50, 60, ..., 100; a half-way percentage
    // goes to the lower grid value.
    static const int grid[16] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    KVT_STEP_CMYK.assign(101, 0);
    for (int p = 0; p <= 100; ++p) {
        int best = 0;
        for (int s = 1; s < 16; ++s)
            if (std::abs(grid[s] - p) < std::abs(grid[best] - p))
                best = s;
        KVT_STEP_CMYK[size_t(p)] = best;
    }
}

bool SetCalibrationCore()
{
    const QString& text = RGBSpaceConstants::crtProfile;
    const bool usable = text.isEmpty() || DisplayProfile::isUsableText(text);
    auto profile = std::make_unique<DisplayProfile>();
    if (usable)
        profile->SetFromString(text);
    auto matrix = std::make_unique<Matrix>(profile->Debug());
    x_White = profile->xW;
    y_White = profile->yW;
    gk_gamma = profile->gamma;
    GeneralCalibrationProfile = std::move(profile);
    GeneralConversionMatrix = std::move(matrix);
    xyz2rgb_3x3 = Matrix3x3{};
    rgb2xyz_3x3 = Matrix3x3{};
    GeneralConversionMatrix->GetRGB2XYZCoefficients();
    GeneralConversionMatrix->GetXYZ2RGBCoefficients();
    return usable;
}

} // namespace ColorEngineSetup
