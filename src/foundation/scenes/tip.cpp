/*
 * Shows one tip at a time and tells its caller when a fade is over. `Show` and `Hide` store a
 * callback and lead to a change of the page's bool; the page's events, `EndShowing` and `Delete`,
 * then call it. `EndShowing` also notes the moment from which the reading time is measured.
 */
#include "foundation/scenes/tip.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

/// A random index below `count` that differs, if it can, from the one stored under `key`, and takes its place there.
int PickAnother(const std::string& key, int count) {
    const int last = PlayerData::GetInt(key, 0);
    // The stored index may come from a longer list. With count 5 and last 3, adding 1 to 4 gives
    // 4, 0, 1 or 2 and never 3.
    const bool avoidsLast = count > 1 && last >= 0 && last < count;
    const int picked = avoidsLast ? (last + Random().Int(1, count)) % count : Random().Int(0, count);
    PlayerData::SetInt(key, picked);
    return picked;
}

}  // namespace

Tip::Tip(Animator& page, Image& avatarImage, Label& tipText, std::vector<std::string> tips,
         std::vector<std::string> avatars)
    : page_(page), avatarImage_(avatarImage), tipText_(tipText), tips_(std::move(tips)), avatars_(std::move(avatars)) {
    page_.GetNode().SetActive(false);
}

void Tip::Start() { current_ = PickAnother("LastTipShow", std::ssize(tips_)); }

void Tip::Show(std::function<void()> onShown) {
    onShown_ = std::move(onShown);
    avatarImage_.SetPicture(avatars_[PickAnother("TipLastAvatar", std::ssize(avatars_))]);
    current_ = (current_ + 1) % std::ssize(tips_);
    tipText_.SetText(tips_[current_]);
    page_.GetNode().SetActive(true);
    page_.SetBool("Show", true);
}

void Tip::EndShowing() {
    startTime_ = Time().UnscaledNow();
    // Emptied before the call, so that the callback may set a new one.
    if (const auto onShown = std::exchange(onShown_, nullptr)) onShown();
}

void Tip::Hide(std::function<void()> onHidden) {
    onHidden_ = std::move(onHidden);
    StartRoutine(HideWhenRead());
}

Routine Tip::HideWhenRead() {
    // Up since 10 and told to hide at 12.5, it waits 1.5 more; from 14 on it does not wait.
    const auto left = static_cast<float>(startTime_ + kShowingTime - Time().UnscaledNow());
    if (left > 0) co_await engine::UnscaledSeconds(left);
    page_.SetBool("Show", false);
}

void Tip::Delete() {
    page_.GetNode().SetActive(false);
    if (const auto onHidden = std::exchange(onHidden_, nullptr)) onHidden();
}

void Tip::Cancel() {
    // A routine still waiting would otherwise fade out the tip of the next load.
    StopRoutines();
    onShown_ = onHidden_ = nullptr;
    page_.GetNode().SetActive(false);
}

}  // namespace game
