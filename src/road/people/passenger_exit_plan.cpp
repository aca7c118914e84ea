/*
 * Shows the rider on which side to stop for a passenger who wants to get off. Active picks the
 * marker and the passenger, LateUpdate keeps the plan ahead of the bike and tints it by the
 * passenger's current zone, and Hide takes both markers away. The markers share one material, so a
 * single tint colours whichever is shown.
 */
#include "road/people/passenger_exit_plan.h"

#include "art/city/street.h"
#include "art/props/markers.h"
#include "foundation/data/enum_names.h"
#include "road/people/passenger.h"
#include "road/road_vehicle.h"

namespace game {
namespace {

/// By `ExitingMode`.
constexpr std::array kZoneColors{Rgb(0x35E05A), Rgb(0xFFD21F), Rgb(0xFF3B30)};
/// Its middle lies this far ahead of the bike, where the rider is looking.
constexpr float kLead = 4;

Node& AddMarker(Node& plan, bool right, const engine::MaterialRef& surface) {
    // The markers lie in the outermost lanes, 0 and `kLaneCount - 1`.
    Node& marker = plan.AddChild(right ? "Right" : "Left", {art::LaneX(right ? art::kLaneCount - 1 : 0), 0, 0});
    art::BuildDropOffMarker(marker, right, surface);
    marker.SetActive(false);
    return marker;
}

}  // namespace

PassengerExitPlan::PassengerExitPlan(Node& left, Node& right, engine::MaterialRef surface)
    : left_(left), right_(right), surface_(std::move(surface)) {}

void PassengerExitPlan::Active(bool right, Passenger& passenger) {
    CurrentPassenger = &passenger;
    right_.SetActive(right);
    left_.SetActive(!right);
}

void PassengerExitPlan::Hide() {
    right_.SetActive(false);
    left_.SetActive(false);
}

void PassengerExitPlan::LateUpdate() {
    const engine::DVec3 bike = PlayerBike().CarTransform().WorldPose().Position;
    // x stays 0, so the markers keep to their lanes while the bike changes its own.
    GetNode().SetExactPosition({0, bike.y, bike.z + kLead});
    if (!CurrentPassenger) return;
    const ExitingMode zone = CurrentPassenger->CurrentMode();
    // The table has no colour for `OutOfLentgh`, and its index would run past the end; the last
    // tint stays instead.
    if (zone != ExitingMode::OutOfLentgh) surface_->Tint = kZoneColors[ToInt(zone)];
}

PassengerExitPlan& BuildPassengerExitPlan(Node& node) {
    const engine::MaterialRef surface = art::MakeMarkerMaterial();
    Node& left = AddMarker(node, false, surface);
    return node.Add<PassengerExitPlan>(left, AddMarker(node, true, surface), surface);
}

}  // namespace game
