// The machine around the game: its saved state, clock, screen and sound.
#include <cmath>

#include "driver/commands/commands.h"
#include "engine/io/preferences.h"

namespace driver {
namespace {

/// A key keeps its type wherever the text can be read as that type.
engine::StoredValue ValueToStore(const std::string& key, const std::string& written) {
    const std::optional<double> number = ParseNumber(written);
    const engine::StoredValues& all = engine::Prefs().All();
    const engine::StoredValue* old = all.contains(key) ? &all.at(key) : nullptr;
    // `get_if` gives null for a null `old`, so a new key gets past this test too. Under a key that
    // holds a string, even "12" stays text.
    if (!number || std::get_if<std::string>(old)) return Words(written).Text();

    // The bound keeps the cast below within 64 bits, whose limit is about 9.2e18.
    const bool whole = *number == std::trunc(*number) && std::abs(*number) < 1e18;
    // A new key goes by its spelling: "5" becomes an integer, "5.0" and "1e3" become fractions. An
    // old integer key takes "5.0" as 5, but "5.5" turns it into a fraction. An old fraction stays
    // one even for "5".
    const bool wantsInt =
        old ? std::holds_alternative<std::int64_t>(*old) : written.find_first_of(".eE") == written.npos;
    if (whole && wantsInt) return static_cast<std::int64_t>(*number);
    return *number;
}

void Set(Driver&, Words& words) {
    const std::string key = words.Word();
    engine::Prefs().Set(key, ValueToStore(key, words.Rest()));
}

void Size(Driver& driver, Words& words) {
    driver.Game.Resize(game::ParseScreenSize(words.Word()));
    driver.Game.Step();
}

void Record(Driver& driver, Words& words) { driver.Game.Audio.RecordTo(words.Take("off") ? "" : words.Text()); }

// `record` is the one command here that does not start the game, so a recording can be set up
// before the first step.
constexpr Command kCommands[] = {
    {"set KEY VALUE", Set},
    {"unset KEY", [](Driver&, Words& words) { engine::Prefs().DeleteKey(words.Text()); }},
    {"clock +S", [](Driver& driver, Words& words) { driver.Game.Clock.Move(words.Number()); }},
    {"restart", [](Driver& driver, Words&) { driver.Game.Restart(); }},
    {"size WxH", Size},
    {"shot FILE.png", [](Driver& driver, Words& words) { WriteFile(words.Text(), driver.Game.ScreenAsPng()); }},
    {"record FILE.wav|off", Record, false},
};

}  // namespace

Commands MachineCommands() { return kCommands; }

}  // namespace driver
