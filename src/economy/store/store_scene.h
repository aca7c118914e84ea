// The store's shell: a row of tabs and a close button. Each tab's content is a scene of its own, "Store_" and the
// tab's name, loaded beside the shell; exactly one stands at a time. `StoreOffer` says where a visit begins.
#pragma once

#include <string>
#include <vector>

#include "foundation/data/menu_kinds.h"
#include "foundation/data/store_offer.h"
#include "foundation/ui/theme.h"

namespace game {

/// The loading name of a tab's content.
std::string TabSceneName(StoreTabs tab);

/// The base of every tab's behaviour.
class StoreTab : public Component {
public:
    const StoreTabs MyType;

protected:
    explicit StoreTab(StoreTabs type) : MyType(type) {}

    /// Whether the visit began with this very showing of the tab.
    bool OpensVisit() const;
    /// The entry of the catalogue that the visit was opened for, or -1 when the choice is the tab's.
    int RequestedItem() const { return OpensVisit() ? StoreOffer::Pending().TabItemId : -1; }
    /// What that entry of the catalogue costs now.
    int PriceOf(int id, int listPrice) const;

private:
    void Start() final;
    /// Shows the first item.
    virtual void Open() = 0;
};

/// A tab's button: a picture above a caption, lit while the tab is shown.
class StoreTab_Button : public Component {
public:
    StoreTab_Button(theme::PushButton& button, Image& icon, Label& caption, Animator& wiggle);

    void SetOn(bool on);
    /// Unless it is wiggling already.
    void Wiggle();

private:
    theme::PushButton& button_;
    Image& icon_;
    Label& caption_;
    Animator& wiggle_;
};

class StoreScene : public Component, public Singleton<StoreScene> {
public:
    struct StoreTabClass {
        StoreTabs Type;
        StoreTab_Button* Button;
    };

    /// `tabs` holds at least two.
    StoreScene(Node& canvas, std::vector<StoreTabClass> tabs);

    StoreTabs CurrentStoreTab() const { return current_; }
    bool CurrentTabIsOffer() const { return current_ == StoreOffer::Pending().DefultTab; }
    int LoadTabCount() const { return loadTabCount_; }

    /// Every tab calls it as it starts.
    void TapLoaded(const StoreTab& tab);
    /// The button at that position was pressed.
    void OnTabsClick(int position);
    /// Switches to the player's bikes, with that owned bike on the turntable.
    void ShowTabMyCarItemCar(int carId);
    /// Back to where the player came from, or to the menu when the selected bike cannot ride there.
    void OnCloseClick();

    /// For as long as a tab's full-screen view is up.
    void DeafctiveCanvas() { canvas_.SetActive(false); }
    void ActiveCanvas() { canvas_.SetActive(true); }

    /// The owned bike that `ShowTabMyCarItemCar` asked for, once; otherwise -1.
    int TakeSpecialCar();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    void SetCurrentStoreTab(StoreTabs tab);
    Routine WiggleTabs();

    Node& canvas_;
    std::vector<StoreTabClass> tabs_;
    StoreTabs current_ = StoreTabs::MyCars;
    int loadTabCount_ = 0;
    int specialCar_ = -1;
    float idleTime_ = 0;
    bool wiggling_ = false;
};

/// The shell, and the showroom that all tabs stand in.
StoreScene& BuildStore(Node& root);

}  // namespace game
