/*
 * Reads the list of daily gifts from JSON and hands a gift to the player. `Type` decides both
 * which fields `Read` fills and what `Grant` does with them, so a new kind needs a case in each
 * switch. Fields that a kind does not use keep their defaults.
 */
#include "progression/holiday/daily/daily_reward.h"

#include "art/pictures.h"
#include "foundation/content/content.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/player_information.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "foundation/ui/widgets/show_things.h"

namespace game {
namespace {

struct DailyGifts {
    std::vector<DailyReward> Days;

    // The daily reward system takes a streak's day modulo the number of gifts, so the list may not
    // be empty.
    static DailyGifts Read(const Json& json) { return {.Days = json["DailyRewards"].NonEmpty()}; }
};

}  // namespace

const std::vector<DailyReward>& DailyRewards() { return Content<DailyGifts, "daily_gifts.json">().Days; }

DailyReward DailyReward::Read(const Json& json) {
    DailyReward gift{.Type = json["Type"], .FarsiName = json["FarsiName"].Text()};
    switch (gift.Type) {
        case DailyRewardCat::Coin: gift.Value = json["Value"].AtLeast(1); break;
        // Falls through for the picture, which both kinds of kit read the same way.
        case DailyRewardCat::FreeConsumbale: gift.ConsumablesType = json["ConsumablesType"]; [[fallthrough]];
        case DailyRewardCat::AllConsulables: gift.MySprite = json["MySprite"].Picture(); break;
        case DailyRewardCat::Car:
            gift.CarType = json["CarType"];
            // A bike's picture follows from its type and is not read from the JSON.
            gift.MySprite = art::BikePortrait(gift.CarType);
            break;
    }
    return gift;
}

void DailyReward::Grant() const {
    PlayerInformation& player = PlayerInformation::Instance();
    switch (Type) {
        case DailyRewardCat::Coin:
            MainManager::Instance().AddCoin(Value);
            SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::DailyRewardCoin);
            break;
        case DailyRewardCat::FreeConsumbale: player.SetEasterEggConsumbaleNumber(ConsumablesType, 1); break;
        case DailyRewardCat::AllConsulables:
            for (const Consumables part : AllOf<Consumables>()) player.SetEasterEggConsumbaleNumber(part, 1);
            break;
        case DailyRewardCat::Car:
            player.AddCar(CarType);
            // The bike is the player's before it is shown; kits are given with no display from
            // here.
            ShowThingsSystem::Instance().Active(MySprite, FarsiName);
            break;
    }
}

}  // namespace game
