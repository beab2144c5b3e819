#pragma once
// Puts the engine into its start-up state for a test: CIE constants, the
// default working space under the initial observer, the C display locale.
#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"

#include <QLocale>

namespace {

inline void useWorkingSpace(const QString& profile)
{
    RGBSpaceConstants::crtProfile = profile;
    ColorEngineSetup::SetCalibrationCore();
}

inline void resetEngine()
{
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
    NumberFormat::setDisplayLocale(QLocale::c());
}

} // namespace
