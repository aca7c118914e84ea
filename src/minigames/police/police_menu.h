// The police version's menu: a main page, then a page to choose the patrol vehicle and one to choose the gun, which
// starts the ride.
//
//     main page → vehicle page ⇄ gun page → the ride
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

namespace theme {
class PushButton;
}
class PoliceItemPage;
using Menu_PoliceVersion_SelectCarPage = PoliceItemPage;
using Menu_PoliceVersion_SelectGunPage = PoliceItemPage;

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

/// The page of the vehicles, or of the guns: one item at a time, to choose or to unlock.
class PoliceItemPage : public Component {
public:
    struct Item {
        std::string Picture;
        std::string Name;
        int Price;
        bool Unlocked;
        float First, Second;  ///< What it is good at, each from 0 to 1.
        std::string Note;
    };

    /// What the page goes through.
    class List {
    public:
        virtual ~List() = default;
        virtual int Count() const = 0;
        virtual int Stored() const = 0;
        virtual Item Describe(int index) const = 0;
        virtual void Unlock(int index) const = 0;
        /// Stores the choice, with what follows from it.
        virtual void Choose(int index) const = 0;
    };

    static std::unique_ptr<List> Vehicles();
    static std::unique_ptr<List> Guns();

    struct Parts {
        Image& CarImage;
        Label& CarNameText;
        Button& LeftArrowButton;
        Button& RightArrowButton;
        Node& LockObj;
        theme::PushButton& BuyButton;
        Slider& FirstBar;
        Slider& SecondBar;
        Label& Note;
    };

    PoliceItemPage(const Parts& parts, std::unique_ptr<List> list) : parts_(parts), list_(std::move(list)) {}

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

private:
    /// A page takes the back key before the menu under it.
    void Update() override;
    void Refresh();

    Parts parts_;
    std::unique_ptr<List> list_;
    int currentCarIndex_ = 0;
};

/// Sets up the next match as a police ride on the chosen vehicle, in full condition.
void PreparePoliceRide();

/// The menu over the street, with the chosen patrol bike at the kerb.
Menu_PoliceVersion_Scene& BuildPoliceMenu(Node& root);

}  // namespace game
