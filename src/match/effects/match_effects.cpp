/*
 * Shows the short-lived effects of a match: tire marks, the icon that flies between a passenger
 * and the bike, the shower of coins and the burst of a crash. `MatchEffects` builds each on its
 * own child node at the start, and later calls place and replay these nodes instead of creating
 * new ones. The marks are reused in a ring, the icon hides itself by a delayed call, and the coins
 * run as a routine that follows its target.
 */
#include "match/effects/match_effects.h"

#include <limits>

#include "art/bikes/bike.h"
#include "art/kit/kit.h"
#include "engine/render/effects.h"
#include "foundation/voices/coin_voice.h"

namespace game {
namespace {

using engine::Particles;
using engine::ParticleStyle;

constexpr float kMarkSpacing = 0.3f;
constexpr int kTopTier = 3;
constexpr int kBurstsPerTier = 6;
constexpr int kCoinsPerBurst = 3;

art::Shape Bag() {
    art::Shape bag = art::Block({0.42f, 0.3f, 0.16f}, 0.04f).Colored(Rgb(0xB5532A));
    bag += art::Rod({0.1f, 0.28f, 0}, {0.07f, 0.42f, 0}, 0.018f, 4).Colored(art::kNavy).Mirrored();
    bag += art::Rod({-0.08f, 0.42f, 0}, {0.08f, 0.42f, 0}, 0.018f, 4).Colored(art::kNavy);
    return bag;
}

}  // namespace

// Starts at the lowest float, so that the first mark is accepted wherever the bike is.
TireTrail::TireTrail() : lastMakePositionEnd_(std::numeric_limits<float>::lowest()) {
    for (int i = 0; i < Numbers; ++i) {
        Node& quad = GetNode().AddChild("Mark");
        quad.SetLocalEuler({90, 0, 0});
        auto& mark = quad.Add<engine::Sprite>(engine::kSoftDisc, Vec2(0.24f, 1.5f));
        mark.Tint = Rgb(0x101014, 0.35f);
        mark.OnGround = true;
        quad.SetActive(false);
        quads_.push_back(&quad);
    }
}

void TireTrail::MakeTireTrail(Vec3 underWheel) {
    if (underWheel.z <= lastMakePositionEnd_ + kMarkSpacing) return;
    lastMakePositionEnd_ = underWheel.z;
    Node& quad = *quads_[next_];
    // Once the pool has been used up, the index wraps and the oldest mark is moved to the front.
    next_ = (next_ + 1) % quads_.size();
    // Lifted slightly so that the mark does not lie in the same plane as the road.
    quad.SetPosition(underWheel + Vec3(0, 0.02f, 0));
    quad.SetActive(true);
}

PassengerIcon::PassengerIcon()
    : box_(GetNode().AddChild("Box", engine::kUp)), bag_(GetNode().AddChild("Bag", engine::kUp)) {
    art::BuildParcelBox(box_);
    art::AddModel(bag_, "match/bag", Bag);
    GetNode().SetActive(false);
}

void PassengerIcon::Show(bool isBox, const Node& from, const Node& to) {
    box_.SetActive(isBox);
    bag_.SetActive(!isBox);
    goal_ = to;
    // The icon is put at `from` before it is switched on, so it does not flash at the end of its
    // last flight. `LateUpdate` then draws it towards the goal.
    GetNode().Follow(from, 1);
    GetNode().SetActive(true);
    // A call left from an earlier icon would hide this one before its second is over.
    CancelCalls();
    After(1, [this] { GetNode().SetActive(false); });
}

void PassengerIcon::LateUpdate() {
    // The goal can be gone before the icon is, so it is tested in each step.
    if (goal_) GetNode().Follow(*goal_, Time().Delta() * 4);
}

ShipmentCoinPack::ShipmentCoinPack()
    : coins_(GetNode()
                 .AddChild("Coins", {0, 1.7f, 0.4f})
                 .Add<Particles>(ParticleStyle{.Picture = "theme/coin",
                                               .Life = {1.1f, 1.3f},
                                               .Speed = {3.4f, 5.2f},
                                               .Size = {0.26f, 0.36f},
                                               .Spread = 26,
                                               .Gravity = {0, -9.8f, 0},
                                               .Spin = 400,
                                               .FollowsNode = true})),
      voice_(GetNode().Add<CoinVoice>()) {}

void ShipmentCoinPack::Active(const Node& over, int tier) {
    // Refused before the sound, so a tier outside 1 to 3 is silent as well as empty. Tier 1 gives
    // 6 bursts of 3, or 18 coins, and tier 3 gives 54.
    if (tier < 1 || tier > kTopTier) return;
    voice_.PlayRikhtan();
    StartRoutine(Pour(over, tier * kBurstsPerTier));
}

// The handle is taken by value, since the routine lives on after `Active` has returned, and it
// ends the loop when the target is gone. Tier 1 runs 18 + 80 = 98 steps: bursts fall on steps 0,
// 3, 6 and so on to 15, and the remaining steps keep the pack over the bike while the last coins
// drop.
Routine ShipmentCoinPack::Pour(Handle<const Node> over, int bursts) {
    constexpr int kStepsPerBurst = 3, kStepsOfFalling = 80;
    for (int step = 0; over && step < bursts * kStepsPerBurst + kStepsOfFalling; ++step) {
        GetNode().Follow(*over, 1);
        if (step < bursts * kStepsPerBurst && step % kStepsPerBurst == 0) coins_.Emit(kCoinsPerBurst);
        co_await Seconds(engine::kStepSeconds);
    }
}

MatchEffects::MatchEffects()
    : MyTireTrail(GetNode().AddChild("TireTrail").Add<TireTrail>()),
      MyPassengerIcon(GetNode().AddChild("PassengerIcon").Add<PassengerIcon>()),
      MyCoinPack(GetNode().AddChild("CoinPack").Add<ShipmentCoinPack>()),
      accident_(GetNode().AddChild("Accident")) {
    // Switched off before the emitters are added, since their bursts belong to `ShowAccident`.
    accident_.SetActive(false);
    accident_.Add<Particles>(ParticleStyle{.Colors = {Rgb(0xEFE6D6, 0.7f), Rgb(0xB9B0A4, 0.7f)},
                                           .Burst = 14,
                                           .Life = {0.5f, 1},
                                           .Speed = {1, 2.6f},
                                           .Size = {0.5f, 0.8f},
                                           .Growth = 2.4f,
                                           .Spread = 120});
    accident_.Add<Particles>(ParticleStyle{.Picture = "theme/star",
                                           .Colors = {Rgb(0xFFC21A), Rgb(0xFFF4DE), Rgb(0xFF8A1A)},
                                           .Burst = 20,
                                           .Life = {0.5f, 0.9f},
                                           .Speed = {3, 6.5f},
                                           .Size = {0.16f, 0.34f},
                                           .Growth = 0.4f,
                                           .Spread = 85,
                                           .Gravity = {0, -7, 0},
                                           .Spin = 500});
}

// Off and on again, so that a crash while the node is still active starts the bursts anew. The
// move happens in between, while nothing is shown.
void MatchEffects::ShowAccident(Vec3 place) const {
    accident_.SetActive(false);
    accident_.SetPosition(place);
    accident_.SetActive(true);
}

}  // namespace game
