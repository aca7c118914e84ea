/*
 * Shows the shop's bikes as a row of cards, reports a press by its number, and scrolls the marked
 * card to the middle. Mark sets up a glide and Update carries it out over half a second; progress
 * runs from 1 at the left end to 0 at the right.
 */
#include "economy/store/bike_strip.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr Vec2 kCardSize{124, 86};
constexpr float kPitch = 134;
constexpr float kWidest = 830;
constexpr float kGlideSeconds = 0.5f;

float LengthOf(std::size_t cards) { return kPitch * static_cast<float>(cards); }
float CentreOf(int number) { return kPitch * (static_cast<float>(number) + 0.5f); }

}  // namespace

BikeStrip::BikeStrip(const std::vector<CarItem>& bikes) {
    Node& window = AddRect(GetNode(), "Window", Fill(8, 0, 8, 0));
    Node& content = AddRect(window, "Content", At({0, 0}, {LengthOf(bikes.size()), kCardSize.y}));
    for (int i = 0; i < std::ssize(bikes); ++i) {
        auto& card = theme::AddCard(content, fmt::format("Bike{}", i), At(anchor::kLeft, {CentreOf(i), 0}, kCardSize));
        AddImage(card.GetNode(), "Light", Fill(4),
                 {.Tint = theme::kCream.WithAlpha(0.55f), .Radius = 40, .Softness = 34});
        AddPicture(card.GetNode(), "Picture", Fill(4), bikes[i].DefultSprite);
        card.Tappable().OnClick.Subscribe(*this, [this, i] { OnChosen.Raise(i); });
        cards_.push_back(&card);
    }
    view_ = &window.Add<engine::ScrollView>(content.Get<Rect>(), engine::ScrollView::Axis::Horizontal);
    view_->SetProgress(1);
    // Without this, Update would pull the view back while the player drags it.
    view_->OnBeginDrag.Subscribe(*this, [this](const engine::Pointer&) { glideLeft_ = 0; });
}

void BikeStrip::Mark(int number) {
    for (int i = 0; i < std::ssize(cards_); ++i) cards_[i]->SetSelected(i == number);
    const float range = LengthOf(cards_.size()) - kWidest;
    // Up to six bikes take 804 of 830, so there is nothing to scroll.
    if (range <= 0) return;
    glideFrom_ = view_->Progress();
    // Ten bikes are 1340 long, a range of 510. Bike 5 is centred at 737, so (737 - 415) / 510 =
    // 0.63 and the progress is 0.37; near the ends the clamp stops at the edge.
    glideTo_ = 1 - engine::Clamp01((CentreOf(number) - kWidest / 2) / range);
    glideLeft_ = kGlideSeconds;
}

void BikeStrip::Update() {
    if (glideLeft_ <= 0) return;
    glideLeft_ -= Time().Delta();
    view_->SetProgress(engine::Lerp(glideFrom_, glideTo_, 1 - glideLeft_ / kGlideSeconds));
}

BikeStrip& AddBikeStrip(Node& stage, const std::vector<CarItem>& bikes) {
    // The 16 makes up for the window's inset of 8 on both sides.
    const Vec2 size{std::min(LengthOf(bikes.size()), kWidest) + 16, kCardSize.y + 18};
    return theme::AddPlate(stage, "Strip", Inside(anchor::kBottom, {0, 10}, size), 24).Add<BikeStrip>(bikes);
}

}  // namespace game
