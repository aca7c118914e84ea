#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/data/car_item.h"
#include "foundation/data/sale_advert.h"
#include "foundation/vocabulary.h"

namespace game {

/// The player's bikes, their timers and sale advert, and a few stored flags. It lasts for the whole run.
class PlayerInformation : public Component, public Singleton<PlayerInformation> {
public:
    using AdsedDetail = game::AdsedDetail;
    using TelegramMessageData = game::TelegramMessageData;

    PlayerInformation();

    /// The owned bikes; at least one from the start. A position in it is a bike's "index". Adding or removing a bike
    /// ends every reference into it: keep a copy or the `Name`.
    const std::vector<CarItem>& PlayerCar() const { return cars_; }
    /// -1 when no owned bike has that name.
    int NumberOfThisCar(std::string_view name) const;
    /// A valid index, whatever is stored.
    int LastCarSelected() const;
    void SetLastCarSelected(int index);
    const CarItem& SelectedCar() const { return cars_.at(LastCarSelected()); }
    /// The selected bike, or none while the player owns no bike.
    const CarItem* FindSelectedCar() const { return cars_.empty() ? nullptr : &SelectedCar(); }

    /// Adds a new bike and selects it.
    void AddCar(CarType type);
    /// Adds a pre-ordered bike, and marks the entry of `DataBase::Car` as ordered.
    void AddSabteNamCar(CarType type, int catalogueIndex);
    /// Adds that offer of `DataBase::SecondHandCars` and selects it. False when it is sold or gone.
    bool AddSecondHandCar(int offerNumber);
    /// Removes the bike and selects the first that can ride.
    void RemoveCar(std::string name);

    /// Whether the selected bike is usable and admitted to the next match's map.
    bool AvailbleLastCar() const;
    /// The first bike of which that holds, or -1.
    int GetAvailbleCar() const;

    /// Delivers the pre-orders whose time has passed.
    void CheckForSabteNamCars();
    /// Seconds until delivery, of an owned bike or of an entry of `DataBase::Car`.
    int TimeToSabtenamCar(int index, bool searchCatalogue) const;
    int TimeToBodyRepair(int index) const;

    /// Each does nothing for an index outside the list.
    void RepairAll(int index);
    void RepairConsumer(int index, Consumables part);
    void RepairHealthBody(int index);

    /// Free repairs of a part, won from road eggs.
    int GetEasterEggConsumbaleNumber(Consumables part) const;
    void SetEasterEggConsumbaleNumber(Consumables part, int count);
    void UseEasterEggConsumbaleNumber(Consumables part, int count = 1);

    AdsedDetail CurrentAds;
    /// Whether an advert runs. While it does, `CurrentAds.Car()` is there.
    bool Adveritised() const;
    void SetAdveritised(bool running);

    bool TelegramGiftTaked() const;
    void SetTelegramGiftTaked();
    bool InstagramGiftTaked() const;
    void SetInstagramGiftTaked();

    bool IsRated() const;
    bool IsRatedOnCurrentVersion() const;
    void SetIsRated();

    /// The model of a bike by its name; `Honda` for a name that tells nothing.
    static CarType GetCarType(std::string_view name);

private:
    void Update() override;

    void LoadPlayerData();
    void SavePlayerData() const;
    /// Returns the bike's index.
    int Append(CarItem bike);
    bool Owns(int index) const;

    std::vector<CarItem> cars_;
};

/// Whether the name of an owned bike or of a current offer ends in `number`.
bool IsBikeNumberInUse(int number);

}  // namespace game
