/*
 * Builds the whole scene in code and gathers what the game needs into one `Things`, which goes to
 * the `TopDownGamePlay` on the root. The order of building follows the references: the steering
 * needs the touch ground and both arrows, the lesson needs the steering, and the bike needs both.
 * The six cars get no place here and stand still until `SetPos` gives them one.
 */
#include "art/cars/car.h"
#include "art/city/parkway.h"
#include "art/props/hazards.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/touch/ui_object.h"
#include "minigames/common/player_bike.h"
#include "minigames/common/score_display.h"
#include "minigames/top_down/top_down.h"
#include "minigames/top_down/top_down_bike.h"
#include "minigames/top_down/top_down_traffic.h"

namespace game {
namespace {

using engine::Clip;

// Rig, bike and first tile share this z, so the view starts over the bike and the bike on the
// road.
constexpr float kStartZ = 30;
constexpr float kShoulderX = 4.5f;
// From so far up, things are drawn larger than life; and so no bike fits between the lanes.
constexpr float kCarScale = 1.2f;
constexpr float kBikeScale = 1.5f;

// Types are dealt round by index and start again after the last; the livery is shifted by one, so
// car 0 wears livery 1.
Minigame_LayiBazi_Car& AddTrafficCar(Node& root, int index) {
    Node& node = root.AddChild("Car");
    Node& model = node.AddChild("Model");
    model.SetLocalScale(kCarScale);
    const ObstacleCarType type = AllOf<ObstacleCarType>()[index % kEnumCount<ObstacleCarType>];
    const art::Car car = art::BuildCar(model, type);
    art::Repaint(car, type, (index + 1) % art::kLiveryCount);
    model.Add<Collider>(Vec3(1.7f, 1.5f, car.Size.z - 0.3f), Vec3(0, 0.75f, 0));

    // The wobble turns only the model. The node keeps its heading, and since `Update` drives along
    // the node's forward, a wobbling car still runs straight.
    auto& wobble = node.Add<Animator>();
    wobble.AddState("Straight", Clip().Turn(model, {{0, {}}}));
    // The loop ends at the -2.5 degrees it began with, so there is no jump where it starts over.
    wobble.AddState("Wobble",
                    Clip::Loop(1.2f).Turn(model, {{0, {0, -2.5f, 0}}, {0.6f, {0, 2.5f, 0}}, {1.2f, {0, -2.5f, 0}}}));
    wobble.AddTransition("Straight", "Wobble").When("L", true);
    wobble.AddTransition("Wobble", "Straight").When("L", false);
    return node.Add<Minigame_LayiBazi_Car>(car.BodyAnimator, wobble);
}

// The box is the same for each type: 2.6 wide around x 4.5, it reaches from 3.2 to 5.8.
Node& AddShoulderObstacle(Node& root, ObstacleType type) {
    Node& node = root.AddChild("Obstacle", {kShoulderX, 0, 0});
    node.Add<Collider>(Vec3(2.6f, 1.5f, 0.9f), Vec3(0, 0.75f, 0));
    const bool isWide = type == ObstacleType::Barricade || type == ObstacleType::Beton;
    // A wide type fills the box with one piece; the others stand in pairs, 0.75 to each side of
    // the middle.
    for (const float x : isWide ? std::vector{0.0f} : std::vector{-0.75f, 0.75f}) {
        Node& piece = node.AddChild("Piece", {x, 0, 0});
        // The wanted width over the built one gives the scale: a narrow hazard built 0.65 wide is
        // drawn at 1.3 / 0.65 = 2.
        piece.SetLocalScale((isWide ? 2.7f : 1.3f) / art::BuildHazard(piece, type).Size.x);
    }
    return node;
}

Node& AddLesson(Node& canvas) {
    Node& lesson = AddRect(canvas, "Lesson");
    theme::AddText(theme::AddPlate(lesson, "Hint", Inside(anchor::kTop, {0, 116}, {900, 72})), "Text", Fill(),
                   Text("minigames.top_down.hint"));
    // `side` names the node and also completes the text's key, so "left" shows
    // "minigames.top_down.left".
    for (const auto& [side, x] : {std::pair{"left", -400}, std::pair{"right", 400}}) {
        Node& mark = AddRect(lesson, side, At({x, 0}, {260, 220}));
        AddPicture(mark, "Hand", TopBand(150), "flat_tire/finger_down");
        theme::AddText(mark, "Side", BottomBand(60), Text(std::string("minigames.top_down.") + side),
                       theme::Sized(theme::kOverScene, 40));
        engine::AddPulse(mark);
    }
    return lesson;
}

}  // namespace

TopDownGamePlay& BuildTopDown(Node& root) {
    // Camera and touch ground are both children of the rig, and the bike gets the rig as its
    // camera. Moving that one node keeps the view and the ground under the fingers together.
    Node& rig = root.AddChild("Rig", {0, 0, kStartZ});
    auto& camera = rig.AddChild("Camera", {0, 22, -7.5f}).Add<Camera>();
    camera.GetNode().SetLocalEuler({57, 0, 0});
    camera.FieldOfView = 42;
    Node& ground = rig.AddChild("Ground", {0, -2, 0});
    auto& touches = ground.Add<UiObject>(ground.Add<Collider>(Vec3(200, 0.1f, 200)));
    root.Add<InputManager>();

    Node& canvas = AddCanvas(root, "Display");
    const auto arrow = [&canvas](const char* name, Vec2 corner, const char* icon, engine::Key key) -> Button& {
        theme::PushButton& button =
            theme::AddRoundButton(canvas, name, Inside(corner, {40, 36}, {140, 140}), icon).WithKey(key);
        button.Sound.clear();
        return button;
    };
    Button& left = arrow("Left", anchor::kBottomLeft, "arrow-left-bold", engine::Key::Left);
    Button& right = arrow("Right", anchor::kBottomRight, "arrow-right-bold", engine::Key::Right);
    auto& controller = ground.Add<TopDownCarController>(touches, left, right);
    auto& tutorial = AddLesson(canvas).Add<TopDownTutorial>(controller);

    Node& bike = root.AddChild("Bike", {TopDownGamePlay::kLaneX, 0, kStartZ});
    // The box is on the bike's node, not on the scaled model, so `kBikeScale` changes the looks
    // and not what the bike hits.
    bike.Add<Collider>(Vec3(1.1f, 1.5f, 2.4f), Vec3(0, 0.75f, 0)).Senses = true;
    auto& model = bike.AddChild("Model").Add<PlayerBikeModel>();
    model.GetNode().SetLocalScale(kBikeScale);

    TopDownGamePlay::Things things{camera, bike.Add<TopDownCarMove>(controller, tutorial, model, rig), tutorial,
                                   AddRect(canvas, "Score").Add<ScoreDisplay>(MinigameType::LayiBazi, "timer")};
    // The tiles lie end to end, tile i at 30 plus i lengths.
    for (int i = 0; i < 6; ++i) {
        things.MyChunks.push_back(
            &root.AddChild("Tile", {0, 0, kStartZ + art::kParkwayLength * static_cast<float>(i)}));
        art::BuildParkwayTile(*things.MyChunks.back(), i);
        things.Cars.push_back(&AddTrafficCar(root, i));
    }
    for (const ObstacleType type :
         {ObstacleType::Barricade, ObstacleType::Beton, ObstacleType::Trash, ObstacleType::Cone}) {
        things.staticObstacles.push_back(&AddShoulderObstacle(root, type));
    }
    return root.Add<TopDownGamePlay>(std::move(things));
}

}  // namespace game
