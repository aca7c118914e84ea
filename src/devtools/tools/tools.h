// A designer's commands on the content and on a saved state: the sub-commands of `drovane-tools`.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace game {

struct ToolCall {
    std::string ContentFolder;
    std::vector<std::string> Arguments;  ///< As many as the tool names.
};

struct Tool {
    std::string Name;
    std::vector<std::string> Arguments;
    std::string Help;
    /// Gives what to print. A fault is an `engine::FatalError`, and leaves the content as it was.
    std::string (*Run)(const ToolCall& call);
};

/// These work on files alone.
std::span<const Tool> ContentTools();
/// These need a running engine on the player's data, with the game's services.
std::span<const Tool> SaveTools();

}  // namespace game
