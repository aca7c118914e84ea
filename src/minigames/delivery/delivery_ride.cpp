/*
 * Fits the delivery game into a drive scene: a walled bed on the bike, a manager for its boxes,
 * pools of road objects and a board for the rider. Jolts from the match pop boxes off the load,
 * while the road's boxes and posts add and hand them over. The load raises an event for each
 * change, which makes the board pulse, and the board reads the count and picks a hint in each
 * update. The bed must exist before the load, and the load before the board.
 */
#include "minigames/delivery/delivery_ride.h"

#include "art/props/delivery.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/bike/car_controler.h"
#include "match/bike/car_model.h"
#include "match/core_manager.h"
#include "minigames/delivery/box_manager.h"
#include "minigames/delivery/courier.h"
#include "minigames/delivery/delivery_road.h"
#include "road/contacts.h"
#include "road/environment_admin.h"

namespace game {
namespace {

/// Clears the stored state of the ride's bike, which nobody will ride again, when the scene ends.
class ForgetCourierBike : public Component {
    // Runs with the scene's end, however the ride is left. A ride killed before this point is
    // covered by the sweep that the menu makes before the next one.
    void OnDestroy() override { ForgetCourierBikes(); }
};

/// The floor and the walls that the loose boxes meet: solid, unseen, and higher than the rails so that a pile stays on.
void AddBedWalls(Node& bed) {
    constexpr float kWall = 0.1f, kHeight = 1.6f;
    const Vec3 room = art::kLoadBedRoom;
    struct Slab {
        Vec3 Centre;
        Vec3 Size;
    };
    // The inner faces lie exactly on the edge of the room, and the floor's top at height 0. With a
    // room 1 wide, a side wall is centred at 0.55 and fills 0.5 to 0.6. The floor and the end
    // walls are longer by two wall widths, which closes the corners.
    const Slab slabs[] = {
        {{0, -kWall / 2, 0}, {room.x + 2 * kWall, kWall, room.z + 2 * kWall}},
        {{(room.x + kWall) / 2, kHeight / 2, 0}, {kWall, kHeight, room.z}},
        {{-(room.x + kWall) / 2, kHeight / 2, 0}, {kWall, kHeight, room.z}},
        {{0, kHeight / 2, (room.z + kWall) / 2}, {room.x + 2 * kWall, kHeight, kWall}},
        {{0, kHeight / 2, -(room.z + kWall) / 2}, {room.x + 2 * kWall, kHeight, kWall}},
    };
    for (const Slab& slab : slabs) {
        Node& node = bed.AddChild("Wall", slab.Centre);
        node.Layer = layer::kLoose;
        auto& wall = node.Add<Collider>(slab.Size);
        wall.Solid = true;
        wall.Friction = 0.8f;
    }
}

// A plain function for each type, returning the base class, so that a pool can make its objects
// without knowing what they are.
template <class Object>
EnvironmentObject& Make(Node& node) {
    return node.Add<Object>();
}

DeliveryBoard& BuildBoard(Node& root, Nissan_BoxManager& load, const EnvironmentAdmin& road) {
    Node& canvas = AddCanvas(root, "Delivery board");
    Node& plate = theme::AddPlate(canvas, "Load", At(anchor::kTop, {0, -56}, {220, 76}));
    AddPicture(plate, "Picture", Inside(anchor::kRight, {10, 0}, {64, 64}), "delivery/collect");
    Label& count = theme::AddText(plate, "Count", Fill(14, 0, 80, 0), {}, theme::Sized(theme::kNumber, 34));
    Animator& bounce = engine::AddPulse(plate, 1.18f, 0.3f);
    // The plate rests until a box event switches the pulse on.
    bounce.SetEnabled(false);
    // Low, on the road before the bike, where the eye is: up top, a post's sign would come to stand behind it.
    Label& hint = theme::AddText(canvas, "Hint", Inside(anchor::kBottom, {0, 34}, {500, 44}), {},
                                 theme::Sized(theme::kOverScene, 28));
    // Sits on the canvas and not on the plate, because its update hides the plate and must still
    // run to show it again.
    return canvas.Add<DeliveryBoard>(load, road, count, hint, bounce);
}

}  // namespace

DeliveryBoard::DeliveryBoard(Nissan_BoxManager& load, const EnvironmentAdmin& road, Label& count, Label& hint,
                             Animator& bounce)
    : load_(load), road_(road), count_(count), hint_(hint), bounce_(bounce) {
    load.OnBoxLost.Subscribe(*this, [this] { lostAt_ = Time().Now(); });
    // Starts the beat afresh for each event, and stops it after the same 0.3 seconds that the
    // pulse was built with.
    const auto pulse = [this] {
        bounce_.SetEnabled(true);
        bounce_.Rewind();
        After(
            0.3f, [this] { bounce_.SetEnabled(false); }, "bounce");
    };
    load.OnBoxAdded.Subscribe(*this, pulse);
    load.OnBoxLost.Subscribe(*this, pulse);
    load.OnBoxDelivered.Subscribe(*this, pulse);
}

void DeliveryBoard::Update() {
    const bool playing = CoreManager::Instance().CurrentGameState() == GameState::Play;
    // The count's parent is the plate, so the picture is hidden together with the number.
    for (Node* node : {count_.GetNode().Parent(), &hint_.GetNode()}) node->SetActive(playing);
    count_.SetText(Text("delivery.load", load_.Count()));
    hint_.SetText(Hint());
}

// The first case that fits wins: a fresh loss, then an empty bed, then the nearest post. The early
// value of lostAt_ lies so far back that no ride opens with the loss hint.
std::string DeliveryBoard::Hint() const {
    if (Time().Now() - lostAt_ < kLossShownSeconds) return Text("delivery.hints.lost");
    if (!load_.IsHaveBox()) return Text("delivery.hints.collect");

    const CarControler& bike = CarControler::Instance();
    const Nissan_EO_PostEnd* next = nullptr;
    // Takes the nearest post whose far end is still ahead, so the one the bike stands in counts.
    // With the bike at 100, a post from 95 to 107 is chosen before one at 200. The list need not
    // be in order.
    for (const EnvironmentObject* object : road_.ActiveEnvironments()) {
        const auto* post = dynamic_cast<const Nissan_EO_PostEnd*>(object);
        if (post && post->EndZ() > bike.Z() && (!next || post->Z() < next->Z())) next = post;
    }
    if (!next || next->Z() - bike.Z() > kPostInSight) return Text("delivery.hints.carry");
    if (next->IsChecking()) {
        return Text(bike.Speed() <= Nissan_EO_PostEnd::kMostSpeed ? "delivery.hints.unloading" : "delivery.hints.stop");
    }
    // The bike can be level with the post's start before the trigger has reported it, and the
    // distance must not then read as negative.
    return Text("delivery.hints.ahead", std::max(0, engine::RoundToInt(next->Z() - bike.Z())));
}

void BuildDeliveryRide(Node& root, EnvironmentAdmin& road, CoreManager& match) {
    root.AddChild("CourierBike").Add<ForgetCourierBike>();

    Node& bed = art::AddLoadBed(match.MyCarController.GetCarModel().Parts);
    AddBedWalls(bed);
    // Boxes appear 0.75 above the floor, below the top of the 1.6 walls, so they drop into the
    // bed.
    Node& spawnPoint = bed.AddChild("SpawnPoint", {0, 0.75f, 0});
    auto& load = root.AddChild("Boxes").Add<Nissan_BoxManager>(bed, spawnPoint, root.AddChild("LooseBoxes"));
    match.OnLoadJolted.Subscribe(load, [&load] { load.Pop(); });

    road.GivePool(SpawnKind::NissanBox, {Make<Nissan_EO_Box>});
    road.GivePool(SpawnKind::NissanBoxExit, {Make<Nissan_EO_PostEnd>});
    BuildBoard(root, load, road);
}

}  // namespace game
