/*
 * Runs the store's tab for new bikes: one is shown at a time, to be bought outright or ordered
 * ahead for a share of its price. Open and MakeNewCar choose the bike and refill the page;
 * `shown_` decides what the countdown and both purchase handlers work on. A bike has two numbers,
 * its place in the filtered shop list and its place in the full catalogue, and calls about offers
 * and orders need the second. A purchase settles payment, then adds the bike, then leads to the
 * player's own bikes.
 */
#include "economy/store/car_shop.h"

#include <algorithm>

#include "economy/coins/payment.h"
#include "economy/store/bike_strip.h"
#include "economy/store/furniture.h"
#include "economy/store/turntable.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/widgets/show_things.h"
#include "progression/quests/quest_manager.h"

namespace game {
namespace {

constexpr std::array kRatings{&CarItem::MaxSpeed, &CarItem::AccelerationTime, &CarItem::BrakeTime,
                              &CarItem::BodyStrong};

/// Offers and pre-orders name a bike by this, never by its number in the shop.
int CatalogueIndexOf(const CarItem& bike) {
    // The shop list skips entries, so the numbers differ: if only catalogue entry 1 is not sold,
    // shop number 1 is entry 2. A name that is not found gives the catalogue's size.
    const std::vector<CarItem>& catalogue = DataBase::Instance().Car;
    return static_cast<int>(std::ranges::find(catalogue, bike.Name, &CarItem::Name) - catalogue.begin());
}

bool IsOnOrder(const CarItem& entry) { return entry.CurrentAvailblity() == CarAvailblity::SabteNamI; }

// The part of the full price that an order costs: at 0.9 a bike of 1000 is ordered for 900, and
// the button shows %10.
float PreOrderShare() { return NecessaryInfo::Instance().SabteNamBaTAkhirTakhfifRatio; }

void ShowNewestBike() {
    // Takes the last bike as the newest, so it must run after the bike was added.
    StoreScene::Instance().ShowTabMyCarItemCar(static_cast<int>(PlayerInformation::Instance().PlayerCar().size()) - 1);
}

}  // namespace

std::vector<CarItem> ShopList() {
    std::vector<CarItem> bikes = DataBase::Instance().Car;
    // A price of 0 keeps a bike out even if it is marked as available.
    std::erase_if(bikes, [](const CarItem& bike) { return !bike.AvailableInStore || bike.Price == 0; });
    return bikes;
}

CarShop_Tags::CarShop_Tags(Button& fastest, Button& offlineWorker)
    : fastest_(fastest.GetNode()), offlineWorker_(offlineWorker.GetNode()) {
    fastest.OnClick.Subscribe(*this, &CarShop_Tags::OnClickFastest);
    offlineWorker.OnClick.Subscribe(*this, &CarShop_Tags::OnClickOfflineWorker);
}

void CarShop_Tags::Refresh(const CarItem& bike) {
    fastest_.SetActive(bike.IsFastestCar);
    // At most one tag shows; the fastest wins over the worker.
    offlineWorker_.SetActive(!bike.IsFastestCar && bike.IsOfflineWorker);
}

void CarShop_Tags::OnClickFastest() {
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text("store.shop.fastestNote"));
}

void CarShop_Tags::OnClickOfflineWorker() {
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CustomMessage, Text("store.shop.workerNote1"),
                                              Text("store.shop.workerNote2"));
}

StoreCarShop::StoreCarShop(const Parts& parts, std::vector<CarItem> bikes)
    : StoreTab(StoreTabs::ShopCar), parts_(parts), bikes_(std::move(bikes)) {
    for (const CarItem& bike : bikes_) {
        for (std::size_t i = 0; i < kRatings.size(); ++i) {
            bestRatings_[i] = std::max(bestRatings_[i], bike.*kRatings[i]);
        }
    }
}

void StoreCarShop::Open() {
    // The request is a catalogue index, so each shop bike is turned into its own index for the
    // search; one not in the shop falls back to the first.
    const auto requested = std::ranges::find(bikes_, RequestedItem(), CatalogueIndexOf);
    MakeNewCar(requested == bikes_.end() ? 0 : static_cast<int>(requested - bikes_.begin()), true);
}

void StoreCarShop::MakeNewCar(int number, bool green) {
    if (number < 0 || number >= std::ssize(bikes_)) return;
    shown_ = number;
    const CarItem& bike = Shown();
    parts_.Table.ShowBike(bike);
    parts_.Name.SetText(bike.FarsiName);
    parts_.Description.SetText(bike.Description);
    parts_.Class.SetText(Text("store.class", bike.ClassNumber));
    parts_.Tags.Refresh(bike);

    if (bike.CashPrice) {
        parts_.Price.Show(Text("store.free"));
    } else {
        // OnPurchaseClick charges by the same PriceOf call, so the two must stay alike.
        parts_.Price.Show(bike.Price, PriceOf(CatalogueIndexOf(bike), bike.Price));
    }
    parts_.BuyButton.SetActive(!bike.NotAvailbleToPurchase);
    parts_.PreOrderButton.GetNode().SetActive(!bike.NotAvailbleToPurchase && !bike.CashPrice);
    // In whole hundredths first: (1 - 0.9f) * 100 is not quite 10.
    parts_.PreOrderReduction.SetText("%" + engine::FloatText(100 - PreOrderShare() * 100));
    CheckForAvailbeSabtenamButton();
    if (green) parts_.Strip.Mark(number);
}

void StoreCarShop::CheckForAvailbeSabtenamButton() {
    PlayerInformation& player = PlayerInformation::Instance();
    player.CheckForSabteNamCars();
    parts_.Countdown.SetActive(IsOnOrder(Shown()));
    parts_.PreOrderButton.Interactable = !IsOnOrder(Shown());
    parts_.CountdownText.SetText(Tools::TimeToString(player.TimeToSabtenamCar(CatalogueIndexOf(Shown()), true)));
}

void StoreCarShop::Update() {
    for (std::size_t i = 0; i < kRatings.size(); ++i) {
        Slider& bar = *parts_.Ratings[i];
        const float share = bestRatings_[i] > 0 ? Shown().*kRatings[i] / bestRatings_[i] : 0;
        // A rating of 60 with a best of 80 aims at 0.75 + 0.1 = 0.85. At 60 frames a second the
        // bar covers a tenth of the remaining gap in each frame, fast at first and then slower.
        bar.SetValue(engine::Lerp(bar.Value(), share + 0.1f, 6 * Time().Delta()));
    }
    // Polls in each frame while an order runs; once IsOnOrder turns false, the check hides the
    // countdown and so ends the polling.
    if (parts_.Countdown.IsActive()) CheckForAvailbeSabtenamButton();
}

void StoreCarShop::OnPurchaseClick() {
    const CarItem& bike = Shown();
    // A CashPrice bike skips payment, in line with its free label; otherwise a false PayForItem
    // ends the purchase before anything is given.
    if (!bike.CashPrice && !PayForItem(PriceOf(CatalogueIndexOf(bike), bike.Price))) return;
    PlayerInformation::Instance().AddCar(bike.MyType);
    ShowNewestBike();
    ShowThingsSystem::Instance().Active(bike.DefultSprite, bike.FarsiName);
    QuestManager::Instance().BoughtSomethingFromStore();
}

void StoreCarShop::OnSabteNamBaTakhirClick() {
    const CarItem& bike = Shown();
    // The order check comes first, so a bike already on order is not charged again.
    if (IsOnOrder(bike) || !PayForItem(PreOrderShare() * static_cast<float>(bike.Price))) return;
    PlayerInformation::Instance().AddSabteNamCar(bike.MyType, CatalogueIndexOf(bike));
    ShowNewestBike();
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::SabteNamCarSuccesful);
}

void StoreCarShop::OnRoznameClick() {
    DataBase::Instance().CheckTimeForRefreshRozname();
    OnOpenNewspaper.Raise();
}

void StoreCarShop::ShowVisitSystemCar(const CarItem& bike, int id) {
    parts_.Canvas.SetActive(false);
    StoreScene::Instance().DeafctiveCanvas();
    OnVisit.Raise(bike, id);
}

void StoreCarShop::HideVisitSystem() {
    parts_.Canvas.SetActive(true);
    StoreScene::Instance().ActiveCanvas();
    // Puts the tab's own bike back on the table; false leaves the strip where it is, since the
    // marked bike has not changed.
    MakeNewCar(shown_, false);
}

}  // namespace game
