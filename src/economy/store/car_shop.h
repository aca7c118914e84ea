// The tab that sells new bikes, outright or as a cheaper pre-order that takes its time.
#pragma once

#include <array>
#include <vector>

#include "economy/store/store_scene.h"
#include "foundation/data/car_item.h"

namespace game {

class BikeStrip;
class PriceTag;
class Turntable;

/// The catalogue's bikes that the shop lists, in the catalogue's order. A position in it is a bike's "number".
std::vector<CarItem> ShopList();

/// The badges of a bike with a talent. A tap on one explains it.
class CarShop_Tags : public Component {
public:
    CarShop_Tags(Button& fastest, Button& offlineWorker);

    void Refresh(const CarItem& bike);
    void OnClickFastest();
    void OnClickOfflineWorker();

private:
    Node& fastest_;
    Node& offlineWorker_;
};

class StoreCarShop : public StoreTab {
public:
    struct Parts {
        Node& Canvas;
        Turntable& Table;
        BikeStrip& Strip;
        CarShop_Tags& Tags;
        Label& Name;
        Label& Class;
        Label& Description;
        std::array<Slider*, 4> Ratings;  ///< Top speed, acceleration, brakes, body.
        PriceTag& Price;
        Node& BuyButton;
        Button& PreOrderButton;
        Label& PreOrderReduction;
        Node& Countdown;
        Label& CountdownText;
    };

    /// `bikes` is the shop list.
    StoreCarShop(const Parts& parts, std::vector<CarItem> bikes);

    /// With `green` the strip follows. Does nothing for a number outside the list.
    void MakeNewCar(int number, bool green);
    void OnClickCarsButton(int number) { MakeNewCar(number, true); }
    void OnRightArrowClick() { MakeNewCar(shown_ + 1, true); }
    void OnLeftArrowClick() { MakeNewCar(shown_ - 1, true); }

    void OnPurchaseClick();
    /// Does nothing while this model is on order.
    void OnSabteNamBaTakhirClick();

    /// Has the stock renewed if that is due, then raises `OnOpenNewspaper`.
    void OnRoznameClick();
    Event<> OnOpenNewspaper;

    /// Clears the screen of shop and shell for the inspection of that offer, and raises `OnVisit`.
    void ShowVisitSystemCar(const CarItem& bike, int id);
    void HideVisitSystem();
    Event<const CarItem&, int> OnVisit;

private:
    void Open() override;
    void Update() override;

    const CarItem& Shown() const { return bikes_.at(shown_); }
    void CheckForAvailbeSabtenamButton();

    Parts parts_;
    std::vector<CarItem> bikes_;
    std::array<float, 4> bestRatings_{};
    int shown_ = 0;
};

StoreCarShop& BuildCarShop(Node& root);

}  // namespace game
