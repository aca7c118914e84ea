/*
 * Runs the egg page from the first tap to the last confirmed gift. `Active` makes the eggs; a tap
 * goes to `ShowEgg`, which rolls the gift and opens the egg, whose events then call `Reveal` and
 * `EndAnimation`. `OnCorrectClick` grants the gift and frees the page for the next egg. `current_`
 * holds the open egg with its gift, and `unconfirmed_` counts down to `OnDone`.
 */
#include "progression/holiday/eggs/egg_page.h"

#include "engine/audio/audio.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/celebration.h"
#include "progression/holiday/eggs/reward_egg.h"

namespace game {
namespace {

constexpr float kPitch = 176;
constexpr float kRowWidth = 1040;

/// From the middle outwards, on either side in turn; one egg of an odd count stands in the middle. Many eggs are
/// smaller.
Place PlaceOfEgg(int index, int count) {
    // Five eggs still get the full 176; six get 1040 / 6, about 173.
    const float pitch = std::min(kPitch, kRowWidth / static_cast<float>(count));
    const float pose = (static_cast<float>(index / 2) + 0.5f) * (index % 2 == 0 ? 1.0f : -1.0f);
    // Four eggs stand at 88, -88, 264 and -264; three at 0, -176 and 176.
    const float x = (count % 2 == 0 ? pose : pose - 0.5f) * pitch;
    return At({x, 0}, EasterEggRewardUI::kSize * std::min(1.0f, pitch / EasterEggRewardUI::kSize.x));
}

}  // namespace

EasterEggRewardUIBase::EasterEggRewardUIBase(const Parts& parts) : parts_(parts) {
    parts.Correct.OnClick.Subscribe(*this, &EasterEggRewardUIBase::OnCorrectClick);
    parts.Page.SetActive(false);
    HideGift();
}

void EasterEggRewardUIBase::Active(std::span<const int> looks) {
    if (parts_.Page.IsActive()) return;
    unconfirmed_ = static_cast<int>(looks.size());
    // `OnDone` is raised inside this call, so a listener has to be subscribed before it.
    if (looks.empty()) return Deactive();

    for (int index = 0; index < unconfirmed_; ++index) {
        Node& node = AddRect(parts_.ParentOfEggs, "Egg" + std::to_string(index + 1), PlaceOfEgg(index, unconfirmed_));
        auto& egg = node.Add<EasterEggRewardUI>(looks[index]);
        egg.MyButton.OnClick.Subscribe(*this, [this, &egg] { ShowEgg(egg); });
        egg.OnBurst.Subscribe(*this, &EasterEggRewardUIBase::Reveal);
        egg.OnEnd.Subscribe(*this, &EasterEggRewardUIBase::EndAnimation);
    }
    parts_.Page.SetActive(true);
}

void EasterEggRewardUIBase::ShowEgg(EasterEggRewardUI& egg) {
    if (current_) return;
    const EasterGift gift = current_.emplace(OpenEgg{egg, GetEasterGift()}).Gift;
    parts_.ItemImage.SetPicture(gift.Picture());
    parts_.ItemText.SetText(gift.Title());

    // The last one brought forward is in front: the egg hides the gift until it breaks, and the
    // veil dims the other eggs behind both.
    for (Node* node : {&parts_.BlackBack, &parts_.Item, &egg.GetNode()}) node->BringToFront();
    parts_.BlackBack.SetActive(true);
    engine::PlaySound("effects/egg");
    egg.Open();
}

void EasterEggRewardUIBase::Reveal() {
    const bool won = current_->Gift.IsPrize();
    parts_.Item.SetActive(true);
    parts_.Rays.SetActive(won);
    if (!won) return;
    parts_.Celebration.Burst();
    engine::PlaySound("effects/reward");
}

void EasterEggRewardUIBase::EndAnimation() {
    const bool won = current_->Gift.IsPrize();
    parts_.Correct.SetText(Text(won ? "holiday.eggs.take" : "holiday.eggs.never_mind"));
    parts_.Correct.GetNode().SetActive(true);
}

void EasterEggRewardUIBase::OnCorrectClick() {
    // `current_` is emptied below, so a second click cannot grant the same gift again.
    if (!current_) return;
    current_->Gift.Grant();
    current_->Egg.GetNode().Destroy();
    current_.reset();
    HideGift();
    if (--unconfirmed_ == 0) Deactive();
}

void EasterEggRewardUIBase::HideGift() {
    for (Node* node : {&parts_.BlackBack, &parts_.Item, &parts_.Correct.GetNode()}) node->SetActive(false);
}

void EasterEggRewardUIBase::Deactive() {
    // Hidden first, so that a listener of `OnDone` can call `Active` again, which does nothing
    // while the page is active.
    parts_.Page.SetActive(false);
    OnDone.Raise();
}

}  // namespace game
