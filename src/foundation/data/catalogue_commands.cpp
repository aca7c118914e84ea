/*
 * Edits or measures a catalogue that is already in memory; nothing is written back to the JSON
 * files. The two reports gather their items through `AllItems` and pass their line through
 * `Logged`, which both logs and returns it.
 */
#include "foundation/data/catalogue_commands.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "foundation/data/catalogue.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/player_information.h"

namespace game {
namespace {

// Covers bikes, riders, tracks, horns and every decoration level, but not single items such as
// `HandBrake`. The pointers lead into the catalogue's own lists, so don't resize those while using
// the result.
std::vector<const StoreItem*> AllItems(const Catalogue& catalogue) {
    std::vector<const StoreItem*> items;
    const auto add = [&items](const auto& list) {
        for (const StoreItem& item : list) items.push_back(&item);
    };
    add(catalogue.Car);
    add(catalogue.Drivers);
    add(catalogue.Musics);
    add(catalogue.Horns);
    for (const auto& kind : catalogue.DecorationBases) add(kind.Levels);
    return items;
}

std::string Logged(std::string line) {
    engine::LogInfo(line);
    return line;
}

}  // namespace

void menu_reduceCarHealth() {
    for (const CarItem& car : PlayerInformation::Instance().PlayerCar()) car.SetHealth(car.Health() - 30);
}

// Needs at least one bike, as `back` and `front` are undefined on an empty vector. `ReadItems`
// ensures that for a loaded catalogue.
void menu_DuplicatePride(Catalogue& catalogue) { catalogue.Car.back() = catalogue.Car.front(); }

void CalcuteCarDetail(Catalogue& catalogue) {
    for (CarItem& car : catalogue.Car) {
        // `Pishro` is the only model whose name starts with P, and it gets the larger bonus. With
        // a power of 0.5 its bars land between 0.55 and 0.6, those of other models between 0.5 and
        // 0.55. One draw serves all four bars of a bike, and each run draws again.
        const float extra =
            NameOf(car.MyType).starts_with('P') ? Random().Range(0.05f, 0.1f) : Random().Range(0, 0.05f);
        car.MaxSpeed = car.AccelerationTime = car.BrakeTime = car.BodyStrong = car.Driving.RangePower + extra;
    }
}

void SetTurnOffRandomToCars(Catalogue& catalogue) {
    for (CarItem& car : catalogue.Car) car.TurningOffCurve = catalogue.Car.front().TurningOffCurve;
}

std::string FindLonggestTitle(Catalogue& catalogue) {
    // The titles are reset before the search, so it measures the new ones. Tracks are left with
    // none and horns with one.
    for (Catalogue::Music& track : catalogue.Musics) track.OfferTitle.clear();
    for (Catalogue::Horn& horn : catalogue.Horns) horn.OfferTitle = {horn.FarsiName + " ﻕﻮﺑ"};

    std::string longest;
    const auto consider = [&longest](const std::string& title) {
        // Counts characters, not bytes: a Persian letter takes at least two bytes in UTF-8, so
        // byte lengths would favour it over Latin text. Among equals the first one found stays.
        if (engine::DecodeUtf8(title).size() > engine::DecodeUtf8(longest).size()) longest = title;
    };
    for (const StoreItem* item : AllItems(catalogue)) {
        consider(item->FarsiName);
        std::ranges::for_each(item->OfferTitle, consider);
    }
    return Logged("Longest :" + longest);
}

std::string CoinAndNumberOfStoreItems(const Catalogue& catalogue) {
    const std::vector<const StoreItem*> items = AllItems(catalogue);
    // Wider than `int`, since the prices of a whole catalogue may add up to more than
    // 2,147,483,647.
    std::int64_t coins = 0;
    for (const StoreItem* item : items) coins += item->Price;
    return Logged(fmt::format("StoreItems - Count : {} Coins :{}", items.size(), coins));
}

}  // namespace game
