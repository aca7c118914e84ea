#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"
#include "engine/engine.h"

namespace game {

/// Starts a run of the game on `ports`; its first scene stands after the first step. `options.DataFolder` must be the
/// real folder by now (see `DataFolder`).
///
/// Throws `UsageError`, which lists the known scenes, for an unknown one, and `engine::FatalError` for broken content.
std::unique_ptr<engine::Engine> StartRun(const engine::Ports& ports, const LaunchOptions& options, std::uint64_t seed);

}  // namespace game
