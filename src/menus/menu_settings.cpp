/*
 * Loads the menus' settings from `menus.json` and gives each number its permitted range.
 */
#include "menus/menu_settings.h"

#include "art/people/figure.h"
#include "foundation/content/content.h"

namespace game {

const MenuSettings& MenuSettings::Instance() { return Content<MenuSettings, "menus.json">(); }

MenuSettings MenuSettings::Read(const Json& json) {
    // A rider's position counts from 0, so the upper end is one below the count: with five riders
    // it would be 4.
    return {.Eid97RewardUpdate = json["Eid97RewardUpdate"].Between(0, 1'000'000),
            .ClubDriverId = json["ClubDriverId"].Between(0, art::kRiderCount - 1),
            .MaxPhoneNumber = json["MaxPhoneNumber"].Between(0, 100),
            .ShareText = json["ShareText"],
            .ShareLink = json["ShareLink"],
            .ShareSubject = json["ShareSubject"],
            .SharePicture = json["SharePicture"]};
}

}  // namespace game
