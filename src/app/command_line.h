// The command line that the game and the driver share, and how either program ends after a fault.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game {

struct LaunchOptions {
    std::string DataFolder;  ///< Empty when not given.
    engine::IVec2 ScreenSize{1280, 720};
    std::string Scene;  ///< Empty: the splash.
    bool Debug = false;
    std::map<std::string, std::string> Urls;  ///< By one of `kServiceNames`.
};

/// What `--url` can name.
inline constexpr std::string_view kServiceNames[] = {"time", "gifts", "promotion", "old-promotion", "football"};

/// The program was called wrongly; the text is one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An option ("--seed") or a positional argument ("script") that only one program has.
struct ExtraOption {
    std::string Name;
    std::string Help;
    std::string* Value;  ///< Left alone when the option is not given.
};

/// `arguments` come without the program's name. Gives none after it has printed the help. Throws `UsageError`.
std::optional<LaunchOptions> ParseCommandLine(const std::string& program, std::vector<std::string> arguments,
                                              const std::vector<ExtraOption>& extras = {});

/// "1280x720". Throws `UsageError` for any other form, and for a size that no screen has.
engine::IVec2 ParseScreenSize(std::string_view text);

/// The exit status of `body`. What it throws becomes one line on standard error and status 2 for a `UsageError`, 1 for
/// any other.
int RunProgram(const std::string& program, const std::function<int()>& body);

}  // namespace game
