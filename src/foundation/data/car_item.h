#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/curve.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/store_item.h"

namespace game {

/// How a model rides before wear is counted. Speeds are in units a second, times in seconds.
struct DrivingParameters {
    float RangePower = 0;  ///< The power class, from 0 to 1.
    float MinSpeed = 0;
    float MaxSpeed = 0;
    float RangeLevelSpeed = 0;       ///< Above this speed a lane change is quicker.
    float GasAddTime = 0;            ///< From the lowest speed to the top.
    float BrakeReduceSpeedTime = 0;  ///< From the top speed to a stop.
    float IdleReduceSpeedTime = 0;   ///< From the top speed to the lowest, rolling.
    float StartChance = 0;           ///< That the engine catches, for each half second of cranking.
    int PassengerCapacityMax = 4;    ///< Without the extra seat that every player has.
    CarAudioType MyCarAudioType = CarAudioType::Type1;

    /// Derives the speeds, times and start chance from `RangePower`: a starting point for a new model.
    void Calcute();

    static DrivingParameters Read(const Json& json);
};

enum class CarAvailblity {
    Usable,
    IsAdvertised,  ///< Offered for sale on the phone.
    SabteNamI,     ///< Pre-ordered and not yet delivered.
    Repairing,
};

/// A bike. A copy of a catalogue entry under a `Name` of its own is an owned bike or a newspaper offer.
struct CarItem : StoreItem {
    CarType MyType = CarType::Honda;
    int ClassNumber = 0;             ///< A map admits bikes from its `MinClass` on.
    float RatioCarForPassenger = 1;  ///< The factor on every fare.
    DrivingParameters Driving;
    engine::Curve TurningOffCurve;  ///< The chance of stalling, by the battery's value / 100.

    /// The shop's four bars. They are ratings: more is better, whatever the name.
    float MaxSpeed = 0;
    float AccelerationTime = 0;
    float BrakeTime = 0;
    float BodyStrong = 0;

    bool IsFastestCar = false;
    bool IsOfflineWorker = false;
    int Offline_EachHourIncome = 0;
    int Offline_MaxIncome = 0;

    std::vector<std::string> SecondHandTitle;
    std::vector<std::string> SecondHandDescription;

    /// By `Consumables`: the value of a part that was never stored, and the factor on its repair price.
    std::array<float, 4> DefaultWear{100, 100, 100, 100};
    std::array<float, 4> PriceRatios{1, 1, 1, 1};

    /// How much of a part is left, from 0 to 100.
    float PartValue(Consumables part) const;
    void SetPartValue(Consumables part, float value) const;
    float PileValue() const { return PartValue(Consumables::Pile); }
    float TireValue() const { return PartValue(Consumables::Tire); }
    float OilValue() const { return PartValue(Consumables::Oil); }
    float BreakePadValue() const { return PartValue(Consumables::BreakePad); }
    /// Sets all four parts to 100.
    void RepairAllParts() const;
    float PartPriceRatio(Consumables part) const;

    /// Who last repaired the part: a position in `DataBase::MyRepairMans`, a random one if nobody has.
    int PartRepairMan(Consumables part) const;
    void SetPartRepairMan(Consumables part, int repairman) const;

    /// Damage to the body is stored but never counts: every bike reads as whole.
    float Health() const { return 100; }
    void SetHealth(float health) const;
    HealthState CarHealthState() const { return HealthState::Normal; }
    int RepairBodyPrice() const;

    CarAvailblity CurrentAvailblity() const;
    void SetCurrentAvailblity(CarAvailblity availability) const;
    /// Both in the seconds of `DeviceSeconds`.
    std::int64_t RepairingBodySetTime() const;
    void SetRepairingBodySetTime(std::int64_t seconds) const;
    std::int64_t SabteNamBaTakhirBuyTime() const;
    void SetSabteNamBaTakhirBuyTime(std::int64_t seconds) const;

    /// Whether the newspaper may offer this model.
    bool IsSoldSecondHand() const { return !CashPrice && AvailableInStore && Price != 0; }
    /// `Price` less the repairs of its worn parts.
    int CalcuteSecondCarPrice() const;
    /// The price of a newspaper offer.
    void SavePrice() const;
    void LoadPrice();
    bool SecondHandCarSold() const;
    void SetSecondHandCarSold(bool sold) const;
    bool SecondHandCarVisit() const;
    void SetSecondHandCarVisit(bool visited) const;
    /// Which headline and which text its advert has.
    int SecondHandCarTitlePlusCount() const;
    void SetSecondHandCarTitlePlusCount(int index) const;
    int SecondHandCarTitlePlusDescriptionCount() const;
    void SetSecondHandCarTitlePlusDescriptionCount(int index) const;

    /// A copy that is a bike of its own: named `stem` and a number from `Unique`, with nothing stored yet.
    CarItem NewBike(const std::string& stem) const;

    static CarItem Read(const Json& json);
};

}  // namespace game
