/*
 * Turns one script line into a call of a command. The line's first word picks the command from the
 * groups, a game is started if that command needs one, and the command then takes its arguments
 * from the same `Words`.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include <cstdio>

#include "driver/commands/commands.h"

namespace driver {
namespace {

const Command& CommandNamed(const std::string& name) {
    std::vector<std::string_view> known;
    for (const Commands& group : {FlowCommands(), InputCommands(), MachineCommands(), ServiceCommands(), RideCommands(),
                                  RoadCommands(), ShellCommands()}) {
        for (const Command& command : group) {
            if (command.Name() == name) return command;
            known.push_back(command.Name());
        }
    }
    throw game::UsageError(fmt::format("unknown command \"{}\"; the commands are {}", name, fmt::join(known, ", ")));
}

void PrintAnswer(const std::string& answer) {
    fmt::print("{}\n", answer);
    std::fflush(stdout);
}

}  // namespace

Driver::Driver(Setup setup) : Game(std::move(setup)), Answer(PrintAnswer) {}

void Driver::Run(std::string_view line) {
    Words words(WithoutComment(line));
    if (words.AtEnd()) return;
    const Command& command = CommandNamed(words.Word());
    if (command.NeedsGame) Game.Start();
    try {
        command.Run(*this, words);
        // Surplus words are noticed only once the command has run, so its effects stand even when
        // the line then fails. Inside the `try`, that error too is given the command's usage.
        words.ExpectEnd();
    } catch (const game::UsageError& error) {
        throw game::UsageError(fmt::format("{} (usage: {})", error.what(), command.Usage));
    }
}

}  // namespace driver
