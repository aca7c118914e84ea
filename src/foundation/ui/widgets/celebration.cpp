/*
 * Plays three effects for a reward: flying scraps, a number that counts up and a stamp that slams
 * down. `Confetti` picks its random throws in `Burst`, and `Draw` works out each scrap anew from
 * the burst's age, so nothing is updated in between. `CountUp` runs on its own clock from `Play`
 * to the end of the bounce, and `format_` is set for as long as it is active.
 */
#include "foundation/ui/widgets/celebration.h"

#include <array>
#include <cmath>

#include "engine/audio/audio.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using engine::Ease;

constexpr std::array kPaperColors{theme::kYellow, theme::kTeal, theme::kCoral, theme::kLime, theme::kCream};
constexpr Vec2 kPaperSize{20, 11};
constexpr Vec2 kPictureSize{34, 34};
constexpr float kDrag = 4.5f;    ///< How soon the throw is spent, in 1/s.
constexpr float kSinking = 110;  ///< Canvas units / s².
constexpr float kFadeSeconds = 0.4f;

constexpr float kCountSeconds = 0.9f;
constexpr float kBounceSeconds = 0.3f;
constexpr int kStepsBetweenTicks = 5;

}  // namespace

void Confetti::Burst(int count, float reach) {
    burstAt_ = Time().UnscaledNow();
    scraps_.clear();
    // A reach of 620 gives about 2.5 s, of which each scrap gets 70 to 100 %.
    const float life = 0.7f + reach / 350;
    for (int i = 0; i < count; ++i) {
        // From −27° to 207°, a fan that points mostly upwards.
        const float angle = random_.Range(-0.15f, 1.15f) * engine::kPi;
        scraps_.push_back({.Throw = Vec2(std::cos(angle), std::sin(angle) * 0.7f) * reach * random_.Range(0.3f, 1),
                           .Spin = random_.Range(-9, 9),
                           .Life = life * random_.Range(0.7f, 1),
                           .Tint = picture_.empty() ? random_.Pick(kPaperColors) : engine::kWhite});
    }
}

void Confetti::Draw(engine::FlatDraw base, std::vector<engine::FlatDraw>& out) const {
    const auto age = static_cast<float>(Time().UnscaledNow() - burstAt_);
    const Vec2 size = picture_.empty() ? kPaperSize : kPictureSize;
    for (const Scrap& scrap : scraps_) {
        if (age >= scrap.Life) continue;
        // After 0.5 s a scrap has covered about 89 % of its throw and sunk 27.5 units; after 2 s
        // the sinking comes to 440.
        const Vec2 centre =
            base.Size / 2.0f + scrap.Throw * (1 - std::exp(-kDrag * age)) - Vec2(0, kSinking * age * age);
        const float turn = scrap.Spin * age;
        const Vec2 along{std::cos(turn), std::sin(turn)};
        const Vec2 across = Vec2(-along.y, along.x) * (0.65f + 0.35f * std::cos(turn * 1.7f));  // It tumbles.
        const Vec2 corner = centre - along * size.x / 2.0f - across * size.y / 2.0f;

        engine::FlatDraw& draw = out.emplace_back(base);
        draw.ToScreen = {base.ToScreen * Vec3(along, 0), base.ToScreen * Vec3(across, 0),
                         base.ToScreen * Vec3(corner, 1)};
        draw.Size = size;
        draw.Style = {.Tint = scrap.Tint, .Picture = picture_};
        // With 0.2 s left a scrap has half its opacity.
        draw.Opacity *= engine::Clamp01((scrap.Life - age) / kFadeSeconds);
    }
}

Confetti& AddConfetti(Node& parent, Vec2 position, std::string picture) {
    return AddRect(parent, "Confetti", At(position, {10, 10})).Add<Confetti>(std::move(picture));
}

void CountUp::Play(double value, Format format, float delay) {
    format_ = std::move(format);
    value_ = value;
    // A negative time holds the count at 0 until the delay is over.
    time_ = -delay;
    landed_ = false;
    Show(0);
    // The final text is already there, so the count is at rest at once and `OnLanded` is not
    // raised.
    if (value == 0) format_ = {};
}

void CountUp::Update() {
    if (!format_) return;
    time_ += engine::kStepSeconds;
    if (time_ < 0) return;
    if (time_ < kCountSeconds) {
        Show(value_ * engine::Eased(Ease::Out, time_ / kCountSeconds));
        if (Time().StepCount() % kStepsBetweenTicks == 0) engine::PlaySound("effects/tick", 0.6f);
        return;
    }
    // Once per count. If a listener calls `Play` again, the time is back at 0 or less, so the
    // bounce below stays at 0 and the new count goes on.
    if (!std::exchange(landed_, true)) {
        Show(value_);
        OnLanded.Raise();
    }
    const float bounce = engine::Clamp01((time_ - kCountSeconds) / kBounceSeconds);
    // Peaks at 1.16 halfway, 0.15 s after landing.
    GetNode().SetLocalScale(bounce < 1 ? 1 + 0.16f * std::sin(bounce * engine::kPi) : 1);
    if (bounce == 1) format_ = {};
}

void CountUp::OnDisable() {
    // When hidden before landing, the label gets its final text but `OnLanded` is not raised.
    if (format_) Show(value_);
    format_ = {};
    GetNode().SetLocalScale(1);
}

void CountUp::Show(double number) const { GetNode().Get<Label>().SetText(format_(number)); }

Animator& AddStampMotion(Node& node, float delay, std::function<void()> onImpact) {
    // With no delay the stamp lands at 0.14 s, slightly too small at 0.9, and swells back to 1 by
    // 0.3 s.
    const float impact = delay + 0.14f;
    const float end = impact + 0.16f;
    engine::Clip slam = engine::Clip::Once(end);
    slam.Fade(node, {{delay, 0}, {impact, 1, Ease::Out}});
    slam.Scale(node, {{delay, 2.6f}, {impact, 0.9f, Ease::In}, {end, 1, Ease::Out}});
    if (onImpact) slam.Event(impact, std::move(onImpact));

    auto& animator = node.Add<Animator>();
    animator.Unscaled = true;
    animator.AddState("Slam", std::move(slam));
    return animator;
}

}  // namespace game
