#pragma once

#include <memory>
#include <string>

#include "engine/ports.h"

namespace platform {

/// Plays the clips of `soundsFolder` on the default sound device. With no device the log says so and the game is
/// silent.
std::unique_ptr<engine::AudioOutput> OpenSpeakers(const std::string& soundsFolder);

}  // namespace platform
