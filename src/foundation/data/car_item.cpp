/*
 * Keeps what changes about a bike (part wear, repairs, availability, sale state) in `PlayerData`
 * under keys built from its `Name`, while the fields of `CarItem` come from the catalogue's JSON.
 * The getters read the store on each call and the setters write straight to it, so copies with the
 * same `Name` share one state and the setters can be const. `Price` differs: it is a field that
 * moves to and from the store only through `SavePrice` and `LoadPrice`. `NewBike` names a copy and
 * wipes the old keys under that name, so it must come before any setter on the copy.
 */
#include "foundation/data/car_item.h"

#include <fmt/format.h>

#include "foundation/content/content.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/storage/player_data.h"
#include "foundation/storage/unique.h"

namespace game {
namespace {

// A part's full value. A part below it, by however little, counts as worn in
// `CalcuteSecondCarPrice`.
constexpr float kWhole = 100;

// For a bike named "Honda4821", `Oil` and "Value" give "Honda4821-OilValue". The dash right after
// the name is what lets `ForgetStoredState` find the key by its prefix.
std::string PartKey(const CarItem& car, Consumables part, std::string_view what) {
    return fmt::format("{}-{}{}", car.Name, NameOf(part), what);
}

/// A number may come round again, and the new bike must not inherit what its namesake left behind.
void ForgetStoredState(const std::string& name) {
    // The dash also ends the name, so forgetting "Honda1234" leaves the keys of a longer name such
    // as "Honda12345" alone.
    PlayerData::DeleteKeysStartingWith(name + "-");
    // This key has no dash after the name, so the prefix above misses it.
    PlayerData::DeleteKey(name + "CurrentAvailblity");
}

}  // namespace

// Each value is linear in the clamped power. At 0.5 the speeds run from 6 to 27.5, lane changes
// quicken above 11, the times are 2.5, 1.25 and 9 seconds, and the start chance is 0.85.
// `RangePower` itself, the capacity and the sound stay as they were.
void DrivingParameters::Calcute() {
    const float power = engine::Clamp01(RangePower);
    MinSpeed = 2 * power + 5;
    MaxSpeed = 5 * power + 25;
    RangeLevelSpeed = 12 - 2 * power;
    GasAddTime = 3 - power;
    BrakeReduceSpeedTime = 2 - 1.5f * power;
    IdleReduceSpeedTime = 2 * power + 8;
    StartChance = 0.3f * power + 0.7f;
}

DrivingParameters DrivingParameters::Read(const Json& json) {
    // Read first because the bound on `MaxSpeed` depends on it: with a lowest speed of 8 the top
    // must be at least 9, so the two never meet.
    const float minSpeed = json["MinSpeed"].AtLeast(1.f);
    return {.RangePower = json["RangePower"].Between(0.f, 1.f),
            .MinSpeed = minSpeed,
            .MaxSpeed = json["MaxSpeed"].AtLeast(minSpeed + 1),
            .RangeLevelSpeed = json["RangeLevelSpeed"].AtLeast(0.f),
            .GasAddTime = json["GasAddTime"].AtLeast(0.1f),
            .BrakeReduceSpeedTime = json["BrakeReduceSpeedTime"].AtLeast(0.1f),
            .IdleReduceSpeedTime = json["IdleReduceSpeedTime"].AtLeast(0.1f),
            .StartChance = json["StartChance"].Between(0.f, 1.f),
            .PassengerCapacityMax = json["PassengerCapacityMax"].Between(0, 4),
            .MyCarAudioType = json["MyCarAudioType"]};
}

// A part that was never stored takes its value from `DefaultWear`. The clamp covers that default
// as well as a stored number, so callers can rely on 0 to 100.
float CarItem::PartValue(Consumables part) const {
    return std::clamp(PlayerData::GetFloat(PartKey(*this, part, "Value"), DefaultWear.at(ToInt(part))), 0.f, kWhole);
}

void CarItem::SetPartValue(Consumables part, float value) const {
    PlayerData::SetFloat(PartKey(*this, part, "Value"), std::clamp(value, 0.f, kWhole));
}

void CarItem::RepairAllParts() const {
    for (const Consumables part : AllOf<Consumables>()) SetPartValue(part, kWhole);
}

float CarItem::PartPriceRatio(Consumables part) const { return PriceRatios.at(ToInt(part)); }

// Position 0 is a real repairman, so `HasKey` has to tell "nobody yet" from a stored 0. The random
// choice isn't stored: until `SetPartRepairMan` is called, two calls may name different men.
int CarItem::PartRepairMan(Consumables part) const {
    const std::string key = PartKey(*this, part, "RepairMan");
    const auto& repairmen = DataBase::Instance().MyRepairMans;
    return PlayerData::HasKey(key) ? PlayerData::GetIndex(key, repairmen.size()) : Random().Index(repairmen);
}

void CarItem::SetPartRepairMan(Consumables part, int repairman) const {
    PlayerData::SetInt(PartKey(*this, part, "RepairMan"), repairman);
}

void CarItem::SetHealth(float health) const { PlayerData::SetFloat(Name + "-Health", health); }

int CarItem::RepairBodyPrice() const { return NecessaryInfo::RepairBodyHealthPrice(CarHealthState()); }

// Stored as the enumerator's number, so reordering `CarAvailblity` would change what existing
// saves mean.
CarAvailblity CarItem::CurrentAvailblity() const {
    return static_cast<CarAvailblity>(PlayerData::GetIndex(Name + "CurrentAvailblity", kEnumCount<CarAvailblity>));
}

void CarItem::SetCurrentAvailblity(CarAvailblity availability) const {
    PlayerData::SetInt(Name + "CurrentAvailblity", ToInt(availability));
}

std::int64_t CarItem::RepairingBodySetTime() const { return PlayerData::GetLong(Name + "-RepairingBodySetTime"); }

void CarItem::SetRepairingBodySetTime(std::int64_t seconds) const {
    PlayerData::SetLong(Name + "-RepairingBodySetTime", seconds);
}

// The key doesn't resemble the method's name, but the getter and setter share it. Changing it
// would lose the times already saved.
std::int64_t CarItem::SabteNamBaTakhirBuyTime() const {
    return PlayerData::GetLong(Name + "-LastEnergyDeliverTimePart");
}

void CarItem::SetSabteNamBaTakhirBuyTime(std::int64_t seconds) const {
    PlayerData::SetLong(Name + "-LastEnergyDeliverTimePart", seconds);
}

// A worn part costs its whole repair price, not a share: at 99 it lowers the price as much as at
// 0, and at 100 not at all. The bike's own `PriceRatios` play no part here.
int CarItem::CalcuteSecondCarPrice() const {
    int price = Price;
    for (const Consumables part : AllOf<Consumables>()) {
        if (PartValue(part) < kWhole) price -= static_cast<int>(NecessaryInfo::Instance().PartPrice(part));
    }
    return price;
}

void CarItem::SavePrice() const { PlayerData::SetInt(Name + "-Price", Price); }

// Replaces the price that a copy brought from the catalogue. The key comes from `Name`, so set the
// name first.
void CarItem::LoadPrice() { Price = PlayerData::GetInt(Name + "-Price"); }

bool CarItem::SecondHandCarSold() const { return PlayerData::GetBool(Name + "-SecondHandCarSold"); }

void CarItem::SetSecondHandCarSold(bool sold) const { PlayerData::SetBool(Name + "-SecondHandCarSold", sold); }

bool CarItem::SecondHandCarVisit() const { return PlayerData::GetBool(Name + "-SecondHandCarVisit"); }

void CarItem::SetSecondHandCarVisit(bool visited) const { PlayerData::SetBool(Name + "-SecondHandCarVisit", visited); }

int CarItem::SecondHandCarTitlePlusCount() const {
    return PlayerData::GetIndex(Name + "-SecondHandCarSoldTitlecount", SecondHandTitle.size());
}

void CarItem::SetSecondHandCarTitlePlusCount(int index) const {
    PlayerData::SetInt(Name + "-SecondHandCarSoldTitlecount", index);
}

int CarItem::SecondHandCarTitlePlusDescriptionCount() const {
    return PlayerData::GetIndex(Name + "-SecondHandCarSoldTitleDescriptioncount", SecondHandDescription.size());
}

void CarItem::SetSecondHandCarTitlePlusDescriptionCount(int index) const {
    PlayerData::SetInt(Name + "-SecondHandCarSoldTitleDescriptioncount", index);
}

// The copy keeps every catalogue field, `Price` included; only the name changes. Numbers between
// 1000 and 9999 give each name four digits after the stem.
CarItem CarItem::NewBike(const std::string& stem) const {
    CarItem bike = *this;
    bike.Name = stem + std::to_string(Unique::Instance().CreateInt(1000, 9999));
    ForgetStoredState(bike.Name);
    return bike;
}

CarItem CarItem::Read(const Json& json) {
    const auto rating = [&](const char* field) { return json[field].Between(0.01f, 1.f); };
    // Only the `StoreItem` part is filled here. The other members start from their defaults in the
    // class, which the `Or` calls below rely on.
    CarItem car{StoreItem::Read(json)};
    car.MyType = json["MyType"];
    car.ClassNumber = json["ClassNumber"].AtLeast(0);
    car.RatioCarForPassenger = json["RatioCarForPassenger"].AtLeast(0.f);
    car.Driving = json["Driving"];
    car.TurningOffCurve = json["TurningOffCurve"];
    car.MaxSpeed = rating("MaxSpeed");
    car.AccelerationTime = rating("AccelerationTime");
    car.BrakeTime = rating("BrakeTime");
    car.BodyStrong = rating("BodyStrong");
    car.IsFastestCar = json["IsFastestCar"].Or(false);
    car.IsOfflineWorker = json["IsOfflineWorker"].Or(false);
    // For other bikes both incomes stay 0, and the file need not give them.
    if (car.IsOfflineWorker) {
        car.Offline_EachHourIncome = json["Offline_EachHourIncome"].AtLeast(0);
        car.Offline_MaxIncome = json["Offline_MaxIncome"].AtLeast(0);
    }
    // Without an entry the arrays keep their defaults: unstored parts count as 100 and the price
    // factors are 1.
    car.DefaultWear = json["DefaultWear"].Or(car.DefaultWear);
    car.PriceRatios = json["PriceRatios"].Or(car.PriceRatios);
    car.SecondHandTitle = json["SecondHandTitle"].Texts();
    car.SecondHandDescription = json["SecondHandDescription"].Texts();
    return car;
}

}  // namespace game
