#pragma once
// Helpers shared by the fan and colour-set tests.
#include "common/TestOverrides.h"
#include "data/BinaryReader.h"
#include "data/ObjectExtends.h"
#include "engine/ColorEngineSetup.h"
#include "engine/EasyColor.h"
#include "engine/RGBSpaceConstants.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <vector>

namespace fantest {

// The default working space, as start-up sets it.
inline void engineReady()
{
    ColorEngineSetup::BuildCMYKSTEPS();
    RGBSpaceConstants::Observer = 0;
    RGBSpaceConstants::BuildDefaultProfile(true);
    ColorEngineSetup::SetCalibrationCore();
}

// A colour system of n distinct colours.
inline std::vector<EasyColor> makeSystem(int n)
{
    engineReady();
    std::vector<EasyColor> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.emplace_back(20.0 + (i * 7) % 70, -40.0 + (i * 13) % 80, -40.0 + (i * 29) % 80,
                         QStringLiteral("F%1#%2,5#Z%1").arg(i).arg(i % 90));
    return out;
}

inline QByteArray fanBytes(const std::vector<int>& values)
{
    BinaryWriter w;
    for (int v : values)
        w.writeInt16(static_cast<int16_t>(v));
    return w.bytes();
}


} // namespace fantest
