/*
 * Shows the bikes that are won with stars and hands them over. The room builds one card per entry
 * of `StarGifts` and, each time it opens, passes `Trophy` to every card. A card works out its
 * state from that and from the stored mark of its gift, and a tap acts on the state last set.
 */
#include "progression/league/league_reward_room.h"

#include "art/pictures.h"
#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/show_things.h"

namespace game {

using namespace theme;

LeagueStarGiftButtonPrefab::LeagueStarGiftButtonPrefab(int numberOfAward)
    : gift_(LeagueRewards::Instance().StarGifts.at(numberOfAward)) {
    Node& card = GetNode();
    // These parts are built once; `SetState` later recolours the face and switches the tick and
    // the lock, so all three must exist before it is called.
    face_ = &AddImage(card, "Face", Fill(), {.Radius = 20, .Edge = 3, .EdgeColor = kCream.WithAlpha(0.35f)});
    AddPicture(card, "Bike", TopBand(150, 14, 8), art::BikePortrait(gift_.RewardType));
    AddText(card, "Name", BottomBand(44, 62, 8), DataBase::Instance().GetCar(gift_.RewardType)->FarsiName);
    AddIconText(AddWell(card, "Price", Inside(anchor::kBottom, {0, 12}, {120, 46}), 23), "Stars", Fill(),
                std::to_string(gift_.StarNeeded), kStarPicture, Sized(kNumber, 28));
    tick_ = &AddPicture(card, "Tick", Inside(anchor::kTopLeft, {4, 4}, {64, 64}), "progression/seal").GetNode();
    lock_ = &AddIcon(card, "Lock", Inside(anchor::kTopLeft, {12, 12}, {38, 38}), "lock", kMist).GetNode();
    MakeTappable(card).OnClick.Subscribe(*this, &LeagueStarGiftButtonPrefab::OnClick);
}

void LeagueStarGiftButtonPrefab::Set(int trophy) {
    // A taken gift stays taken whatever the stars, so that is asked first. The exact number is
    // enough: with `StarNeeded` at 50, 49 stars leave the card locked and 50 make it claimable.
    SetState(gift_.Taked() ? State::Taken : trophy >= gift_.StarNeeded ? State::Claimable : State::Locked);
}

void LeagueStarGiftButtonPrefab::SetState(State state) {
    state_ = state;
    face_->Style.Tint = state == State::Taken ? kGreen : state == State::Claimable ? Rgb(0xE0940C) : kSlate;
    // Derived from the tint set just above, so it has to come second.
    face_->Style.BottomTint = face_->Style.Tint.Shaded(0.65f);
    tick_->SetActive(state == State::Taken);
    lock_->SetActive(state == State::Locked);
}

// A taken card ignores taps.
void LeagueStarGiftButtonPrefab::OnClick() {
    if (state_ == State::Locked) {
        SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::LeagueRewardCarNotEnoughStar);
    } else if (state_ == State::Claimable) {
        // The gift is marked as taken before the bike is handed over, so another tap finds the
        // card in `Taken` and gives nothing more.
        gift_.SetTaked();
        SetState(State::Taken);
        PlayerInformation::Instance().AddCar(gift_.RewardType);
        ShowThingsSystem::Instance().Active(art::BikePortrait(gift_.RewardType), Text("league.giftCard"));
    }
}

LeagueRewardRoom::LeagueRewardRoom() {
    Node& room = GetNode();
    stars_ = &AddIconText(room, "Stars", TopBand(56), {}, kStarPicture);
    const auto count = static_cast<int>(LeagueRewards::Instance().StarGifts.size());
    for (int i = 0; i < count; ++i) {
        Node& card = AddRect(room, "StarGift" + std::to_string(i), InRow(i, count, {220, 280}, 18, {0, -28}));
        // The card's index is also its gift's position in `StarGifts`.
        buttons_.push_back(&card.Add<LeagueStarGiftButtonPrefab>(i));
    }
}

// Cards are refreshed only here, so `Trophy` must be set before this call; a later change shows
// when the room is next opened.
void LeagueRewardRoom::Active() {
    GetNode().SetActive(true);
    stars_->SetText(Text("league.stars", Trophy));
    for (LeagueStarGiftButtonPrefab* button : buttons_) button->Set(Trophy);
}

}  // namespace game
