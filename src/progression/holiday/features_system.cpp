/*
 * Answers which holiday features are switched on. `Edition` mirrors `features.json`, and the
 * constructor copies both of its parts into the system's public fields. `GetCurrentFeatures`
 * searches those fields anew at each call, so a change to them shows in the next answer.
 */
#include "progression/holiday/features_system.h"

#include "foundation/content/content.h"

namespace game {
namespace {

struct Edition {
    FeaturesSystem::ModesType CurrentMode;
    std::vector<FeaturesSystem::FeaturesLayer> Modes;

    static const Edition& Get() { return Content<Edition, "features.json">(); }
    static Edition Read(const Json& json) { return {.CurrentMode = json["CurrentMode"], .Modes = json["Modes"]}; }
};

}  // namespace

FeaturesSystem::FeaturesLayer FeaturesSystem::FeaturesLayer::Read(const Json& json) {
    return {.Type = json["Type"],
            .MyFeatures = {.EasterEgg = json["EasterEgg"].Or(false),
                           .DailyReward = json["DailyReward"].Or(false),
                           .EidRadioDaySensitive = json["EidRadioDaySensitive"].Or(false),
                           .HajiFirouz = json["HajiFirouz"].Or(false)}};
}

FeaturesSystem::FeaturesSystem() : CurrentMode(Edition::Get().CurrentMode), Modes(Edition::Get().Modes) {}

FeaturesSystem::Features FeaturesSystem::GetCurrentFeatures() const {
    // The search runs from the back, so a later layer overrides an earlier one: with layers
    // Normal, Eid, Eid and the mode Eid, the third answers.
    const auto layer = std::ranges::find(Modes.rbegin(), Modes.rend(), CurrentMode, &FeaturesLayer::Type);
    return layer == Modes.rend() ? Features{} : layer->MyFeatures;
}

}  // namespace game
