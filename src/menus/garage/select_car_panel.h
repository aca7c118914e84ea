#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

class BodyRepairPanel;
class MapSelectPage;
class MenuChangeCarSystem;
class PartGauge;
class RepairPageUI;
struct CarItem;
namespace BankClock {
class Clock;
}

/// The menu's garage, where an ordinary ride begins: the owned bikes one by one, their condition, and the way to the
/// map page.
class SelectCarPanel : public Component {
public:
    struct Parts {
        MenuChangeCarSystem& MyChangeCarSystem;
        Animator& CamAnimator;
        Animator& PageAnimator;
        MapSelectPage& MapPage;
        RepairPageUI& RepairPage;

        Label& NameText;
        Label& CarClassNumberText;
        Label& CountText;
        std::array<PartGauge*, 4> Gauges;  ///< In the order of `kWearParts`.
        Image& RapairmanAvatarImg;
        Label& HealthBodyText;
        Button& RepairBodyButton;
        Button& PlayButtonStart;
        Button& LeftArrowButton;
        Button& RightArrowButton;

        Node& DontCanUseThisCarAlert;
        Label& DontCantUseText;
        Node& CancellAdvertisedButton;
        BankClock::Clock& MyTimer;
        BodyRepairPanel& DontUseThisCarRepairing;
    };

    static constexpr float kMaxSpeedAnimation = 3;

    explicit SelectCarPanel(const Parts& parts);

    /// The shown bike's position in `PlayerInformation::PlayerCar`.
    int SelectedCarNumber() const { return selectedCarNumber_; }
    /// Goes to the bike of the last ride, without a change on the stage.
    void SelectLastCar();
    /// Presses during a change add up, and the stage hurries on to where they lead.
    void SelectNextCar() { Browse(1); }
    void SelectPreviousCar() { Browse(-1); }
    void RefreshDetailCar();

    /// 0 to 3 are the parts of `kWearParts`, and 4 is the body.
    void Repair(int number);
    void OnCancellAdvertisedClick();

    void OnSelectCarClick();
    void OnEndChooseMap(bool selected, int numberOfMap);
    /// To the first page, unless the bike is on its way to a ride.
    void Back();
    /// For the page's animator.
    void OnHidden();

private:
    void OnEnable() override;
    void Update() override;

    const CarItem& Bike() const;
    void ChangeCarEnable();
    void Browse(int step);
    void RollIn();
    void OnEndChange();
    void OnBodyRepairChanged();
    void ShowAvailability(const CarItem& bike);
    void StartMatch();

    Parts parts_;
    int selectedCarNumber_ = 0;
    int selectedCatch_ = 0;  ///< Where the presses during a change lead.
    bool canChange_ = true;
    bool canTouch_ = false;
    bool leaving_ = false;
};

/// Hidden; the animator on its node follows "Show". The map page goes into `pages`.
SelectCarPanel& BuildSelectCarPanel(Node& canvas, Node& pages, MenuChangeCarSystem& stage, Animator& camera);

}  // namespace game
