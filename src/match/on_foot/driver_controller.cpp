/*
 * Lets the rider walk beside the bike and fetch a parcel. The bike's event lays the parcel on the
 * ground, Update notices when he is within reach and starts the pick-up motion, that motion's
 * event puts the parcel in his hands, and coming back near the bike hands it over. SetShipment
 * makes each of these changes of state and sets what is visible to match. Init has to run before
 * the node is enabled or updated, because those steps use the figure it creates.
 */
#include "match/on_foot/driver_controller.h"

#include "art/props/parcels.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "match/bike/car_controler.h"
#include "match/camera/camera_system.h"
#include "match/core_manager.h"
#include "match/hud/avatar.h"
#include "match/hud/game_play_hud.h"
#include "match/on_foot/world_to_screen.h"
#include "road/people/passenger.h"

namespace game {
namespace {

// World x
constexpr float kLeftBound = -4;
constexpr float kRightBound = 9;
constexpr float kParcelX = 6;

/// He can take a parcel from this far to its left, and to its right. The left one lies two units beyond his bound.
constexpr float kReachFromLeft = 0.6f;
// Standing at his left bound he is -4 - (-6) = 2 units from the left parcel, so a reach below 2
// would make it impossible to take.
constexpr float kReachFromRight = 2.05f;
constexpr float kStepAside = 0.9f;
constexpr float kPullSpeed = 5;
constexpr float kFacingCamera = 180;

}  // namespace

DriverController::DriverController(Parts parts, GamePlayHUD& hud) : parts_(std::move(parts)), hud_(hud) {
    hud_.OnLeftArrowButtonClickDownEvent.Subscribe(*this, [this] { left = true; });
    hud_.OnRightArrowButtonClickDownEvent.Subscribe(*this, [this] { right = true; });
    // Either release clears both flags, so letting go of one arrow stops him even if the other is
    // held.
    for (Event<>* release : {&hud_.OnLeftArrowButtonClickUpEvent, &hud_.OnRightArrowButtonClickUpEvent}) {
        release->Subscribe(*this, [this] { left = right = false; });
    }
    CarControler& bike = CarControler::Instance();
    bike.OnSetUpShipment.Subscribe(*this, &DriverController::MakeShipmentOnGround);
    bike.OnBackWithoutShipment.Subscribe(*this, &DriverController::DriverBackInCarWithoutShipment);
}

void DriverController::Init() {
    // A second call would add another set of parcels and subscribe again.
    if (figure_) return;
    figure_.emplace(art::BuildRider(parts_.MyTransform.AddChild("Rider"), RiderOfMatch()));
    figure_->Events.OnPickedUp.Subscribe(*this, &DriverController::DriverPickedUpFinish);
    // One load for each kind is built in advance, and SetShipment shows the one needed. It uses
    // the same index for the parcels on the ground, so there must be at least as many of those.
    for (int kind = 0; kind < art::kParcelKinds; ++kind) {
        loads_.push_back(&figure_->Load.AddChild("Parcel"));
        art::BuildParcel(*loads_.back(), kind);
    }
}

void DriverController::OnEnable() {
    const CoreManager& core = CoreManager::Instance();
    // With the node at the bike, the rider's local x counts from there, which is how Update and
    // AimCamera measure his distance. The step aside is towards x = 0: a bike at 3 puts him at
    // 2.1, one at -3 at -2.1.
    GetNode().SetExactPosition(core.MyCarController.CarTransform().WorldPose().Position);
    // On the side away from the kerb, where the passengers stand.
    parts_.MyTransform.SetX(GetNode().Position().x - std::copysign(kStepAside, GetNode().Position().x));
    parts_.MyTransform.SetLocalEuler({0, kFacingCamera, 0});
    // From where the ride's camera stands, so that getting off is no cut.
    parts_.MyCamera.GetNode().SetExactPosition(core.MyCameraSystem.GameMainCamera.GetNode().WorldPose().Position);
    parts_.MyCamera.Air = core.MyCameraSystem.GameMainCamera.Air;
    parts_.MyCamera.Background = core.MyCameraSystem.GameMainCamera.Background;
    // A flag left from the last outing would set him walking at once.
    left = right = false;
    SetShipment(ShipmentState::Off);
    // A share of 1 turns the camera to him in one go, where Update eases it.
    AimCamera(1);
}

void DriverController::Update() {
    // Comes before Walk, so that a pick-up that starts in this step already holds him still.
    if (shipment_ == ShipmentState::OnGround) ReachForShipment();
    Walk();
    AimCamera(4 * Time().Delta());

    if (std::abs(parts_.MyTransform.LocalPosition().x) >= DistanceToCarCameraZoom) return hud_.DriverNotNearTheCar();
    hud_.DriverNearTheCar();
    if (shipment_ == ShipmentState::OnPlayerHand) {
        // The state changes before the bike is told, so the next step doesn't report the same
        // parcel again.
        SetShipment(ShipmentState::InCab);
        CarControler::Instance().DriverFinishedShipmentProject();
    }
}

void DriverController::Walk() {
    // A pick-up outranks both arrows, and right outranks left if both are down.
    const float way = pickingUp_ ? 0 : right ? 1 : left ? -1 : 0;
    Node& rider = parts_.MyTransform;
    const bool free = way > 0 ? RiderX() < kRightBound : RiderX() > kLeftBound;
    const float x = std::clamp(RiderX() + way * RatioSystemMove * MoveSpeed * Time().Delta(), kLeftBound, kRightBound);
    // At a bound he goes on as he was.
    if (way == 0 || free) figure_->Motion.SetBool("Walk", way != 0);
    // The walk plays at the same ratio that scales his distance, so his steps keep pace with the
    // ground. Standing plays at normal speed.
    figure_->Motion.Speed = figure_->Motion.GetBool("Walk") ? RatioSystemMove : 1;
    rider.SetX(x);
    // A little towards the camera, so that he turns round with his face to it.
    const Quat heading = engine::Euler({0, kFacingCamera - way * 80, 0});
    // Right aims at 100 degrees and left at 260, either side of the camera's 180. When he stops,
    // he keeps the heading he has.
    if (way != 0) rider.SetLocalRotation(glm::slerp(rider.LocalRotation(), heading, 14 * Time().Delta()));
}

void DriverController::AimCamera(float share) {
    // The view narrows as he walks away, to keep him large: 60 degrees at the bike, 38 at 4 units,
    // and no less than 20, which is reached at about 7.3.
    parts_.MyCamera.FieldOfView = std::clamp(60 - 5.5f * std::abs(parts_.MyTransform.LocalPosition().x), 20.0f, 60.0f);
    Node& pivot = parts_.MyCamera.GetNode();
    // LookAt turns the camera fully, so the old rotation is kept to blend from.
    const Quat before = pivot.LocalRotation();
    pivot.LookAt(parts_.MyTransform.Position() + engine::kUp * figure_->Height * 0.7f);
    pivot.SetLocalRotation(glm::slerp(before, pivot.LocalRotation(), share));
}

void DriverController::MakeShipmentOnGround(Passenger& passenger) {
    if (!GetNode().IsActive()) return;
    // The remainder keeps the index within the kinds that exist. It needs loads_ filled, as a
    // remainder by zero is undefined.
    currentShipmentObejct_ = static_cast<std::size_t>(passenger.ShipmentNummber) % loads_.size();
    Parcel().Object.SetX(passenger.CurrentLineNumber > 1 ? -kParcelX : kParcelX);
    SetShipment(ShipmentState::OnGround);
    DriverVoices::Instance().Play(DriverDiloges::Shipment);
}

void DriverController::ReachForShipment() {
    Node& parcel = Parcel().Object;
    // Positive when he stands to the right of the parcel.
    const float gap = RiderX() - parcel.Position().x;
    // Only a parcel to his left has to slide: from a gap of 2 it closes to 0.6 in 1.4 / 5 = 0.28
    // seconds.
    if (pickingUp_) {
        // It slides to his feet as he bends.
        if (gap > kReachFromLeft) parcel.Translate(engine::kRight * kPullSpeed * Time().Delta());
    } else if (-kReachFromLeft <= gap && gap <= kReachFromRight) {
        pickingUp_ = true;
        figure_->Motion.SetTrigger("PickUp");
        parts_.MyUIeffector.Follow(nullptr);
        Parcel().UpTransform.SetActive(false);
    }
}

void DriverController::DriverPickedUpFinish() {
    // The pick-up may have been called off while the motion played, since SetShipment clears the
    // flag. The late event must not then put a parcel in his hands.
    if (!pickingUp_) return;
    engine::PlaySound("effects/parcel");
    SetShipment(ShipmentState::OnPlayerHand);
}

void DriverController::DriverBackInCarWithoutShipment() { SetShipment(ShipmentState::Off); }

void DriverController::SetShipment(ShipmentState state) {
    shipment_ = state;
    pickingUp_ = false;
    const bool onGround = state == ShipmentState::OnGround;
    const bool carried = state == ShipmentState::OnPlayerHand;
    for (std::size_t kind = 0; kind < loads_.size(); ++kind) {
        // At most one parcel shows, on the ground or in his hands. In the states Off and InCab
        // both sets are hidden.
        parts_.MyShipmentObjecs[kind].Object.SetActive(onGround && kind == currentShipmentObejct_);
        loads_[kind]->SetActive(carried && kind == currentShipmentObejct_);
    }
    // ReachForShipment switches this off when a pick-up starts, so it is restored here for the
    // next parcel.
    Parcel().UpTransform.SetActive(true);
    parts_.MyUIeffector.Follow(onGround ? &Parcel().UpTransform : nullptr);
    figure_->Motion.SetBool("PickedUp", carried);
}

}  // namespace game
