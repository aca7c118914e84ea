/*
 * Answers a script's questions about the running game as JSON. The table kFields ties each
 * top-level name to a function that reads it; WholeState calls them all, TopField just the one
 * asked for. StateField takes a path apart from its right end and calls itself for what stands
 * before the last dot, while saved values and scene nodes are looked up directly. Everything is
 * read at the moment of the call.
 */
#include "driver/state.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "driver/autopilot.h"
#include "driver/driver.h"
#include "driver/patrol_reader.h"
#include "driver/words.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace driver {
namespace {

// The lasting objects come after the splash, so each of the next three may find none.

Json Loading(const Driver&) {
    const game::SceneLoader* loader = game::SceneLoader::Find();
    // No loader yet counts as loading, so a script that waits for this to turn false also waits
    // out the splash.
    return !loader || loader->IsLoading() || engine::SceneTree().ActiveName() == "Splash";
}

Json Coins(const Driver&) {
    const game::MainManager* manager = game::MainManager::Find();
    return manager ? Json(manager->Coin()) : Json();
}

Json Dialog(const Driver&) {
    const game::SubDialogSystem* dialogs = game::SubDialogSystem::Find();
    return dialogs && dialogs->IsOpen() ? Json(static_cast<int>(dialogs->CurrentSubDialog())) : Json();
}

Json Buttons(const Driver&) {
    Json buttons = Json::array();
    for (const engine::Reachable& control : engine::Ui().ReachableControls()) {
        const engine::IVec2 corner = glm::round(control.Area.Min), size = glm::round(control.Area.Size());
        buttons.push_back({{"name", control.Name}, {"x", corner.x}, {"y", corner.y}, {"w", size.x}, {"h", size.y}});
    }
    return buttons;
}

Json Intents(const Driver& driver) {
    Json intents = Json::array();
    for (const engine::Intent& intent : driver.Game.Phone.Intents) {
        intents.push_back(
            {{"action", intent.Action}, {"data", intent.Data}, {"type", intent.Type}, {"extras", intent.Extras}});
    }
    return intents;
}

// Without a server this is an empty list and not null, so "requests.count" is 0.
Json Requests(const Driver& driver) { return driver.Server ? Json(driver.Server->Requests()) : Json::array(); }

Json StoredValue(const std::string& key) {
    const engine::StoredValues& all = engine::Prefs().All();
    // The stored value is a variant; the visit gives the JSON the type that was saved.
    return all.contains(key) ? std::visit([](const auto& value) { return Json(value); }, all.at(key)) : Json();
}

Json Stored(const Driver&) {
    // Json keeps its keys in the order of insertion, so a map sorts them first.
    std::map<std::string, Json> sorted;
    for (const auto& entry : engine::Prefs().All()) sorted[entry.first] = StoredValue(entry.first);
    return sorted;
}

struct Field {
    const char* Name;
    Json (*Read)(const Driver&);
};

Json NodeState(const std::string& name) {
    // The search covers only the active scene's tree. A missing scene or node gives null and no
    // failure, so a script can ask whether a node exists.
    const engine::Node* scene = engine::SceneTree().FindRoot(engine::SceneTree().ActiveName());
    const engine::Node* node = scene ? scene->FindChild(name) : nullptr;
    if (!node) return nullptr;
    const engine::Vec3 place = node->Position();
    return {{"x", place.x}, {"y", place.y}, {"z", place.z}, {"shown", node->IsShown()}};
}

// The order here is also the order of the fields in StateLine.
constexpr Field kFields[] = {
    {"scene", [](const Driver&) -> Json { return engine::SceneTree().ActiveName(); }},
    {"loading", Loading},
    {"coins", Coins},
    {"dialog", Dialog},
    {"ride", RideState},
    {"patrol", PatrolState},
    {"buttons", Buttons},
    {"texts", [](const Driver&) -> Json { return engine::Ui().VisibleTexts(); }},
    {"links", [](const Driver& driver) -> Json { return driver.Game.Phone.Links; }},
    {"problems", [](const Driver& driver) -> Json { return driver.Game.Problems(); }},
    {"quit", [](const Driver& driver) -> Json { return driver.Game.HasQuit(); }},
    {"sounds", [](const Driver& driver) -> Json { return driver.Game.Audio.Audible(); }},
    {"intents", Intents},
    {"requests", Requests},
    {"stored", Stored},
};

Json WholeState(const Driver& driver) {
    Json state;
    for (const Field& field : kFields) state[field.Name] = field.Read(driver);
    return state;
}

Json TopField(const Driver& driver, const std::string& name) {
    std::vector<std::string_view> known;
    for (const Field& field : kFields) {
        if (field.Name == name) return field.Read(driver);
        known.push_back(field.Name);
    }
    throw Failure(fmt::format("the state has no field \"{}\"; its fields are {}", name, fmt::join(known, ", ")));
}

}  // namespace

Json StateField(const Driver& driver, const std::string& path) {
    constexpr std::string_view kStored = "stored.";
    // This comes before the split at dots because a key may hold dots itself: "stored.a.b" asks
    // for the key "a.b". Quotes around the whole key are dropped, and an empty key throws
    // game::UsageError.
    if (path.starts_with(kStored)) return StoredValue(Words(path.substr(kStored.size())).Text());
    // "buttons.0.name" splits into "buttons.0" and "name"; the call below splits the former again,
    // down to the top field "buttons".
    const std::size_t dot = path.rfind('.');
    if (dot == path.npos) return TopField(driver, path);
    if (path.substr(0, dot) == "node") return NodeState(path.substr(dot + 1));

    const Json whole = StateField(driver, path.substr(0, dot));
    const std::string part = path.substr(dot + 1);
    // Without this, a part of a null would end in the Failure below, and a script could not ask
    // for "ride.speed" before there is a ride.
    if (whole.is_null()) return nullptr;
    if (whole.contains(part)) return whole[part];
    if (whole.is_array() && part == "count") return whole.size();
    if (const std::optional<double> index = ParseNumber(part); index && whole.is_array()) {
        // "links.5" in a list of two and "links.-1" are null, while a word that is no number goes
        // on to the Failure.
        return *index >= 0 && *index < whole.size() ? whole[static_cast<std::size_t>(*index)] : Json();
    }
    throw Failure(fmt::format("there is no \"{}\" in {}", part, ToLine(whole)));
}

std::string StateLine(const Driver& driver) { return ToLine(WholeState(driver)); }

std::string ShortStateLine(const Driver& driver) {
    Json state = WholeState(driver);
    state.erase("stored");
    return ToLine(state);
}

// An indent of -1 keeps everything on one line. The replace handler swaps invalid UTF-8 for a
// replacement character, where the default would throw.
std::string ToLine(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace driver
