/*
 * Builds and drives the glow, parcel, air streaks and exit arrows of the bike. Their nodes are
 * made once in the constructors and afterwards only shown, hidden or stretched. The parcel and the
 * arrows end by a delayed call, so showing either again first cancels the call still pending. The
 * streaks and the arrows also follow live values in each `Update`.
 */
#include "match/effects/bike_fittings.h"

#include "art/kit/kit.h"
#include "engine/animation/motions.h"
#include "engine/render/effects.h"
#include "road/line_manager.h"

namespace game {
namespace {

constexpr float kTrailSeconds = 0.5f;
constexpr float kArrowSeconds = 6;

/// Points to +x.
art::Shape Arrow() {
    const art::Outline outline{{-0.35f, -0.13f}, {0, -0.13f}, {0, -0.33f},    {0.42f, 0},
                               {0, 0.33f},       {0, 0.13f},  {-0.35f, 0.13f}};
    // The same outline twice: the navy one, a quarter larger, leaves a rim around the yellow one,
    // whose tip is at 0.42 against 0.525. The small shift along z keeps the two apart.
    art::Shape arrow = art::Plate(outline, art::kNavy).Scaled(1.25f);
    arrow += art::Plate(outline, Rgb(0xFFC21A)).At({0, 0, -0.02f});
    return arrow;
}

// `side` is 1 for right and -1 for left. It mirrors the place and the bob, and turns the face: -1
// gives x -1.15, a half turn and a bob towards -0.35.
Node& AddArrow(Node& parent, const char* name, float side) {
    Node& node = parent.AddChild(name, {side * 1.15f, 1.35f, 0.3f});
    Node& face = node.AddChild("Face");
    face.SetLocalEuler({0, 0, side < 0 ? 180 : 0});
    auto unlit = std::make_shared<engine::Material>();
    unlit->Lit = false;
    art::AddModel(face, "match/exit-arrow", Arrow, unlit).CastsShadow = false;
    engine::AddBob(node, {side * 0.35f, 0, 0}, 0.6f);
    node.SetActive(false);
    return node;
}

}  // namespace

BackLight::BackLight(Node& rightLamp, Node& leftLamp) {
    for (Node* lamp : {&rightLamp, &leftLamp}) {
        auto& glow = lamp->AddChild("Glow", {0, 0, -0.12f}).Add<engine::Sprite>(engine::kSoftDisc, Vec2(0.45f));
        glow.Tint = Rgb(0xFF2A1A);
        glow.FacesCamera = true;
        glows_.push_back(&glow);
    }
    TurnOff();
}

void BackLight::SetLit(bool lit) const {
    for (engine::Sprite* glow : glows_) glow->GetNode().SetActive(lit);
}

// Works on the sprite, while `SetLit` works on its node, so the two do not overwrite each other. A
// lamp lit while not drawn glows as soon as drawing is allowed again.
void BackLight::SwitchOff(bool drawn) const {
    for (engine::Sprite* glow : glows_) glow->SetEnabled(drawn);
}

Motor_Box::Motor_Box() : box_(art::BuildParcelBox(GetNode())) { Deactive(); }

void Motor_Box::Active() {
    // A `Hide` less than a second old still has its `Deactive` pending, which would make the new
    // parcel vanish.
    CancelCalls();
    box_.Motion.SetBool("Hide", false);
    box_.Box.SetActive(true);
}

void Motor_Box::Hide() {
    box_.Motion.SetBool("Hide", true);
    After(1, [this] { Deactive(); });
}

AirTrailSystem::AirTrailSystem(const art::Bike& bike) {
    for (Node* source : {&bike.LeftGrip, &bike.RightGrip, &bike.LeftPeg, &bike.RightPeg}) {
        auto& trail = source->AddChild("AirTrail").Add<engine::Trail>();
        trail.Seconds = 0;
        trail.Width = 0.03f;
        trail.Tint = engine::kWhite.WithAlpha(0.4f);
        trails_.push_back(&trail);
    }
}

void AirTrailSystem::Update() {
    for (engine::Trail* trail : trails_) {
        // Streaks grow at rate 4 and fade at 15. With a step of 0.02 s, the first step of growth
        // goes from 0 to 0.04, and the first of fading from 0.5 to 0.35.
        trail->Seconds = engine::Lerp(trail->Seconds, Active ? kTrailSeconds : 0, Time().Delta() * (Active ? 4 : 15));
    }
}

ArrowSystem::ArrowSystem(const LineManager& lines)
    : ArrowRight(AddArrow(GetNode(), "ArrowRight", 1)),
      ArrowLeft(AddArrow(GetNode(), "ArrowLeft", -1)),
      lines_(lines) {}

void ArrowSystem::Active(bool right) {
    actived_ = true;
    right_ = right;
    CancelCalls();
    After(kArrowSeconds, [this] { Deactive(); });
    Update();
}

void ArrowSystem::Deactive() {
    actived_ = false;
    Update();
}

void ArrowSystem::Update() {
    // Lanes count from 0 at the left. With three lanes the right arrow shows in lanes 0 and 1 and
    // goes out in lane 2, and comes back if the bike leaves that lane in time.
    ArrowRight.SetActive(actived_ && right_ && lines_.CurrentLine < lines_.Count() - 1);
    ArrowLeft.SetActive(actived_ && !right_ && lines_.CurrentLine > 0);
}

}  // namespace game
