/*
 * Lays the cards out from right to left and glides the row between them. `Present` and `Step`
 * choose a target, `Move` records the glide, `Update` advances it and `EndMove` lands it and
 * unlocks the controls. Positions are in canvas units while the view keeps a share of the way, and
 * `Range` converts between the two.
 */
#include "progression/holiday/daily/day_strip.h"

#include "foundation/ui/theme.h"
#include "progression/holiday/daily/daily_reward.h"
#include "progression/holiday/daily/day_card.h"

namespace game {
namespace {

constexpr Vec2 kCard = DailyRewardDayGiftUI::kSize;
constexpr float kDistanceGifts = 30;
constexpr float kPitch = kCard.x + kDistanceGifts;
constexpr float kEndMargin = 180;

constexpr float kFirstWait = 1;
constexpr float kPresentSeconds = 3;
constexpr float kStepMoveSeconds = 0.5f;

float PositionOf(int card) { return kPitch * static_cast<float>(card); }

}  // namespace

DayStrip::DayStrip(engine::ScrollView& view, Rect& content, Button& rightArrow, Button& leftArrow)
    : view_(view), content_(content), rightArrow_(rightArrow), leftArrow_(leftArrow) {
    int day = 0;
    for (const DailyReward& gift : DailyRewards()) {
        const Place place = Inside(anchor::kRight, {kEndMargin + PositionOf(day), -19}, kCard);
        Node& card = AddRect(content.GetNode(), "Day" + std::to_string(day + 1), place);
        cards_.push_back(&card.Add<DailyRewardDayGiftUI>(gift, day++));
    }
    content.Size.x = PositionOf(day) + 2 * kEndMargin;
    rightArrow.OnClick.Subscribe(*this, &DayStrip::OnRightClick);
    leftArrow.OnClick.Subscribe(*this, &DayStrip::OnLeftClick);
}

// The pitch is 217 + 30 = 247, so 600 gives 2.43, card 2, and 620 gives 2.51, card 3.
int DayStrip::GetCurrentNumber(float x) { return engine::RoundToInt(x / kPitch); }

void DayStrip::Present(int day) {
    SetMovable(false);
    // The jump comes before `Move`, which takes its start from the present position. The controls
    // stay locked for 1 + 3 = 4 seconds, until `EndMove`.
    SetPosition(Range());
    Move(PositionOf(day), kPresentSeconds, VeshEaseMode::CubicInOut, kFirstWait);
}

void DayStrip::Step(int cards) {
    // During a glide the step counts from its target, so two quick taps move by two cards. A step
    // past either end is ignored.
    const int next = GetCurrentNumber(isCounting_ ? targetPosition_ : Position()) + cards;
    if (next >= 0 && next < std::ssize(cards_)) Move(PositionOf(next), kStepMoveSeconds, VeshEaseMode::Linear);
}

void DayStrip::Move(float end, float duration, VeshEaseMode ease, float wait) {
    isCounting_ = true;
    startPosition_ = Position();
    targetPosition_ = std::min(end, Range());
    // Time starts below zero, and `Update` holds the row still until it has passed zero.
    countingTime_ = -wait;
    countingDuration_ = duration;
    ease_ = ease;
}

void DayStrip::Update() {
    if (!isCounting_) return;
    countingTime_ += Time().Delta();
    if (countingTime_ >= countingDuration_) return EndMove();
    if (countingTime_ <= 0) return;
    const float share = MathHelper::GetEaseFlow(countingTime_ / countingDuration_, ease_);
    SetPosition(engine::Lerp(startPosition_, targetPosition_, share));
}

void DayStrip::EndMove() {
    // `OnDisable` calls this too: a strip hidden in mid-glide lands on its target and is unlocked,
    // and one at rest is left alone.
    if (!std::exchange(isCounting_, false)) return;
    SetPosition(targetPosition_);
    SetMovable(true);
}

void DayStrip::SetMovable(bool movable) {
    view_.SetEnabled(movable);
    rightArrow_.Interactable = leftArrow_.Interactable = movable;
}

float DayStrip::Range() const {
    return std::max(content_.ActualSize().x - view_.GetNode().Get<Rect>().ActualSize().x, 0.0f);
}

// A row no wider than its window has a range of 0, which must not become a divisor.
void DayStrip::SetPosition(float x) { view_.SetProgress(Range() > 0 ? x / Range() : 0); }

}  // namespace game
