/*
 * Picks one unsold item at random from the next tab in a cycle, and a reduction for it. MakeOffer
 * advances the tab number kept in PlayerData, turns that tab into pointers to the DataBase
 * catalogue and filters them. The offer holds just a tab and a position, which Item looks up
 * again, so the catalogue must keep its order meanwhile.
 */
#include "progression/results/offer_maker.h"

#include <algorithm>

#include "foundation/data/data_base.h"
#include "foundation/data/player_information.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr const char* kLastOfferTab = "LastOfferTab";
constexpr int kPercentStep = 5;
constexpr int kMostSteps = 4;

/// The catalogue's list behind a tab; empty for a tab without one.
std::vector<const StoreItem*> ItemsOf(StoreTabs tab) {
    const auto pointers = [](const auto& list) {
        std::vector<const StoreItem*> items;
        for (const StoreItem& item : list) items.push_back(&item);
        return items;
    };
    const DataBase& data = DataBase::Instance();
    switch (tab) {
        case StoreTabs::ShopCar: return pointers(data.Car);
        case StoreTabs::Driver: return pointers(data.Drivers);
        case StoreTabs::Musics: return pointers(data.Musics);
        case StoreTabs::Horns: return pointers(data.Horns);
        default: return {};
    }
}

bool IsForSale(const StoreItem& item) {
    return item.AvailableInStore && !item.Purchased() && item.Price != 0 && !item.CashPrice;
}

}  // namespace

const StoreItem* OfferMaker::OfferClass::Item() const {
    const auto items = ItemsOf(Tab);
    return items.empty() ? nullptr : items.at(IdClass);
}

OfferMaker::OfferClass OfferMaker::MakeOffer() const {
    const int last = PlayerData::GetInt(kLastOfferTab);
    // With 3 tabs, a stored 2 wraps to 0, and so does a number outside the list, such as 7.
    const int next = last >= 0 && last < std::ssize(MyList) - 1 ? last + 1 : 0;
    PlayerData::SetInt(kLastOfferTab, next);
    OfferClass offer{.Tab = MyList.at(next)};

    if (const auto items = ItemsOf(offer.Tab); !items.empty()) {
        std::vector<int> candidates;
        for (int id = 0; id < std::ssize(items); ++id) {
            const bool ownsModel = offer.Tab == StoreTabs::ShopCar && IHaveThisCar(DataBase::Instance().Car[id].MyType);
            if (IsForSale(*items[id]) && !ownsModel) candidates.push_back(id);
        }
        // IdClass and OfferValue are still 0 here, so Item gives the list's first entry, at no
        // reduction.
        if (candidates.empty()) return offer;
        offer.IdClass = Random().Pick(candidates);
    }
    // Works in whole steps of 5 percent: 3 steps give 15 / 100 = 0.15.
    offer.OfferValue = static_cast<float>(kPercentStep * Random().Int(1, kMostSteps + 1)) / 100;
    return offer;
}

bool OfferMaker::IHaveThisCar(CarType model) {
    return std::ranges::count(PlayerInformation::Instance().PlayerCar(), model, &CarItem::MyType) > 0;
}

}  // namespace game
