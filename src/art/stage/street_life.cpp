/*
 * Fills the street corner with cars, people on foot and pigeons. In each lane of traffic an
 * animator drives one node up the avenue over and over, and at the start of each run calls back
 * into `MenuPeapleCar` to choose which of the cars under it is seen. Walkers are moved by `Stroll`
 * in every update, without a clip. The pigeons share one animator, whose two clips hold the tracks
 * of the whole flock, while a small animator on each bird beats its wings.
 */
#include "art/stage/street_life.h"

#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/kit/kit.h"
#include "art/people/figure.h"
#include "engine/animation/motions.h"
#include "foundation/data/enum_names.h"

namespace game::art {
namespace {

using engine::Clip;
using engine::Ease;
using enum PassengerType;

/// Walks from one point to another and back, for ever.
class Stroll : public Component {
public:
    Stroll(Vec3 from, Vec3 to) : behind_(from), ahead_(to) {}

private:
    void Update() override {
        constexpr float kPace = 1.5f, kTurnRate = 6;
        Node& node = GetNode();
        // `MoveTowards` does not overshoot and ends exactly on the target, which is what makes the
        // test for equality below work.
        node.SetLocalPosition(engine::MoveTowards(node.LocalPosition(), ahead_, kPace * Time().Delta()));
        if (node.LocalPosition() == ahead_) std::swap(behind_, ahead_);
        // Taken after the swap, so the turn begins in the same frame as the walk back. The two
        // ends must differ, or there is no direction to face.
        const Quat heading = engine::LookRotation(ahead_ - behind_);
        // Closes a share of the remaining angle in each frame, about a tenth at 60 frames a
        // second, so the turn is quick at first and then eases out.
        node.SetLocalRotation(engine::Lerp(node.LocalRotation(), heading, kTurnRate * Time().Delta()));
    }

    Vec3 behind_;
    Vec3 ahead_;
};

constexpr Color kFeather = Rgb(0x9AA5BC);

// The feet are at y = 0 and the beak points along +z, the way the bird is to fly once it is turned
// to its heading.
Shape PigeonBody() {
    Shape bird = Ball({0.07f, 0.07f, 0.13f}, 6, 4).Colored(kFeather).Turned({-18, 0, 0}).At({0, 0.12f, 0});
    bird += Rod({0, 0.14f, 0.07f}, {0, 0.23f, 0.11f}, 0.045f, 5, 0.03f).Colored(Rgb(0x4F8F8C));
    bird += Ball(0.038f, 5, 3).Colored(kFeather).At({0, 0.25f, 0.12f});
    bird += Rod({0, 0.25f, 0.14f}, {0, 0.24f, 0.19f}, 0.012f, 3, 0).Colored(kOrange);
    bird += Beam({0, 0.1f, -0.08f}, {0, 0.07f, -0.22f}, {0.07f, 0.015f}).Colored(kIron);
    bird += Rod({0.025f, 0, 0}, {0.025f, 0.07f, 0}, 0.007f, 3).Colored(kRed).Mirrored();
    return bird;
}

Shape PigeonWings() {
    Shape wing;
    wing.Face({{0, 0, 0.08f}, {0.3f, 0.2f, 0.02f}, {0.2f, 0.13f, -0.09f}, {0, 0, -0.06f}}, kChrome);
    // A single sheet makes the wing, so it needs both sides to be seen from above and from below.
    return wing.TwoSided().Mirrored();
}

}  // namespace

MenuPeapleCar::MenuPeapleCar(std::vector<Node*> cars, Animator& animator, int seed)
    : cars_(std::move(cars)), animator_(animator), random_(seed) {
    // Called here too, so that one car alone is visible before the clip first fires its event.
    // `cars_` must not be empty, since `Check` takes an index modulo its size.
    Check();
}

void MenuPeapleCar::Check() {
    animator_.Speed = random_.Range(0.5f, 1.5f);
    // Signed, because `shown_` starts at -1 and an unsigned sum would wrap.
    const int count = static_cast<int>(cars_.size());
    // A step of at least 1 and less than `count` cannot come back to the same car: with four cars,
    // a step of 3 from car 2 gives 5 % 4 = 1.
    shown_ = (shown_ + random_.Int(1, count)) % count;
    for (int i = 0; i < count; ++i) cars_[i]->SetActive(i == shown_);
}

void AddTraffic(Node& stage) {
    constexpr float kSeconds = 8;
    // The outer lane is left to the rider at the kerb, and all keep to the left, away from the camera.
    constexpr float kBerth = 0.8f;
    for (int lane = 0; lane < kLaneCount - 1; ++lane) {
        const auto at = [lane](float z) { return Vec3(LaneX(lane) - kBerth, 0, z); };
        // Each lane starts 12 behind the one before. At normal speed lane 0 covers 24 to 50 in 4
        // seconds, or 6.5 a second, then 35 units in the next 2, or 17.5 a second; lane 1 has 38
        // to cover in the first stretch and does 9.5.
        const Vec3 start = at(24 - 12.f * lane);
        Node& run = stage.AddChild("Lane", start);
        std::vector<Node*> cars;
        for (const ObstacleCarType type : AllOf<ObstacleCarType>()) {
            Node& node = *cars.emplace_back(&run.AddChild("Car"));
            const Car car = BuildCar(node, type);
            // The lane and the type both shift the paint, so that cars of one type can differ
            // between lanes. Lane 1 and type 2 give 3 + 10 = 13 before the wrap.
            Repaint(car, type, (lane * 3 + static_cast<int>(type) * 5) % kLiveryCount);
        }
        auto& animator = run.Add<Animator>();
        // The cars have to be built and the animator added by now, as the constructor uses both at
        // once.
        auto& traffic = run.Add<MenuPeapleCar>(std::move(cars), animator, lane + 1);
        // Slowly past the player, and then briskly into the haze.
        const engine::Keys<Vec3> way{{0, start},
                                     {4, at(50), Ease::Linear},
                                     {6, at(85), Ease::Linear},
                                     {kSeconds, at(kHazeEnd + 20), Ease::Linear}};
        // The way ends 20 beyond `kHazeEnd`, so the jump back to the start leaves from within the
        // haze. The event at 0 then changes the car and the speed for the new run.
        animator.AddState("Driving", Clip::Loop(kSeconds).Move(run, way).Event(0, [&traffic] { traffic.Check(); }));
    }
}

void AddPassersBy(Node& stage) {
    struct Walk {
        PassengerType Who;
        Vec3 From, To;
        float Begun;  ///< The share of the way that lies behind at the start.
    };
    constexpr Walk kWalks[] = {{DokhtarJavan_f, {8.3f, 0, 60}, {8.3f, 0, 36}, 0.55f},
                               {MardMohtaram_m, {9.6f, 0, 36.2f}, {26, 0, 36.2f}, 0.1f},
                               {PesarBache_m, {-8.5f, 0, 40}, {-8.5f, 0, 66}, 0.3f}};
    for (const Walk& walk : kWalks) {
        // Begins part of the way along, so the walkers are not all at an end when the menu opens:
        // the first is at z = 60 - 24 * 0.55 = 46.8. `Stroll` still gets both ends, so later legs
        // cover the whole way.
        Node& node = stage.AddChild("Passer-by", glm::mix(walk.From, walk.To, walk.Begun));
        node.SetLocalRotation(engine::LookRotation(walk.To - walk.From));
        BuildPassenger(node, walk.Who).Motion.SetBool("Walk", true);
        node.Add<Stroll>(walk.From, walk.To);
    }
    Node& fare = stage.AddChild("Fare", {7.7f, 0, 36});
    fare.SetLocalEuler({0, 210, 0});
    BuildPassenger(fare, Pirzan_f).Motion.SetBool("TakeTaxi", true);
}

Animator& AddPigeons(Node& node) {
    constexpr int kCount = 5;
    constexpr float kFlightSeconds = 3.2f;
    // A fixed seed, so the flock is laid out alike each time.
    engine::RandomSource random(4);
    Clip pecking = Clip::Loop(2.4f), flying = Clip::Once(kFlightSeconds);
    for (int i = 0; i < kCount; ++i) {
        const Vec3 home(random.Range(-0.5f, 0.7f), 0, i * 0.45f - 0.9f);
        const Vec3 away = home + Vec3(random.Range(-2, 4), random.Range(8, 12), random.Range(12, 20));
        // The pecks are staggered by 0.4 seconds. The last bird starts at 1.7 and is upright again
        // at 2.1, within the 2.4 of the loop.
        const float yaw = random.Range(60, 300), delay = random.Range(0.05f, 0.5f), peck = 0.1f + 0.4f * i;
        const Vec3 heading = engine::ToEuler(engine::LookRotation(away - home));

        Node& bird = node.AddChild("Pigeon", home);
        AddModel(bird, "stage/pigeon", PigeonBody);
        Node& wings = bird.AddChild("Wings", {0, 0.15f, 0});
        // "Wings" is scaled by the flock's clips to hide or unfold the pair, and "Beat" by the
        // bird's own animator. On a single node the two would overwrite each other.
        Node& beat = wings.AddChild("Beat");
        AddModel(beat, "stage/pigeon wings", PigeonWings);
        beat.Add<Animator>().AddState(
            "Beating", Clip::Loop(0.2f).Stretch(beat, {{0, Vec3(1)}, {0.1f, {1.1f, 0.05f, 1}}, {0.2f, Vec3(1)}}));

        // These single keys undo what a flight leaves behind, a bird that is far away and shrunk
        // to nothing, so that "Refresh" brings it back whole with its wings hidden.
        pecking.Move(bird, {{0, home}}).Scale(bird, {{0, 1}}).Scale(wings, {{0, 0}});
        pecking.Turn(bird, {{peck, {0, yaw, 0}}, {peck + 0.15f, {48, yaw, 0}}, {peck + 0.4f, {0, yaw, 0}}});
        flying.Move(bird, {{delay, home}, {kFlightSeconds, away, Ease::In}});
        flying.Turn(bird, {{delay, {0, yaw, 0}}, {delay + 0.3f, heading}});
        // The wings open within 0.1 seconds of take-off, and the bird shrinks away over the last
        // half second.
        flying.Scale(wings, {{delay, 0}, {delay + 0.1f, 1}})
            .Scale(bird, {{kFlightSeconds - 0.5f, 1}, {kFlightSeconds, 0}});
    }
    auto& animator = node.Add<Animator>();
    animator.AddState("Pecking", std::move(pecking));
    animator.AddState("Flying", std::move(flying));
    animator.AddTransition("Pecking", "Flying").OnTrigger("Fly");
    animator.AddTransition(Animator::kAnyState, "Pecking").OnTrigger("Refresh");
    return animator;
}

}  // namespace game::art
