// drovane-drive: the whole game with a script in place of the player. See docs/driver.md.
#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "driver/driver.h"
#include "driver/state.h"
#include "driver/words.h"

namespace driver {
namespace {

constexpr const char* kProgram = "drovane-drive";

struct Invocation {
    Setup Machine;
    std::string Script;
};

// Takes the whole text or nothing: "12x" stops at the x, and "-1", an empty text or a number
// beyond 64 bits gives an error.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // `end` may point just past the text, where a `std::string` has its closing zero.
    if (error != std::errc() || *end)
        throw game::UsageError(fmt::format("--seed takes a whole number, not \"{}\"", text));
    return seed;
}

std::int64_t ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    if (!end || *end)
        throw game::UsageError(fmt::format("--clock takes a time like 2027-03-21T09:00:00, not \"{}\"", text));
    // Reads the time as UTC, so a script gets the same clock in whatever time zone it runs.
    return timegm(&time);
}

// Serves both the command line and a script's `options` line. It gives nothing when
// `ParseCommandLine` does, which is no error: `Drive` then ends with status 0.
std::optional<Invocation> ParseInvocation(const std::vector<std::string>& arguments) {
    std::string seed, clock, script;
    const std::optional<game::LaunchOptions> launch =
        game::ParseCommandLine(kProgram, arguments,
                               {{"--seed", "The seed of the game's random numbers", &seed},
                                {"--clock", "The wall clock at the start, like 2027-03-21T09:00:00", &clock},
                                {"script", "A file of commands, or - for standard input", &script}});
    if (!launch) return std::nullopt;
    if (script.empty()) throw game::UsageError("name a script, or - for standard input");

    Setup setup{.Launch = *launch};
    // An option that was not given leaves its text empty, and the default of `Setup` stands.
    if (!seed.empty()) setup.Seed = ParseSeed(seed);
    if (!clock.empty()) setup.Clock = ParseClock(clock);
    return Invocation{setup, script};
}

/// The arguments of a first line "options ..."; none for any other line.
std::optional<std::vector<std::string>> OptionsOf(const std::string& line) {
    Words words(WithoutComment(line));
    if (!words.Take("options")) return std::nullopt;
    std::vector<std::string> options;
    while (!words.AtEnd()) options.push_back(words.Word());
    return options;
}

/// One playing of a script. It gives the program's exit status.
class Performance {
public:
    Performance(Invocation invocation, std::vector<std::string> arguments)
        : script_(invocation.Script), arguments_(std::move(arguments)) {
        // Sets up from the command line alone, so that there is a driver even if the script has no
        // options or is empty.
        SetUp(std::move(invocation.Machine));
    }

    int Play(std::istream& lines) {
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const std::string place = fmt::format("{}:{}: {}", script_, number, line);
            try {
                // Only the very first line can hold options, even if that line is blank or a
                // comment. Further down, "options" is looked up as a command like any other word.
                if (number > 1 || !TakeOptions(line)) driver_->Run(line);
            } catch (const Failure& failure) {
                // A failed command ends the playing with status 1 and the game's state, whereas a
                // usage error is thrown on with its place in the script added.
                return Fail(place, failure.what(), CurrentState());
            } catch (const game::UsageError& error) {
                throw game::UsageError(place + ": " + error.what());
            }
        }
        return Finish();
    }

private:
    void SetUp(Setup setup) {
        // Replaces any driver there was, so the options of a first line take effect on a fresh
        // machine. No command has run by then, so nothing is lost.
        driver_.emplace(std::move(setup));
        // For "scripts/shop.txt" this is "scripts"; for standard input it is empty.
        driver_->FixtureFolder = std::filesystem::path(script_).parent_path();
    }

    /// The command line comes last, so it holds over the script's own options.
    bool TakeOptions(const std::string& line) {
        std::optional<std::vector<std::string>> options = OptionsOf(line);
        if (!options) return false;
        // These arguments also name the script, without which `ParseInvocation` would throw.
        options->insert(options->end(), arguments_.begin(), arguments_.end());
        if (std::optional<Invocation> invocation = ParseInvocation(*options)) SetUp(std::move(invocation->Machine));
        return true;
    }

    int Finish() {
        // Makes sure that the game has run at least once, even if no command needed it.
        driver_->Game.Start();
        // Taken before the game closes, since afterwards it would be "null".
        const std::string state = CurrentState();
        driver_->Game.Close();
        // Read after the close, so that problems raised while the scenes are taken down count as
        // well. A script whose commands all passed still fails on them.
        const std::vector<std::string> problems = driver_->Game.Problems();
        return problems.empty()
                   ? 0
                   : Fail(script_ + ": at the end", fmt::format("problems: {}", fmt::join(problems, "; ")), state);
    }

    std::string CurrentState() const { return driver_->Game.IsStarted() ? ShortStateLine(*driver_) : "null"; }

    static int Fail(const std::string& place, const std::string& reason, const std::string& state) {
        fmt::print(stderr, "{}\n  failed: {}\n  state: {}\n", place, reason, state);
        return 1;
    }

    std::string script_;
    std::vector<std::string> arguments_;
    std::optional<Driver> driver_;
};

int Drive(const std::vector<std::string>& arguments) {
    const std::optional<Invocation> invocation = ParseInvocation(arguments);
    if (!invocation) return 0;
    if (invocation->Script == "-") return Performance(*invocation, arguments).Play(std::cin);

    std::ifstream file(invocation->Script);
    // Tries a read at once, since opening a folder can succeed where reading it fails. An empty
    // file only reaches its end here, which does not count as a failure, so it plays as a script
    // without lines.
    if (file.peek(); !file) throw game::UsageError("cannot read the script " + invocation->Script);
    return Performance(*invocation, arguments).Play(file);
}

}  // namespace
}  // namespace driver

int main(int argc, char** argv) {
    // Leaves out the program's own name, the first of `argv`.
    return game::RunProgram(driver::kProgram, [&] { return driver::Drive({argv + 1, argv + argc}); });
}
