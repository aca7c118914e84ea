// The police version's menu: a main page, then a page to choose the patrol vehicle and one to choose the gun, which
// starts the ride.
//
//     main page → vehicle page ⇄ gun page → the ride
#pragma once

#include <functional>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

namespace theme {
class PushButton;
}
class Menu_PoliceVersion_SelectCarPage;
class Menu_PoliceVersion_SelectGunPage;

class Menu_PoliceVersion_Scene : public Component {
public:
    Menu_PoliceVersion_Scene(Node& mainPage, Menu_PoliceVersion_SelectCarPage& carPage,
                             Menu_PoliceVersion_SelectGunPage& gunPage);

    void OnPlayGameClick();
    void ShowSelectCar();
    void ShowSelectGun();
    void ShowMainMenu();
    void PlayGame();
    void OnChangeVersionClick();
    /// Asks whether to leave the game.
    void OnCloseClick();

    Node& MainPage;
    Menu_PoliceVersion_SelectCarPage& SelectCarPage;
    Menu_PoliceVersion_SelectGunPage& SelectGunPage;

private:
    void LateUpdate() override;
};

/// What both pages show of an item, and what they do with it. The pages differ only in their list.
class PoliceItemPage : public Component {
public:
    struct Parts {
        Image& CarImage;
        Label& CarNameText;
        Button& LeftArrowButton;
        Button& RightArrowButton;
        Node& LockObj;
        theme::PushButton& BuyButton;
        Slider& FirstBar;  ///< What the item is good at, from 0 to 1.
        Slider& SecondBar;
        Label& Note;
    };

    explicit PoliceItemPage(const Parts& parts) : parts_(parts) {}

    /// Shows the page at the stored choice.
    void Active();
    void Deactive();
    void OnRightArrowClick();
    void OnLefttArrowClick();
    /// Chooses an unlocked item, or unlocks a locked one when the coins suffice.
    void OnClickChoose();
    void OnBackClick();

    int CurrentIndex() const { return currentCarIndex_; }
    /// Called with true after a choice and with false on the way back; hiding the page forgets it.
    std::function<void(bool)> End;
    /// The page has hidden itself after a choice, or on the way back.
    Event<> OnChosen;
    Event<> OnBack;

protected:
    struct Item {
        std::string Picture;
        std::string Name;
        int Price;
        bool Unlocked;
        float First, Second;
        std::string Note;
    };

    virtual int Count() const = 0;
    virtual int Stored() const = 0;
    virtual Item Describe(int index) const = 0;
    virtual void Unlock(int index) const = 0;
    /// Stores the choice.
    virtual void Choose(int index) const = 0;

private:
    void LateUpdate() override;
    void Refresh();

    Parts parts_;
    int currentCarIndex_ = 0;
};

class Menu_PoliceVersion_SelectCarPage : public PoliceItemPage {
public:
    using PoliceItemPage::PoliceItemPage;

private:
    int Count() const override;
    int Stored() const override;
    Item Describe(int index) const override;
    void Unlock(int index) const override;
    void Choose(int index) const override;
};

class Menu_PoliceVersion_SelectGunPage : public PoliceItemPage {
public:
    using PoliceItemPage::PoliceItemPage;

private:
    int Count() const override;
    int Stored() const override;
    Item Describe(int index) const override;
    void Unlock(int index) const override;
    void Choose(int index) const override;
};

/// Sets up the next match as a police ride on the chosen vehicle, in full condition.
void PreparePoliceRide();

/// The menu over the street, with the chosen patrol bike at the kerb.
Menu_PoliceVersion_Scene& BuildPoliceMenu(Node& root);

}  // namespace game
