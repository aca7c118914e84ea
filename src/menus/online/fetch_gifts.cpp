/*
 * Links the phone to whichever menu is open. A gift collected in the gifts window is raised again
 * on one shared event, where the menu picks it up without knowing the phone. The table of
 * categories also lives here, and the gifts window takes each gift's picture and text from it.
 */
#include "menus/online/fetch_gifts.h"

#include "art/pictures.h"
#include "engine/core/log.h"
#include "foundation/data/bike_kinds.h"
#include "menus/online/phone.h"

namespace game::QuorrGames {

FetchGifts::FetchGifts(Phone& phone, GiftSection& section) : phone(phone) {
    // Whichever way the phone is opened, a collected gift goes on.
    section.OnCollected.Subscribe(*this, [](int category, int item) {
        engine::LogInfo(fmt::format("InFetch {} {}", category, item));
        OnCollected().Raise(category, item);
    });
    // The page starts hidden, and the gifts window is closed along with it. `Activate` brings the
    // phone back with an empty text.
    phone.Deactivate();
}

Event<int, int>& FetchGifts::OnCollected() { return engine::PerRun<Event<int, int>>(); }

// The table is built at the first call and then kept. `GiftSection` holds only a span over it, so
// the vector must never be changed or moved afterwards.
const std::vector<RewardCategory>& FetchGifts::Categories() {
    // The taxi menu's numbers, then the alternate menu's.
    static const std::vector<RewardCategory> kCategories = [] {
        const std::string coins = "theme/coin_pile", specials = "icons/star";
        const std::string batman = art::BikePortrait(CarType::Batman), tesla = art::BikePortrait(CarType::Tesla);
        // Many alternate numbers are the taxi menu's plus 1000, but that is no rule: 11 is rider 3
        // while 1011 is rider 2, 1010 matches -1, and 1091 has no partner. Give every number its
        // own row.
        return std::vector<RewardCategory>{
            {-1, coins, "online.gifts.coins"},
            {1010, coins, "online.gifts.coins"},
            {-2, "icons/block-helper", "online.gifts.no_ads"},
            {11, art::RiderPortrait(3), "online.gifts.rider_3"},
            {1011, art::RiderPortrait(2), "online.gifts.rider_2"},
            {12, batman, "online.gifts.bike_batman"},
            {1012, batman, "online.gifts.bike_batman"},
            {1091, tesla, "online.gifts.bike_tesla"},
            {13, "icons/walk", "online.gifts.get_out"},
            {1013, "icons/walk", "online.gifts.get_out"},
            {14, "icons/motorbike", "online.gifts.hand_brake"},
            {1014, "icons/motorbike", "online.gifts.hand_brake"},
            {15, "icons/account-plus", "online.gifts.plus_passenger"},
            {1015, "icons/account-plus", "online.gifts.plus_passenger"},
            {16, specials, "online.gifts.specials"},
            {1016, specials, "online.gifts.specials"},
            {92, "icons/crown", "online.gifts.bundle"},
            {1092, "icons/crown", "online.gifts.bundle"},
        };
    }();
    return kCategories;
}

void FetchGifts::Activate() { phone.Activate(); }

}  // namespace game::QuorrGames
