#pragma once

#include "engine/core/math.h"
#include "engine/render/frame.h"

namespace engine {

/// The display as the game knows it. The program's loop keeps `Size` and `Dpi` true and obeys the rest.
struct ScreenSettings {
    IVec2 Size{1280, 720};  ///< In pixels.
    float Dpi = 240;
    int QualityLevel = 2;
    int TargetFrameRate = 60;
    bool NeverSleep = false;

    /// Level 6 is low, 5 is high and every other normal.
    Detail GetDetail() const {
        return QualityLevel == 6 ? Detail::Low : QualityLevel == 5 ? Detail::High : Detail::Normal;
    }
};

ScreenSettings& Screen();

}  // namespace engine
