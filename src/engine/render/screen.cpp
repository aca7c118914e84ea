/*
 * Gives callers a reference to the `ScreenSettings` that `PerRun` holds.
 */
#include "engine/render/screen.h"

#include "engine/core/per_run.h"

namespace engine {

ScreenSettings& Screen() { return PerRun<ScreenSettings>(); }

}  // namespace engine
