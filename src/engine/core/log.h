// The log, on standard error, and the run's list of problems. Format texts with `fmt::format`.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A developer's note; written only in a debug run.
void LogInfo(std::string_view text);
/// Something outside the game went wrong (a disk, a service) and the game copes.
void LogError(std::string_view text);

/// A fault of the game itself: a missing asset, a label that overflows, an error thrown by a component. Play goes on,
/// but a scripted run fails. Each distinct text is logged and listed once.
void ReportProblem(const std::string& text);
const std::vector<std::string>& Problems();

/// The game cannot start or go on, for a reason that one line tells the user: a broken content file, no display.
/// Unlike other errors it passes through the engine, up to `main`.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
