/*
 * Sells repairs for one bike at a time: one part through a chosen repairman, or all parts for
 * coins or a video. `Active` stores the part and the bike, builds the cards and shows the page,
 * and the purchases then write to that bike. Closing runs through `OnClickBlack`, which destroys
 * the cards and tells listeners before and after the page is hidden.
 */
#include "economy/garage/repair_page.h"

#include "economy/coins/payment.h"
#include "economy/garage/part_gauge.h"
#include "economy/garage/repairman_card.h"
#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/services/rewarded_video.h"
#include "foundation/text/texts.h"
#include "foundation/ui/back_key.h"
#include "progression/quests/quest_manager.h"

namespace game {

// The repairman's `Price` is a factor on the part's price: 50 for the part and 1.5 for the man
// make 75.
float PartRepairPrice(Consumables part, int repairman) {
    return NecessaryInfo::Instance().PartPrice(part) * DataBase::Instance().MyRepairMans.at(repairman).Price;
}

RepairPageUI::RepairPageUI(const Parts& parts) : parts_(parts) { parts_.Page.SetActive(false); }

void RepairPageUI::Active(Consumables part, int number) {
    Active(part, PlayerInformation::Instance().PlayerCar().at(number == -1 ? 0 : number));
}

void RepairPageUI::Active(Consumables part, const CarItem& bike) {
    currentConsumables_ = part;
    bike_ = bike;
    sold_ = false;

    parts_.Title.SetText(Text("repair.title", PartName(part)));
    parts_.PartPicture.SetPicture(PartPicture(part));
    parts_.PartBar.Reset();
    parts_.WithCoinPrice.SetText(Text("repair.allForCoins", NecessaryInfo::Instance().AllRepairPrice));
    parts_.VideoButton.SetActive(MainManager::Instance().HaveAds() && InterestialAdManager::Instance().IsAdAvailable());
    // `ShowState` marks the cards, so they must exist first; it also reads `sold_`, which was
    // cleared above.
    MakeCards();
    ShowState();
    parts_.Page.SetActive(true);
    engine::PlaySound("effects/page");
}

void RepairPageUI::MakeCards() {
    using Card = RapirmanKadr;
    Node& list = parts_.CardList.GetNode();
    list.DestroyChildren();
    // The list holds bare pointers to the cards just destroyed, so it has to be emptied along with
    // them.
    cards_.clear();

    float top = Card::kMargin;
    for (int id = 0; id < std::ssize(DataBase::Instance().MyRepairMans); ++id, top += Card::kPitch) {
        Card& card = AddRect(list, "Repairman", TopBand(Card::kHeight, top)).Add<Card>(currentConsumables_, id);
        card.OnClickBuy.Subscribe(*this, &RepairPageUI::StoreMyCarRepairPage_OnClickBuy);
        cards_.push_back(&card);
    }
    // After the loop `top` is one pitch past the last card. Four cards give 25 + 4 × 155 = 645,
    // and the margin makes the content 670 high.
    parts_.CardList.Size.y = top + Card::kMargin;
    list.Parent()->Get<engine::ScrollView>().SetProgress(0);
}

void RepairPageUI::ShowState() {
    const float percent = bike_.PartValue(currentConsumables_);
    parts_.PartBar.SetValue(percent);
    theme::SetBarColor(parts_.PartBar.MySlider, WearColor(percent));
    parts_.PartState.SetText(sold_ ? Text("repair.done") : Text("repair.left", static_cast<int>(percent)));
    parts_.PartState.Style.Ink = WearColor(percent);
    for (RapirmanKadr* card : cards_) card->Refresh(sold_);
}

void RepairPageUI::StoreMyCarRepairPage_OnClickBuy(int repairman) {
    // A sold repair blocks further orders until `Active` opens the page again, which matters where
    // the page stays open after a sale.
    if (!IsOpen() || sold_) return;
    // The choice is stored before the payment, so it stands even when the coins are too few, and
    // `ShowState` moves the mark to that card.
    DataBase::Instance().SetCurrentRepairMan(repairman);
    sold_ = PayForRepair(PartRepairPrice(currentConsumables_, repairman));
    if (sold_) {
        bike_.SetPartValue(currentConsumables_, 100);
        bike_.SetPartRepairMan(currentConsumables_, repairman);
        QuestManager::Instance().Fixed(currentConsumables_);
    }
    // The new state is drawn before `PartRepaired`, which may close the page and destroy the
    // cards.
    ShowState();
    if (sold_) PartRepaired();
}

void RepairPageUI::RepairAllWithCoin() {
    if (!IsOpen()) return;
    if (PayForRepair(NecessaryInfo::Instance().AllRepairPrice)) bike_.RepairAllParts();
    // The page closes whether or not the payment went through.
    OnClickBlack();
}

void RepairPageUI::OnRepairAllWithAds() {
    if (!IsOpen()) return;
    // The answer can come after the page has closed, moved on to another bike or been destroyed.
    // The callback therefore keeps its own copy of the bike and reaches the page only through a
    // handle that it tests.
    const bool asked =
        PlayRewardedVideo(VideoReward::Repair, [page = Handle(*this), bike = bike_](AdShowResult result) {
            if (IsRewarded(result)) bike.RepairAllParts();
            if (page) page->OnRefresh.Raise();
        });
    // If the request is turned down, the page stays open and the player can still pay with coins.
    if (asked) OnClickBlack();
}

void RepairPageUI::OnClickBlack() {
    // Listeners to `OnRefresh` still find the page open; those to `OnClosed` find it hidden and
    // without cards.
    OnRefresh.Raise();
    parts_.Page.SetActive(false);
    parts_.CardList.GetNode().DestroyChildren();
    cards_.clear();
    OnClosed.Raise();
}

void RepairPageUI::Update() {
    // `IsOpen` is tested first, so a hidden page does not take the back key from others.
    if (IsOpen() && TakeBackForPage()) OnClickBlack();
}

}  // namespace game
