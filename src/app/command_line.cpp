/*
 * Turns a program's arguments into `LaunchOptions`. The parser only fills plain strings and a
 * flag; the size and the service addresses are checked after it has succeeded, so a call for help
 * is answered even beside a bad size. A wrong argument leaves as a `UsageError`, which
 * `RunProgram`, wrapped around a program's whole body, turns into a message and an exit status.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>

namespace game {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// The whole text must be one number: "720p" stops early and fails the test of `end`, and a number
// too large for an int sets `error`. "-5" does parse, but falls below the shortest side.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < kShortestSide || side > kLongestSide) return std::nullopt;
    return side;
}

std::map<std::string, std::string> ParseUrls(const std::vector<std::string>& assignments) {
    std::map<std::string, std::string> urls;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        const std::string name = assignment.substr(0, equals);
        // Without an equals sign `substr` yields the whole text, so a bare "time" would pass for a
        // known name but for the first test.
        if (equals == std::string::npos || std::ranges::count(kServiceNames, name) == 0) {
            throw UsageError(fmt::format("--url takes NAME=ADDRESS with one of the names {}, not \"{}\"",
                                         fmt::join(kServiceNames, ", "), assignment));
        }
        // Only the first equals sign divides: "gifts=a?b=c" gives "a?b=c". The last of several
        // addresses for one name wins.
        urls[name] = assignment.substr(equals + 1);
    }
    return urls;
}

}  // namespace

engine::IVec2 ParseScreenSize(std::string_view text) {
    // The cut is at the first x, so "1280x720x2" leaves "720x2" as the height, which `ParseSide`
    // refuses.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw UsageError(fmt::format("a size is WxH with sides from {} to {}, such as 1280x720, not \"{}\"", kShortestSide,
                                 kLongestSide, text));
}

std::optional<LaunchOptions> ParseCommandLine(const std::string& program, std::vector<std::string> arguments,
                                              const std::vector<ExtraOption>& extras) {
    LaunchOptions options;
    // Starts as the default size in text, so that a missing `--size` goes through the same parsing
    // as a given one.
    std::string size = fmt::format("{}x{}", options.ScreenSize.x, options.ScreenSize.y);
    std::vector<std::string> urls;

    CLI::App parser("Drovane, a motorbike taxi game", program);
    // Options copy these defaults when they are added, so this must come first. A repeated option
    // then takes its last value instead of being an error.
    parser.option_defaults()->take_last();
    parser.add_option("--data", options.DataFolder, "The folder of the saved state")->type_name("DIR");
    parser.add_option("--size", size, "The screen's size in pixels")->type_name("WxH");
    parser.add_option("--scene", options.Scene, "Start in this scene, not at the splash")->type_name("NAME");
    parser.add_flag("--debug", options.Debug, "Behave as a debug build and take the developer's keys");
    // Takes one value each time, so that it does not swallow a positional argument after it, and
    // keeps the values of all its repetitions.
    parser.add_option("--url", urls, "The address of a service")
        ->type_name("NAME=ADDRESS")
        ->allow_extra_args(false)
        ->take_all();
    for (const ExtraOption& extra : extras) parser.add_option(extra.Name, *extra.Value, extra.Help);

    try {
        std::ranges::reverse(arguments);  // The parser takes them from the back.
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // A call for help is itself a kind of `ParseError`, so it has to be caught before that.
        fmt::print("{}", parser.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw UsageError(error.what());
    }
    options.ScreenSize = ParseScreenSize(size);
    options.Urls = ParseUrls(urls);
    return options;
}

int RunProgram(const std::string& program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return dynamic_cast<const UsageError*>(&error) ? 2 : 1;
    }
}

}  // namespace game
