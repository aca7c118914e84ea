// The commands of a script, in tables by subject. A new subject is a file here, a line below and its name in
// driver.cpp; docs/driver.md describes every command.
#pragma once

#include <span>
#include <string_view>

#include "driver/driver.h"
#include "driver/words.h"

namespace driver {

struct Command {
    std::string_view Usage;  ///< Its name and then its arguments: "wait S".
    /// `words` holds the arguments; any that it leaves are an error.
    void (*Run)(Driver& driver, Words& words);
    /// The game starts at the first command that needs it; those before set the machine up.
    bool NeedsGame = true;

    std::string_view Name() const { return Usage.substr(0, Usage.find(' ')); }
};

using Commands = std::span<const Command>;

Commands FlowCommands();
Commands InputCommands();
Commands MachineCommands();
Commands ServiceCommands();
Commands RideCommands();
Commands RoadCommands();
Commands ShellCommands();

/// Gives `count` random inputs, the same for one seed and one game.
void PlayMonkey(Driver& driver, int count);

}  // namespace driver
