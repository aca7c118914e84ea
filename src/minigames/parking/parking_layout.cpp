/*
 * Assembles the parking scene: the street with its parked cars and road works, the bike, the
 * camera and the display. The mover node rolls, and its child swing carries the model, the
 * collider and the manoeuvre. Presses go in through MiniGamePark and ParkMiniGame, and the outcome
 * comes back through OnState, which switches the Park button and the verdict.
 */
#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/kit/kit.h"
#include "art/props/hazards.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "minigames/common/player_bike.h"
#include "minigames/common/score_display.h"
#include "minigames/parking/parking.h"

namespace game {
namespace {

constexpr float kRoadWorksZ = 32;

/// Looks over the rider's shoulder, towards the kerb.
class ParkingCamera : public Component {
public:
    explicit ParkingCamera(const ParkMiniGame& vehicle) : vehicle_(vehicle) {}

private:
    void LateUpdate() override {
        // Follows the node that rolls, not the swing, so the picture stands still while the bike
        // swings in. Side mirrors the sideways offsets: with the kerb on the right, the eye stands
        // 1.3 to the left and looks 1.2 to the right.
        const Vec3 bike = vehicle_.GetNode().Position();
        GetNode().SetPosition(bike + Vec3(-1.3f * vehicle_.Side(), 4.4f, -6.2f));
        GetNode().LookAt(bike + Vec3(1.2f * vehicle_.Side(), 0, 4.6f));
    }

    const ParkMiniGame& vehicle_;
};

// Lifts the box by half its height, so that it stands on the node's origin instead of reaching
// below the road.
void MakeSolid(Node& node, Vec3 size) { node.Add<Collider>(size, Vec3(0, size.y / 2, 0)); }

ParkedRow AddStreet(Node& root) {
    for (int i = 0; i < 5; ++i) {
        art::BuildStreetTile(root.AddChild("Tile", {0, 0, art::kTileLength * static_cast<float>(i) - 12}), i + 1);
    }
    // Closes the road, so a bike that is never parked ends its turn in a crash: from z 0 at the
    // lowest speed of 2 that takes at most 16 seconds.
    for (const float x : {-3.2f, -1.1f, 1.1f, 3.2f}) {
        Node& barricade = root.AddChild("Barricade", {x, 0, kRoadWorksZ});
        MakeSolid(barricade, art::BuildHazard(barricade, ObstacleType::Barricade).Size);
    }

    std::vector<Node*> cars;
    for (int i = 0; i < ParkedRow::kCars; ++i) {
        const ObstacleCarType model = AllOf<ObstacleCarType>()[i % kEnumCount<ObstacleCarType>];
        cars.push_back(&root.AddChild("Car"));
        const art::Car car = art::BuildCar(*cars.back(), model);
        art::Repaint(car, model, (3 * i + 1) % art::kLiveryCount);
        MakeSolid(*cars.back(), car.Size);
    }

    Node& bay = root.AddChild("Bay");
    art::AddModel(bay, "parking/bay", [] {
        art::Shape paint = art::Block({1.9f, 0.02f, 1}).Colored(Rgb(0x35C26B));
        paint += art::Block({0.12f, 0.03f, 1}).Colored(art::kChalk).At({0.95f, 0, 0}).Mirrored();
        // The bay is painted 1 unit long because RefreshCars stretches it: at a length of 5.6 this
        // stripe of 0.025 grows to 0.14, close to the 0.12 of the side lines.
        paint += art::Block({2, 0.03f, 0.025f}).Colored(art::kChalk).At({0, 0, 0.49f}).Around(engine::kUp, 2);
        return paint.Glowing(0.6f);
    });
    return {cars, bay};
}

Node& AddBlackScreen(Node& canvas) {
    Node& screen = AddImage(canvas, "BlackScreen", Fill(), {.Tint = theme::kDeep}).GetNode();
    // The bike already rolls behind it, so it thins at once and takes no touches.
    screen.Add<Animator>().AddState("Lift", engine::Clip::Once(0.5f).Fade(screen, {{0, 1}, {0.5f, 0}}));
    return screen;
}

}  // namespace

MiniGamePark& BuildParking(Node& root) {
    Node& mover = root.AddChild("Bike");
    Node& swing = mover.AddChild("Swing");
    swing.Add<Collider>(Vec3(0.6f, 1.4f, 1.8f), Vec3(0, 0.7f, 0)).Senses = true;
    auto& vehicle = mover.Add<ParkMiniGame>(swing, swing.Add<PlayerBikeModel>(), AddStreet(root));

    Node& eye = root.AddChild("Camera");
    art::DressScene(root, eye.Add<Camera>());
    eye.Add<ParkingCamera>(vehicle);

    Node& canvas = AddCanvas(root, "Display");
    // Both buttons take this place in turn: MoveClick hides the opening, and the Idle that it sets
    // off brings up Park under the same thumb.
    const Place underThumb = Inside(anchor::kBottomRight, {40, 36}, {320, 130});
    Node& start = AddRect(canvas, "Opening");
    theme::AddText(theme::AddPlate(start, "Hint", Inside(anchor::kTop, {0, 116}, {860, 72})), "Text", Fill(),
                   Text("minigames.parking.hint"));
    Button& move =
        theme::AddButton(start, "Move", underThumb, Text("minigames.parking.move"), "play", theme::Role::Second)
            .WithKey(engine::Key::Up);
    Button& park = theme::AddButton(canvas, "Park", underThumb, Text("minigames.parking.park"), "parking")
                       .WithKey(engine::Key::Down);
    Label& verdict = theme::AddText(canvas, "Verdict", At({0, 170}, {600, 150}), {}, theme::Sized(theme::kShout, 96));
    engine::AddEntrance(verdict.GetNode(), {.Pops = &verdict.GetNode()});
    vehicle.OnState.Subscribe(canvas, [&park, &verdict](ParkState state) {
        park.GetNode().SetActive(state == ParkState::Idle);
        verdict.GetNode().SetActive(state == ParkState::Crash || state == ParkState::Parked);
        verdict.SetText(Text(state == ParkState::Crash ? "minigames.parking.crash" : "minigames.parking.parked"));
        verdict.Style.Ink = state == ParkState::Crash ? theme::kCoral : theme::kYellow;
    });

    auto& display = AddRect(canvas, "Score").Add<ScoreDisplay>(MinigameType::ParkDobl, "parking");
    auto& game = root.Add<MiniGamePark>(vehicle, display, start, AddBlackScreen(canvas));
    move.OnClick.Subscribe(game, &MiniGamePark::MoveClick);
    // OnDown acts at the press and not at the release: at speed 10, a tenth of a second costs a
    // whole unit of road.
    park.OnDown.Subscribe(vehicle, &ParkMiniGame::Park);
    return game;
}

}  // namespace game
