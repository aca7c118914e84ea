#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "driver/game_under_test.h"
#include "driver/hand.h"
#include "driver/loopback_server.h"

namespace driver {

/// Plays the game by script lines (docs/driver.md), and holds all that their commands work with.
class Driver {
public:
    explicit Driver(Setup setup);

    /// Runs one line, which may be blank or a comment. Throws `Failure` when its command fails, and `game::UsageError`
    /// when it is no command.
    void Run(std::string_view line);

    GameUnderTest Game;
    Hand Fingers{Game};
    std::unique_ptr<LoopbackServer> Server;         ///< Null until something is served.
    std::map<std::string, std::string> Remembered;  ///< Values as JSON, by name.
    std::string FixtureFolder;                      ///< Where the files that are served lie.
    /// Takes each answer of `state` and `bench`; at first it prints them on standard output.
    std::function<void(const std::string&)> Answer;
};

}  // namespace driver
