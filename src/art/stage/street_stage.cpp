/*
 * Builds the corner that the menus share, seats riders on bikes, and turns a list of shots into
 * camera states. `BuildStreetStage` comes first, since its result supplies the spots for
 * `ParkRider` and the tripod for `AddCameraMoves`. After that a menu steers the camera through the
 * animator it gets back, by setting "State" or firing "Out".
 */
#include "art/stage/street_stage.h"

#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/people/riding.h"
#include "art/stage/street_life.h"
#include "engine/animation/motions.h"
#include "engine/render/camera.h"

namespace game::art {
namespace {

using engine::Clip;

// Must stay below `kGlideSeconds`, the length of the clip that carries the event.
constexpr float kArrivalSeconds = 0.6f;

/// The street tiles beyond the crossroad. The first has the mosque.
constexpr std::array kAvenue{1, 4, 2};

Node& AddSpot(Node& stage, std::string name, Vec3 place, float yaw) {
    Node& spot = stage.AddChild(std::move(name), place);
    spot.SetLocalEuler({0, yaw, 0});
    return spot;
}

Node& AddCamera(Node& stage) {
    Node& tripod = stage.AddChild("Tripod");
    // Three nested nodes, one for each motion: glides move the tripod, the final push moves the
    // dolly, and the bob moves the camera itself. That way they add up instead of overwriting one
    // another.
    Node& hand = tripod.AddChild("Dolly").AddChild("Camera");
    engine::AddBob(hand, {0.16f, 0.05f, 0.1f}, 11);
    Camera& camera = hand.Add<Camera>();
    camera.FieldOfView = 42;
    camera.NarrowestAspect = 16.f / 9;
    DressScene(stage, camera);
    return tripod;
}

/// Turns a seated rider's head to the camera, once the ride has posed him.
class Glance : public Component {
public:
    explicit Glance(Node& head) : head_(head) {}

private:
    void LateUpdate() override {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        // The way to the camera in the frame of the head's parent, which is the frame that the
        // local angles below are set in.
        const Vec3 way = head_.Parent()->ToLocal(camera->GetNode().Position()) - head_.LocalPosition();
        const Vec3 turn = engine::ToEuler(engine::LookRotation(way));
        // The head makes only 0.8 of the turn and stops at 55 degrees: 60 becomes 48, while 80
        // would become 64 and is held at 55.
        head_.SetLocalEuler({std::clamp(turn.x, -25.f, 25.f), std::clamp(turn.y * 0.8f, -55.f, 55.f), 0});
    }

    Node& head_;
};

}  // namespace

StreetStage BuildStreetStage(Node& parent) {
    Node& stage = parent.AddChild("Street");
    // The last ride may have laid another surface.
    SetRoadTexture(kRoadTextures.front());
    BuildCrossroadTile(stage.AddChild("Crossroad"), 0).Lights.SetInteger("State", 1);
    for (int i = 0; i < std::ssize(kAvenue); ++i) {
        // The crossroad takes the first tile length, so the avenue begins at `i + 1`.
        BuildStreetTile(stage.AddChild("Avenue", {0, 0, (i + 1) * kTileLength}), kAvenue[i]);
    }
    AddTraffic(stage);
    AddPassersBy(stage);
    return {.Tripod = AddCamera(stage),
            .Kerb = AddSpot(stage, "Kerb", {5.1f, 0, 31.6f}, 250),
            .Yard = AddSpot(stage, "Yard", {17, 0, 31}, 245),
            .Forecourt = AddSpot(stage, "Forecourt", {30, 0, 31}, 122),
            .Birds = AddPigeons(stage.AddChild("Pigeons", {3.3f, 0, 31.2f}))};
}

Bike ParkRider(Node& spot, CarType type, int riderIndex) {
    return ParkRider(spot, type, [riderIndex](Node& node) { return BuildRider(node, riderIndex); });
}

Bike ParkRider(Node& spot, CarType type, const std::function<Figure(Node&)>& build) {
    const Bike bike = BuildBike(spot.AddChild("Bike"), type);
    const Figure rider = build(spot.AddChild("Rider"));
    SeatRider(rider, bike);
    bike.BodyAnimator.SetInteger("State", 2);
    rider.Root.Add<Glance>(rider[Joint::Head]);
    return bike;
}

Animator& AddCameraMoves(const StreetStage& stage, const std::vector<CameraMove>& moves, int first) {
    Node& tripod = stage.Tripod;
    // `at` throws if `first` is not a valid index, which includes an empty list.
    tripod.SetPosition(moves.at(first).To.Eye);
    tripod.LookAt(moves.at(first).To.Target);

    auto& animator = tripod.Add<Animator>();
    // "Waiting" takes index 0, so shot `n` is `states[n + 1]`.
    std::vector<std::string> states{"Waiting"};
    animator.AddState(states.front());
    for (const CameraMove& move : moves) {
        Clip clip = Clip::Once(kGlideSeconds);
        // The clip only holds the pose of its shot. The glide comes from the blend between two
        // states, which lasts just as long.
        clip.Move(tripod, {{0, move.To.Eye}});
        clip.Turn(tripod, {{0, engine::ToEuler(engine::LookRotation(move.To.Target - move.To.Eye))}});
        if (move.OnStart) clip.Event(0, move.OnStart);
        if (move.OnArrive) clip.Event(kArrivalSeconds, move.OnArrive);
        animator.AddState(states.emplace_back("Shot " + std::to_string(states.size() - 1)), std::move(clip));
    }
    animator.AddState("Out",
                      Clip::Once(1.6f).Move(*tripod.FindChild("Dolly"), {{0, Vec3(0)}, {1.6f, {0, -0.2f, 0.9f}}}));

    // "Out" is not in this list, so it gets no transitions of its own and nothing leads back from
    // it. Three moves give nine transitions between shots: three from "Waiting" and two from each
    // shot.
    for (const std::string& from : states) {
        animator.AddTransition(from, "Out").OnTrigger("Out");
        for (int shot = 0; shot < std::ssize(moves); ++shot) {
            const std::string& to = states[shot + 1];
            if (to != from) animator.AddTransition(from, to).When("State", shot).Blend(kGlideSeconds);
        }
    }
    // Leaves "Waiting" for the first shot, so that its callbacks run as well, although the tripod
    // is already in place.
    animator.SetInteger("State", first);
    return animator;
}

}  // namespace game::art
