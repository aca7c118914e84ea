/*
 * Builds the lane scene: a camera looking down, the modelled boulevard, four lanes with a car
 * each, and the controls. The painted lines and the lanes that the cars drive on both follow from
 * kLanes and kLaneWidth, so they agree. SM_Core is made before the cars because each car keeps a
 * reference to its lane list, and the touch pad and the arrow buttons lead to that same core.
 */
#include "art/cars/car.h"
#include "art/kit/kit.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/touch/ui_object.h"
#include "minigames/lane_swap/lane_swap.h"

namespace game {
namespace {

constexpr int kLanes = 4;
constexpr float kLaneWidth = 3.4f;
constexpr float kHalfRoad = kLanes * kLaneWidth / 2;
constexpr float kHalfLength = 32;  ///< Beyond the edge of the widest screen.

/// Brings a car that has left at one end back in at the other.
class RingRoad : public Component {
    void LateUpdate() override {
        const float x = GetNode().Position().x;
        // Puts the car on the limit itself, which the strict comparison lets stand: 32.1 becomes
        // -32 and is not thrown back in the next frame.
        if (std::abs(x) > kHalfLength) GetNode().SetX(-std::copysign(kHalfLength, x));
    }
};

art::Shape Boulevard() {
    using namespace art;
    constexpr float kLength = 3 * kHalfLength;
    // One verge is built with its kerb edge at z 0; moving it out by kHalfRoad, 6.8, and turning a
    // copy round makes both sides of the road.
    Shape verge = Block({kLength, 0.15f, 2.6f}).Colored(kConcrete).At({0, 0, 1.3f});
    verge += Block({kLength, 0.1f, 30}).Colored(Rgb(0x7DAE5A)).At({0, 0, 17.6f});
    for (int i = 0; i < 48; ++i) {
        verge +=
            Block({2, 0.22f, 0.3f}).Colored(i % 2 ? kChalk : kGreen).At({2.0f * static_cast<float>(i) - 47, 0, 0.15f});
    }
    for (int i = 0; i < 13; ++i) {
        const Vec3 foot{6.0f * static_cast<float>(i) - 36, 0, 4.6f + static_cast<float>(i % 2)};
        verge += Cylinder(0.2f, 1.6f, 6).Colored(kWood).At(foot);
        verge +=
            Lump({1.5f, 1.2f, 1.5f}, i, true).Colored(Rgb(i % 3 ? 0x4F9145 : 0x6FA83F)).At(foot + Vec3(0, 2.3f, 0));
    }

    Shape road = verge.At({0, 0, kHalfRoad}).Around(kUp, 2);
    road += Block({kLength, 0.01f, 2 * kHalfRoad}).Colored(Rgb(0x5B5D66));
    // Dashes of 2 units, one every 4. The first row lies at 3.4 - 6.8 = -3.4 and its repeats at 0
    // and 3.4: three lines between four lanes.
    road += Block({2, 0.03f, 0.16f})
                .Colored(kChalk)
                .At({-kLength / 2, 0, kLaneWidth - kHalfRoad})
                .Repeated(24, {4, 0, 0})
                .Repeated(kLanes - 1, {0, 0, kLaneWidth});
    return road;
}

SM_LineManager Lanes() {
    SM_LineManager lanes;
    for (int i = 0; i < kLanes; ++i) {
        // The lane centres come to -5.1, -1.7, 1.7 and 5.1. Directions alternate, so a change to a
        // neighbouring lane turns the car round.
        lanes.Lines.push_back({(static_cast<float>(i) + 0.5f) * kLaneWidth - kHalfRoad,
                               i % 2 ? SM_Car::GoingDirect::LeftToRight : SM_Car::GoingDirect::RighToLeft});
    }
    return lanes;
}

}  // namespace

SM_Core& BuildLaneSwap(Node& root) {
    Node& eye = root.AddChild("Camera", {0, 32, -19});
    eye.LookAt({0, 0, 0.5f});
    auto& camera = eye.Add<Camera>();
    camera.FieldOfView = 34;

    root.Add<InputManager>();
    auto& core = root.Add<SM_Core>(camera, Lanes());
    Node& ground = root.AddChild("Ground");
    art::AddModel(ground, "lane_swap/boulevard", Boulevard);
    auto& surface = ground.Add<Collider>(Vec3(4 * kHalfLength, 0.1f, 2 * kHalfLength));
    ground.Add<SM_TouchPad>(ground.Add<UiObject>(surface), core);

    constexpr float kStartX[kLanes] = {-12, 9, -2, 15};
    for (int lane = 0; lane < kLanes; ++lane) {
        Node& car = root.AddChild("Car" + std::to_string(lane), {kStartX[lane], 0, 0});
        // The lane number picks both the model and the livery, so a greater kLanes needs enough of
        // each, and further entries in kStartX, which would otherwise read 0.
        const ObstacleCarType model = AllOf<ObstacleCarType>()[lane];
        art::Repaint(art::BuildCar(car, model), model, art::kLiveryCount - 1 - lane);
        core.MyCars.push_back(&car.Add<SM_Car>(core.MyLineManager, lane, 3 + 0.5f * static_cast<float>(lane)));
        car.Add<RingRoad>();
    }

    Node& canvas = AddCanvas(root, "Display");
    Node& hint = theme::AddPlate(canvas, "Hint", Inside(anchor::kTop, {0, 20}, {820, 64}));
    theme::AddText(hint, "Text", Fill(), Text("lane_swap.hint"));
    // A phone has no keys, so the arrows stand on the screen too, where a desktop's keys press them.
    for (const auto& [name, icon, key, right, up] :
         {std::tuple{"Up", "arrow-up-bold", engine::Key::Up, 124.0f, true},
          std::tuple{"Down", "arrow-down-bold", engine::Key::Down, 20.0f, false}}) {
        theme::AddRoundButton(canvas, name, Inside(anchor::kBottomRight, {right, 20}, theme::kRoundSize), icon)
            .WithKey(key)
            .OnClick.Subscribe(core, [&core, up] { core.ChangeEveryLine(up); });
    }
    return core;
}

}  // namespace game
