/*
 * Keeps the player's bikes in `cars_` and carries out what happens to them: buying, ordering,
 * selling, repair and the choice of the one to ride. The stored list holds just names and
 * catalogue positions; construction rebuilds each bike from its catalogue entry, and adding or
 * removing one writes the list again. Bikes are addressed by position, which shifts when one is
 * removed, so the selection is set anew then. An ordered bike joins the list at once but becomes
 * usable only when `CheckForSabteNamCars` finds its wait over, so that has to be called from time
 * to time.
 */
#include "foundation/data/player_information.h"

#include <fmt/format.h>

#include "engine/io/input.h"
#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/services/calendar.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/strings.h"

namespace game {
namespace {

constexpr std::string_view kListKey = "PlayerCarsList";

const CarItem& CatalogueEntry(CarType type) {
    const DataBase& catalogue = DataBase::Instance();
    return catalogue.Car[catalogue.CarIndex(type)];
}

// The bike keeps the name it is given, as a stored bike or a second-hand offer already has one;
// `AddCar` gets its bike from `NewBike` instead.
CarItem BikeNamed(CarType type, std::string name) {
    CarItem bike = CatalogueEntry(type);
    bike.Name = std::move(name);
    return bike;
}

/// The entry with the longest stem that `name` begins with, so that a HondaSport is never taken for a Honda.
const CarItem* BestMatch(std::string_view name, std::string (*stemOf)(const CarItem&)) {
    // For "HondaSport12" both Honda and HondaSport fit, and the longer stem wins. It stays null
    // when no stem fits, which `GetCarType` relies on for its next attempt.
    const CarItem* best = nullptr;
    for (const CarItem& car : DataBase::Instance().Car) {
        if (name.starts_with(stemOf(car)) && (!best || stemOf(car).size() > stemOf(*best).size())) best = &car;
    }
    return best;
}

bool CanRide(const CarItem& car) {
    const MapManager::Map& map = MainManager::Instance().CurrentMacth.CurrentMap;
    // The test for a limit of 0 or less admits even a bike whose class number is below the limit,
    // such as -1 on a map with 0.
    return car.CurrentAvailblity() == CarAvailblity::Usable &&
           (map.MinClass <= 0 || map.CarIsAvailble(car.ClassNumber));
}

/// Never more than the whole wait, even when the clock was set back.
int SecondsLeft(std::int64_t start, int wait) {
    // For a start at 1000 and a wait of 60, the time 1045 leaves 15 and 1100 leaves 0. At 900 the
    // sum would be 160, which is cut to 60.
    return static_cast<int>(std::clamp<std::int64_t>(start + wait - DeviceSeconds(), 0, wait));
}

/// An order that seems to lie in the future waits from now on: the clock was set back.
void RestartOrderFromFuture(const CarItem& car) {
    if (car.SabteNamBaTakhirBuyTime() > DeviceSeconds()) car.SetSabteNamBaTakhirBuyTime(DeviceSeconds());
}

// The part's name is in the storage key, so renaming a `Consumables` value would lose the player's
// stored count.
std::string EggKey(Consumables part) { return "EasterEggConsumbaleNumber" + NameOf(part); }

}  // namespace

PlayerInformation::PlayerInformation() { LoadPlayerData(); }

void PlayerInformation::Update() {
    if (!engine::Input().DebugKeyPressed(engine::Key::Space)) return;
    for (const CarItem& car : cars_) {
        for (const Consumables part : AllOf<Consumables>()) {
            car.SetPartValue(part, static_cast<float>(Random().Int(20, 80)));
        }
    }
}

void PlayerInformation::LoadPlayerData() {
    for (const std::string& entry : Split(PlayerData::GetString(kListKey), ',')) {
        // From "Vespa3:4" only "Vespa3" is used. The type comes from the name again, so a
        // catalogue in a new order does no harm. The comma at the end of the list yields an empty
        // name, which is skipped, and of two equal names the first stays.
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty() && NumberOfThisCar(name) < 0) cars_.push_back(BikeNamed(GetCarType(name), name));
    }
    SavePlayerData();
    if (cars_.empty()) AddCar(CarType::Rex);
}

void PlayerInformation::SavePlayerData() const {
    std::string list;
    // Names must contain neither a colon nor a comma, since `LoadPlayerData` splits at both.
    for (const CarItem& car : cars_) list += fmt::format("{}:{},", car.Name, DataBase::Instance().CarIndex(car.MyType));
    PlayerData::SetString(kListKey, list);
}

CarType PlayerInformation::GetCarType(std::string_view name) {
    // Enum names are tried before the catalogue's own names. A name that fits neither counts as a
    // Honda, so loading never drops a bike because its name is unknown.
    const CarItem* match = BestMatch(name, [](const CarItem& car) { return NameOf(car.MyType); });
    if (!match) match = BestMatch(name, [](const CarItem& car) { return car.Name; });
    return match ? match->MyType : CarType::Honda;
}

int PlayerInformation::NumberOfThisCar(std::string_view name) const {
    const auto found = std::ranges::find(cars_, name, &CarItem::Name);
    return found == cars_.end() ? -1 : static_cast<int>(found - cars_.begin());
}

bool PlayerInformation::Owns(int index) const { return index >= 0 && index < std::ssize(cars_); }

int PlayerInformation::LastCarSelected() const { return PlayerData::GetIndex("LastCarSelecedPlayer", cars_.size()); }

void PlayerInformation::SetLastCarSelected(int index) { PlayerData::SetInt("LastCarSelecedPlayer", index); }

int PlayerInformation::Append(CarItem bike) {
    cars_.push_back(std::move(bike));
    SavePlayerData();
    return static_cast<int>(cars_.size()) - 1;
}

void PlayerInformation::AddCar(CarType type) {
    const CarItem bike = CatalogueEntry(type).NewBike(NameOf(type));
    bike.SetCurrentAvailblity(CarAvailblity::Usable);
    SetLastCarSelected(Append(bike));
}

void PlayerInformation::AddSabteNamCar(CarType type, int catalogueIndex) {
    // `at` throws for a bad position before anything has been changed or stored.
    const CarItem& entry = DataBase::Instance().Car.at(catalogueIndex);
    const CarItem bike = CatalogueEntry(type).NewBike(NameOf(type));
    // The order is marked on the player's bike and on the catalogue entry, so `TimeToSabtenamCar`
    // can count down from either. The bike is not selected, unlike in `AddCar`, as it cannot be
    // ridden yet.
    for (const CarItem* ordered : {&bike, &entry}) {
        ordered->SetCurrentAvailblity(CarAvailblity::SabteNamI);
        ordered->SetSabteNamBaTakhirBuyTime(DeviceSeconds());
    }
    Append(bike);
}

bool PlayerInformation::AddSecondHandCar(int offerNumber) {
    const std::vector<CarItem>& offers = DataBase::Instance().SecondHandCars;
    if (offerNumber < 0 || offerNumber >= std::ssize(offers)) return false;
    const CarItem& offer = offers[offerNumber];
    // `NumberOfThisCar` and `RemoveCar` find bikes by name, so a second one with the same name is
    // refused.
    if (offer.SecondHandCarSold() || NumberOfThisCar(offer.Name) >= 0) return false;
    offer.SetSecondHandCarSold(true);
    // The bike is built from the catalogue entry under the offer's name; the offer's own price
    // does not come along.
    SetLastCarSelected(Append(BikeNamed(offer.MyType, offer.Name)));
    return true;
}

// The name is taken by value because a caller may pass the `Name` of a bike in `cars_`, which
// changes while `erase_if` moves the others up.
void PlayerInformation::RemoveCar(std::string name) {
    if (std::erase_if(cars_, [&](const CarItem& car) { return car.Name == name; }) == 0) return;
    // The old position may now mean another bike or none. The first rideable bike is chosen, or
    // position 0 when there is none.
    SetLastCarSelected(std::max(GetAvailbleCar(), 0));
    SavePlayerData();
}

bool PlayerInformation::AvailbleLastCar() const { return !cars_.empty() && CanRide(SelectedCar()); }

int PlayerInformation::GetAvailbleCar() const {
    const auto found = std::ranges::find_if(cars_, CanRide);
    return found == cars_.end() ? -1 : static_cast<int>(found - cars_.begin());
}

void PlayerInformation::CheckForSabteNamCars() {
    const std::vector<CarItem>& entries = DataBase::Instance().Car;
    std::ranges::for_each(entries, RestartOrderFromFuture);
    for (const CarItem& car : cars_) {
        if (car.CurrentAvailblity() != CarAvailblity::SabteNamI) continue;
        RestartOrderFromFuture(car);
        // The wait must be exceeded, not just reached: with 60 seconds from 1000, the bike is
        // still on order at 1060 and usable at 1061.
        if (DeviceSeconds() - car.SabteNamBaTakhirBuyTime() <= NecessaryInfo::Instance().SabteNamBaTakhirTime) continue;
        car.SetCurrentAvailblity(CarAvailblity::Usable);
        for (const CarItem& entry : entries) {
            if (entry.MyType == car.MyType) entry.SetCurrentAvailblity(CarAvailblity::Usable);
        }
    }
}

int PlayerInformation::TimeToSabtenamCar(int index, bool searchCatalogue) const {
    // `searchCatalogue` decides which list the position belongs to. A position outside it throws,
    // whereas the repair methods ignore one.
    const CarItem& car = (searchCatalogue ? DataBase::Instance().Car : cars_).at(index);
    return SecondsLeft(car.SabteNamBaTakhirBuyTime(), NecessaryInfo::Instance().SabteNamBaTakhirTime);
}

int PlayerInformation::TimeToBodyRepair(int index) const {
    return SecondsLeft(cars_.at(index).RepairingBodySetTime(), NecessaryInfo::Instance().RepairingTime);
}

void PlayerInformation::RepairAll(int index) {
    RepairHealthBody(index);
    if (Owns(index)) cars_[index].RepairAllParts();
}

void PlayerInformation::RepairConsumer(int index, Consumables part) {
    if (Owns(index)) cars_[index].SetPartValue(part, 100);
}

void PlayerInformation::RepairHealthBody(int index) {
    if (Owns(index)) cars_[index].SetHealth(100);
}

int PlayerInformation::GetEasterEggConsumbaleNumber(Consumables part) const {
    // -1 marks a number that is no part; a real part never gives less than 0.
    return EnumFromInt<Consumables>(ToInt(part)) ? std::max(PlayerData::GetInt(EggKey(part)), 0) : -1;
}

void PlayerInformation::SetEasterEggConsumbaleNumber(Consumables part, int count) {
    PlayerData::SetInt(EggKey(part), count);
}

void PlayerInformation::UseEasterEggConsumbaleNumber(Consumables part, int count) {
    // The count is not checked against the stock: using 3 of 2 stores -1, which then reads as 0.
    SetEasterEggConsumbaleNumber(part, GetEasterEggConsumbaleNumber(part) - count);
}

// The stored flag alone is not enough; there must also be a bike in `CurrentAds`.
bool PlayerInformation::Adveritised() const { return PlayerData::GetInt("CurrentAds-Add") != 0 && CurrentAds.Car(); }

void PlayerInformation::SetAdveritised(bool running) { PlayerData::SetBool("CurrentAds-Add", running); }

bool PlayerInformation::TelegramGiftTaked() const { return PlayerData::GetInt("Telegram-Gift") != 0; }

void PlayerInformation::SetTelegramGiftTaked() { PlayerData::SetBool("Telegram-Gift", true); }

bool PlayerInformation::InstagramGiftTaked() const { return PlayerData::GetInt("Instagram-Gift") != 0; }

void PlayerInformation::SetInstagramGiftTaked() { PlayerData::SetBool("Instagram-Gift", true); }

// The key holds the version that was rated, so its presence means a rating of any version, while
// `IsRatedOnCurrentVersion` compares the text.
bool PlayerInformation::IsRated() const { return PlayerData::HasKey("IsRated"); }

bool PlayerInformation::IsRatedOnCurrentVersion() const {
    return PlayerData::GetString("IsRated") == kApplicationVersion;
}

void PlayerInformation::SetIsRated() { PlayerData::SetString("IsRated", std::string(kApplicationVersion)); }

bool IsBikeNumberInUse(int number) {
    // Only the ending is compared, so 5 also counts as used when there is a "Vespa15". That may
    // pass over a free number but never gives out a taken one. The offers are searched too,
    // because a bought offer keeps its name.
    const std::string digits = std::to_string(number);
    const auto carries = [&digits](const CarItem& car) { return car.Name.ends_with(digits); };
    return std::ranges::any_of(PlayerInformation::Instance().PlayerCar(), carries) ||
           std::ranges::any_of(DataBase::Instance().SecondHandCars, carries);
}

}  // namespace game
