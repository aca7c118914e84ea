/*
 * Builds the on-foot view as one hidden tree: a camera that glides to its place, a parcel with a
 * badge for each kind, an arrow canvas and the walker. The controller receives them all, makes its
 * figure while still hidden, and its node is handed to `CoreManager` last. `root` must already
 * hold a `GamePlayHUD`, or `at(0)` finds none.
 */
#include "art/props/markers.h"
#include "art/props/parcels.h"
#include "engine/render/camera.h"
#include "foundation/ui/theme.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "match/hud/game_play_hud.h"
#include "match/on_foot/driver_controller.h"
#include "match/on_foot/world_to_screen.h"

namespace game {
namespace {

// From the bike
constexpr Vec3 kPath{0, 0, -1.9f};
constexpr Vec3 kCameraPlace{0, 2.7f, -6.2f};

ShipmentObject AddParcel(Node& view, int kind) {
    Node& parcel = view.AddChild("Parcel", kPath);
    art::BuildParcel(parcel.AddChild("Model"), kind);
    Node& badge = parcel.AddChild("Badge", {0, 1.25f, 0});
    art::BuildBadge(badge, art::Badge::Parcel);
    return {parcel, badge};
}

}  // namespace

DriverController& BuildDriverController(Node& root) {
    Node& view = root.AddChild("OnFoot");
    view.SetActive(false);
    // It glides onto its place from wherever it is put when the view is shown.
    auto& camera = view.AddChild("Camera", kCameraPlace).Add<Camera>();
    camera.GetNode().Add<CameraLerp>(view.AddChild("CameraPos", kCameraPlace));

    std::vector<ShipmentObject> parcels;
    // Pushed in order of kind, so a parcel's index, which the controller uses to pick one, equals
    // its kind.
    for (int kind = 0; kind < art::kParcelKinds; ++kind) parcels.push_back(AddParcel(view, kind));
    WorldToScreen& arrow = BuildParcelArrow(AddCanvas(view, "Arrow", theme::order::kScene), camera);

    auto& controller = view.Add<DriverController>(
        DriverController::Parts{view.AddChild("Walker", kPath), camera, std::move(parcels), arrow},
        *root.FindAll<GamePlayHUD>().at(0));
    controller.Init();
    CoreManager::Instance().DriverCamera = view;
    return controller;
}

}  // namespace game
