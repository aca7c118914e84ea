/*
 * Runs the decoration cards and the strip that carries them. A DecorationsPart keeps no level of
 * its own: it reads the current one from the DataBase, and a purchase writes it there before the
 * card is redrawn. The tab moves the strip directly while a finger drags it, and on release picks
 * a card towards which Update then glides.
 */
#include "economy/store/decorations.h"

#include <algorithm>
#include <cmath>

#include "economy/coins/payment.h"
#include "foundation/data/data_base.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

constexpr float kRatioTouch = 2;  ///< The strip moves this much faster than the finger.
constexpr float kDoubleTapSeconds = 0.5f;
constexpr std::string_view kJustBought = "JustBought";

}  // namespace

// The position is stored before Refresh, which may move the block to the middle.
DecorationsPart::DecorationsPart(Catalogue::DecorationsType type, Parts parts)
    : type_(type), parts_(std::move(parts)), notFullPos_(parts_.Current.Position()) {
    Refresh();
}

int DecorationsPart::CurrentNumber() const { return DataBase::Instance().GetDecorationCurrentNumber(type_); }

const std::vector<Catalogue::Decoration>& DecorationsPart::Levels() const {
    return DataBase::Instance().GetDecorationClass(type_);
}

// Levels count from 0, so with five of them number 4 is the last.
bool DecorationsPart::AllUpdated() const { return CurrentNumber() + 1 == std::ssize(Levels()); }

void DecorationsPart::Refresh() {
    const int level = CurrentNumber();
    // Level 0 already lights the first star, and level 2 lights three.
    for (int i = 0; i < std::ssize(parts_.Stars); ++i) parts_.Stars[i]->SetActive(level >= i);
    parts_.CurrentName.SetText(Levels()[level].FarsiName);
    parts_.CurrentImage.SetPicture(Levels()[level].DefultSprite);

    const bool full = AllUpdated();
    parts_.Current.SetPosition({full ? 0 : notFullPos_.x, notFullPos_.y});
    parts_.Complete.SetActive(full);
    parts_.Next.SetActive(!full);
    // At the last level there is no next entry to read.
    if (full) return;
    const Catalogue::Decoration& next = Levels()[level + 1];
    parts_.NextName.SetText(next.FarsiName);
    parts_.NextImage.SetPicture(next.DefultSprite);
    parts_.Price.SetText(MathHelper::GetStringWithComma(next.Price));
    // The next level's number times five: 5 at level 0, 20 at level 3.
    parts_.Ratio.SetText(Text("store.decorations.ratio", 5 * level + 5));
}

void DecorationsPart::Purchase() {
    // The button stays under the finger, now with the next level's price.
    if (AllUpdated() || IsCallPending(kJustBought)) return;
    const int level = CurrentNumber() + 1;
    // A refused payment changes nothing and starts no waiting time, so the player can try again at
    // once.
    if (!PayForItem(Levels()[level].Price)) return;
    // The call does nothing itself. While it is pending, the check above turns further taps away.
    After(
        kDoubleTapSeconds, [] {}, kJustBought);
    Levels()[level].SetPurchased(true);
    // Must come before Refresh, which reads the level back.
    DataBase::Instance().SetDecorationCurrentNumber(type_, level);
    Refresh();
    OnPurchased.Raise();
    QuestManager::Instance().BoughtSomethingFromStore();
}

StoreTabDecorations::StoreTabDecorations(Parts parts) : StoreTab(StoreTabs::Decorations), parts_(std::move(parts)) {}

// Clamping lets Left and Right step past the ends without harm. There must be at least one dot, or
// the clamp's range is invalid.
void StoreTabDecorations::SelectCard(int number) {
    const int last = static_cast<int>(parts_.Dots.size()) - 1;
    selected_ = std::clamp(number, 0, last);
    parts_.Left.Interactable = selected_ > 0;
    parts_.Right.Interactable = selected_ < last;
    for (int i = 0; i <= last; ++i) {
        parts_.Dots[i]->Style.Tint = i == selected_ ? theme::kYellow : theme::kMist;
        parts_.Dots[i]->GetNode().SetLocalScale(i == selected_ ? 1.5f : 1);
    }
}

// Dividing by the canvas scale turns screen pixels into canvas units.
void StoreTabDecorations::PointerDrag(const engine::Pointer& pointer) {
    touched_ = true;
    parts_.Strip.SetPosition(parts_.Strip.Position() + Vec2(pointer.Delta.x / engine::CanvasScale() * kRatioTouch, 0));
}

void StoreTabDecorations::PointerUp(const engine::Pointer&) {
    // At -900 the sum is 1.41 - 0.5 = 0.91, which gives card 1. At -320 it is exactly 0, so card 0
    // stays.
    touched_ = false;
    // Rounds a half down: between two cards the first wins.
    SelectCard(static_cast<int>(std::ceil(-parts_.Strip.Position().x / kCardPitch - 0.5f)));
}

// Covers a share of the remaining way each frame, a tenth at 60 frames a second. It waits while a
// finger holds the strip, or the two would pull against each other.
void StoreTabDecorations::Update() {
    if (touched_) return;
    const Vec2 now = parts_.Strip.Position();
    const Vec2 target{-kCardPitch * static_cast<float>(selected_), now.y};
    parts_.Strip.SetPosition(engine::Lerp(now, target, 6 * Time().Delta()));
}

}  // namespace game
