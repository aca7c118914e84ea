// Where sound goes. Each output finds its clips in `soundsFolder`.
#pragma once

#include <memory>
#include <string>

#include "engine/ports.h"

namespace platform {

/// The default sound device. With no device the log says so and the game is silent.
std::unique_ptr<engine::AudioOutput> OpenSpeakers(const std::string& soundsFolder);

/// Knows the clips and plays nothing.
std::unique_ptr<engine::AudioOutput> MakeSilence(const std::string& soundsFolder);

/// Writes what the speakers would play to a WAV file, one step's worth for each `Present`. Needs no sound device. The
/// file is complete when the output ends. Throws `engine::FatalError` when it cannot be written.
std::unique_ptr<engine::AudioOutput> OpenRecorder(const std::string& soundsFolder, const std::string& file);

}  // namespace platform
