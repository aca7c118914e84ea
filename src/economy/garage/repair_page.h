// The page on which the player picks a repairman for one part, or has all four repaired for coins or a video.
//
//     RepairPageUI& page = BuildRepairPage(root);
//     page.OnRefresh.Subscribe(garage, &Garage::ShowBike);
//     page.Active(Consumables::Oil, ownedIndex);
#pragma once

#include <vector>

#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

class RapirmanKadr;
class UIBarScript;

/// What that entry of `DataBase::MyRepairMans` asks for a part, unrounded.
float PartRepairPrice(Consumables part, int repairman);

class RepairPageUI : public Component, public Singleton<RepairPageUI> {
public:
    struct Parts {
        Node& Page;
        Rect& CardList;  ///< The content of a scroll view, which is its parent.
        Label& Title;
        Image& PartPicture;
        UIBarScript& PartBar;
        Label& PartState;
        Label& WithCoinPrice;
        Node& VideoButton;
    };

    /// Hides the page.
    explicit RepairPageUI(const Parts& parts);

    /// Opens the page for a part of any bike, owned or not.
    void Active(Consumables part, const CarItem& bike);
    /// For an entry of `PlayerInformation::PlayerCar`; -1 means 0.
    void Active(Consumables part, int number);
    bool IsOpen() const { return parts_.Page.IsActive(); }

    /// Makes that repairman the player's, paid or not, and has him repair the part. One opening sells one repair.
    void StoreMyCarRepairPage_OnClickBuy(int repairman);
    void RepairAllWithCoin();
    void OnRepairAllWithAds();
    /// Closes the page.
    void OnClickBlack();

    /// The bike or the repairman may have changed: at every closing, after a video, and after a repair that leaves the
    /// page open.
    Event<> OnRefresh;
    Event<> OnClosed;

private:
    /// After a paid repair of one part.
    virtual void PartRepaired() { OnClickBlack(); }

    void Update() override;
    void MakeCards();
    void ShowState();

    Parts parts_;
    std::vector<RapirmanKadr*> cards_;
    Consumables currentConsumables_ = Consumables::Oil;
    CarItem bike_;  ///< A copy, which wears and is repaired with its original.
    bool sold_ = false;
};

/// The store's twin, which stays open after a part was repaired.
class StoreMyCarRepairPage : public RepairPageUI {
public:
    using RepairPageUI::RepairPageUI;

private:
    void PartRepaired() override { OnRefresh.Raise(); }
};

/// Each is hidden, on a canvas of its own that blocks what lies beneath. A scene has one or the other.
RepairPageUI& BuildRepairPage(Node& parent);
StoreMyCarRepairPage& BuildStoreMyCarRepairPage(Node& parent);

}  // namespace game
