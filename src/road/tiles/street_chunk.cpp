#include "road/tiles/street_chunk.h"

#include "art/city/street.h"
#include "art/props/markers.h"
#include "road/scenery/dynamic_shadow_system.h"

namespace game {
namespace {

Node& AddSigns(Node& tile, TrafficBoardType type) {
    Node& signs = tile.AddChild("Signs");
    for (const float side : {-1.f, 1.f}) {
        art::BuildRuleSign(signs.AddChild("Sign", {side * (art::kKerbX - 0.3f), 0, 0}), type);
    }
    return signs;
}

void AddShade(Node& tile, int variant) {
    using enum DynamicShadowSystem::ShadowState;
    // Every tile begins in the light, for a bike that missed the end of a shade as a ghost or in the metro.
    AddShadowReciever(tile, 0, Light);
    if (art::HasFootbridge(variant)) AddShadowReciever(tile, art::kOverheadZ + 1, Shadow);
}

}  // namespace

void StreetChunk::ShowRule(SectionType rule) {
    noHornSigns_.SetActive(rule == SectionType::NoHorn);
    noStopSigns_.SetActive(rule == SectionType::NoStop);
}

StreetChunk& BuildStreetChunk(Node& node, int variant) {
    art::BuildStreetTile(node, variant);
    AddShade(node, variant);
    Node& noHorn = AddSigns(node, TrafficBoardType::NoHorn);
    return node.Add<StreetChunk>(noHorn, AddSigns(node, TrafficBoardType::NoPark));
}

}  // namespace game
