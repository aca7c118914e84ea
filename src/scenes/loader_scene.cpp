#include "engine/scene/scene_manager.h"
#include "scenes/builders.h"

namespace game {
namespace {

void AddLastingObjects(Node& lasting) {
    // From the lowest layer up. None of them wakes before all stand.
    AddFoundation(lasting);
    AddQuests(lasting);
    AddFeatures(lasting);
    AddRadio(lasting);
    AddLeague(lasting);
    AddCoins(lasting);
    AddBodyRepair(lasting);
    AddFootball(lasting);
    AddPromotion(lasting);
    AddProfile(lasting);
}

}  // namespace

void BuildLoaderScene(Node&) { engine::SceneTree().Lasting().Instantiate("Loader", AddLastingObjects); }

}  // namespace game
