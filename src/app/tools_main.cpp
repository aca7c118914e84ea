/*
 * Offers each tool as a subcommand, gathers its arguments in one `ToolCall` and prints the text it
 * answers with. A content tool runs on the call alone; a tool for the saved state gets an engine
 * with the game's services around it. The tools run inside `parse`, from the callbacks of their
 * subcommands, and faults go up to `RunProgram`.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/command_line.h"
#include "app/folders.h"
#include "devtools/tools/tools.h"
#include "engine/engine.h"
#include "engine/scene/scene_manager.h"
#include "foundation/services/game_services.h"
#include "platform/audio/speakers.h"
#include "platform/graphics/file_assets.h"
#include "platform/storage/sqlite_store.h"
#include "platform/system/desktop.h"
#include "platform/web/curl_web.h"

namespace {

using namespace game;

// The engine is handed references to these ports, so they are declared before it and destroyed
// after it. Nothing names `run` again, yet it has to live until the tool has answered.
std::string RunOnSave(const Tool& tool, const ToolCall& call, const std::string& dataFolder) {
    platform::FileAssets assets(AssetsFolder());
    const auto store = platform::OpenSqliteStore(dataFolder);
    const auto silence = platform::MakeSilence(AssetsFolder() + "/sounds");
    const auto clock = platform::MakeSystemClock();
    const auto web = platform::MakeCurlWeb();
    const auto device = platform::MakeDesktopDevice();
    const engine::Engine run({*store, *clock, assets, *silence, *web, *device},
                             {.ContentFolder = call.ContentFolder, .DataFolder = dataFolder});
    engine::SceneTree().Lasting().Instantiate("Services", AddGameServices);
    return tool.Run(call);
}

int RunTool(int argc, char** argv) {
    ToolCall call{AssetsFolder() + "/content"};
    std::string dataFolder, answer;
    CLI::App program("A designer's commands on the game's content and on a saved state.", "drovane-tools");
    program.add_option("--content", call.ContentFolder, "The content folder; by default the game's own");
    program.add_option("--data", dataFolder, "The player's data folder; by default the game's own");
    // Subcommands inherit the fallthrough when they are added, so it is set before them. It lets
    // `--data` and `--content` stand after the tool's name as well.
    program.require_subcommand(1)->fallthrough();

    const auto offer = [&](const Tool& tool, const char* group, std::function<void()> run) {
        CLI::App& command = *program.add_subcommand(tool.Name, tool.Help)->group(group)->callback(std::move(run));
        for (const std::string& name : tool.Arguments) {
            // The values are appended in the order of `tool.Arguments`, before the command's own
            // callback runs the tool.
            const auto keep = [&call](const std::string& value) { call.Arguments.push_back(value); };
            command.add_option_function<std::string>(name, keep)->required();
        }
    };
    // The callbacks run only in `parse`, after these loops, so the tools that they refer to must
    // outlive the loops.
    for (const Tool& tool : ContentTools()) offer(tool, "On the content", [&] { answer = tool.Run(call); });
    for (const Tool& tool : SaveTools()) {
        // The data folder is worked out only here, when `--data` has been read. A content tool
        // therefore needs no home folder.
        offer(tool, "On the saved state", [&] { answer = RunOnSave(tool, call, DataFolder(dataFolder)); });
    }

    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Help arrives as an exception derived from `ParseError`, so it is caught first; `exit`
        // prints it and gives the status.
        return program.exit(help);
    } catch (const CLI::ParseError& error) {
        throw UsageError(std::string(error.what()) + "; see --help");
    }
    // Adds a line break only where the answer has none. The answer is an argument and not the
    // format, so a percent sign in it prints as it is.
    if (!answer.empty()) std::printf(answer.ends_with('\n') ? "%s" : "%s\n", answer.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return game::RunProgram("drovane-tools", [&] { return RunTool(argc, argv); });
}
