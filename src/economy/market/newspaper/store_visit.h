#pragma once

#include <array>
#include <string>

#include "foundation/data/car_item.h"
#include "foundation/ui/widgets/ui_bar.h"

namespace game {

/// What a repairman says of a bike: a sentence for each worn part, then his verdict. In ordinary Persian.
std::string RepairmanAdvice(const CarItem& bike);

/// The inspection of a used bike, in a street of its own, from which it can be bought.
class StoreVisit : public Component {
public:
    struct Gauge {
        Consumables Part;
        UIBarScript* Bar;
        Label* Percent;
    };
    struct Parts {
        Node& MyCylandrTransform;  ///< The turntable's top; it holds nothing but the bike.
        Rect& Controls;
        Label& NameText;
        Label& BodyText;
        Label& PriceText;
        Label& AdviseRepairMan;
        std::vector<Gauge> ConsumerBars;
    };

    explicit StoreVisit(Parts parts) : parts_(std::move(parts)) {}

    /// Shows the view with `offer`, which is number `id` of `DataBase::SecondHandCars`.
    void Init(const CarItem& offer, int id);
    /// Buys the bike that is shown, if the coins suffice and it is still on offer; says why not otherwise.
    void Purchase();
    void Close();
    bool IsOpen() const { return GetNode().IsActive(); }

    Event<> OnClosed;
    /// After `OnClosed`, with the bike's index among the owned ones.
    Event<int> OnPurchased;

private:
    bool IsStillOffered() const;

    Parts parts_;
    CarItem offer_;  ///< A copy, since the stock may be renewed meanwhile.
    int id_ = 0;
};

/// Adds a camera and a canvas of its own, hidden. Its buttons are "BuyUsed" and "CloseVisit".
StoreVisit& BuildStoreVisit(Node& parent);

}  // namespace game
