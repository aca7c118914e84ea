// The tab of the player's own bikes: their condition, their repairs, and the advert that starts a sale.
#pragma once

#include <array>

#include "economy/store/store_scene.h"
#include "foundation/data/car_item.h"

namespace game {

class BikeStrip;
class BodyRepairPanel;
class PartGauge;
class StoreMyCarRepairPage;
class Turntable;
namespace BankClock {
class Clock;
}

class StoreTabMyCars : public StoreTab {
public:
    struct Parts {
        Turntable& Table;
        BikeStrip& Strip;
        Label& Name;
        Label& Class;
        Label& Counter;
        // One of these four is shown, by the bike's availability.
        Node& Usable;
        Node& Advertised;
        Node& OnOrder;
        BodyRepairPanel& BodyRepair;

        std::array<PartGauge*, 4> Gauges;  ///< In the order of `kWearParts`.
        BankClock::Clock& DeliveryClock;
        theme::PushButton& BodyButton;
        Label& BodyState;
        theme::PushButton& AdvertButton;
        StoreMyCarRepairPage& RepairPage;
    };

    explicit StoreTabMyCars(const Parts& parts);

    /// Shows an entry of `PlayerInformation::PlayerCar`; with `green` the strip follows. Does nothing for a number
    /// outside the list.
    void MakeNewCar(int number, bool green);
    void OnClickCarsButton(int number) { MakeNewCar(number, true); }
    void OnRightArrowClick() { MakeNewCar(shown_ + 1, true); }
    void OnLeftArrowClick() { MakeNewCar(shown_ - 1, true); }
    /// The shown bike's state may have changed. The model stays as it stands.
    void CheckRepairButtons();
    int CurrentShowedCarNumber() const { return shown_; }
    const std::array<PartGauge*, 4>& Gauges() const { return parts_.Gauges; }

    /// `part` is a position in `kWearParts`.
    void OnRepairClick(int part);
    void OnRepairBodyClick();
    void OnAdvertiseClick();

private:
    void Open() override;
    void Update() override;

    const CarItem& Shown() const;
    bool ShownIsAdvertised() const;
    void ShowBody();
    void ShowAdvertButton();
    void OnAdvertAnswer(int which, bool yes);

    Parts parts_;
    int shown_ = 0;
};

StoreTabMyCars& BuildMyCars(Node& root);

}  // namespace game
