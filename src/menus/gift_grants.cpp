/*
 * Turns a gift's category number into something the player owns. A table pairs the numbers of both
 * menus with a plain function, and `GrantGift` scans it and calls the function of a row that
 * matches. The small templates above the table fix at compile time what they give, so that they
 * all have the same signature and fit in it.
 */
#include "menus/gift_grants.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/ui/dialog/sub_dialog_system.h"

namespace game {
namespace {

constexpr int kBundleCoins = 1'000'000;

void Coins(int amount) { MainManager::Instance().AddCoin(amount); }

template <int Index>
void Rider(int) {
    DataBase::Instance().Drivers.at(Index).SetPurchased(true);
}

template <CarType Type>
void Bike(int) {
    PlayerInformation::Instance().AddCar(Type);
}

template <StoreItem Catalogue::*... Items>
void Own(int) {
    ((DataBase::Instance().*Items).SetPurchased(true), ...);
}

constexpr auto kOwnSpecials = Own<&Catalogue::GetOutDriver, &Catalogue::HandBrake, &Catalogue::PlusPassenger>;

void Bundle(int item) {
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::CafeSuccesfullBuying);
    Bike<CarType::Batman>(item);
    Bike<CarType::Tesla>(item);
    MainManager::Instance().EarnCoin(kBundleCoins);
    kOwnSpecials(item);
    Own<&Catalogue::BuyAllSpecials, &Catalogue::AdsClear>(item);
}

struct Grant {
    // Empty where this menu has no such gift. An empty optional never equals an int, so the row is
    // passed over.
    std::optional<int> Taxi;
    std::optional<int> Alternate;
    void (*Give)(int item);
};

constexpr Grant kGrants[] = {
    {-1, 1010, Coins},
    {-2, -2, Own<&Catalogue::AdsClear>},
    {11, {}, Rider<3>},
    {{}, 1011, Rider<2>},
    {12, 1012, Bike<CarType::Batman>},
    {{}, 1091, Bike<CarType::Tesla>},
    {13, 1013, Own<&Catalogue::GetOutDriver>},
    {14, 1014, Own<&Catalogue::HandBrake>},
    {15, 1015, Own<&Catalogue::PlusPassenger>},
    {16, 1016, kOwnSpecials},
    {92, 1092, Bundle},
};

}  // namespace

void GrantGift(GiftMenu menu, int category, int item) {
    engine::LogInfo(fmt::format("gift {} {}", category, item));
    for (const Grant& grant : kGrants) {
        // Category 12 matches the fifth row for `Taxi`, while `Alternate` reaches that row with
        // 1012. The scan goes on after a match.
        if ((menu == GiftMenu::Taxi ? grant.Taxi : grant.Alternate) == category) grant.Give(item);
    }
}

}  // namespace game
