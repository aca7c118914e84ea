// The hub of the taxi game:
//
//     (sign-in →) logo → first page ⇄ garage → map page → the ride
#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace game {

class MenuFirstPageScript;
class SelectCarPanel;

enum class UIPanel { LoginPage, LogoPage, FirstPage, SelectCar, SelectMap };

/// Switches the hub's panels, runs its start-up checks, and acts on what is typed into the phone.
class MenuScene : public Component, public Singleton<MenuScene> {
public:
    /// Each animator lies on its panel's node and follows the bool "Show".
    struct Parts {
        Animator& CamAnimator;  ///< The int "State": 0 logo, 1 first page, 2 garage.
        Animator& LoginPageAnimator;
        Animator& LogoPageAnimator;
        Animator& FirstPageAnimator;
        Animator& SelectCarAnimator;
        Node& SelectMapPanel;
        Node& PhonePleaseWait;
    };

    MenuScene(const Parts& parts, MenuFirstPageScript& firstPage, SelectCarPanel& garage);

    void ChangePanel(UIPanel panel);
    UIPanel CurrentPanel() const { return currentPanel_; }
    /// Shows the first page's or the garage's node, once the camera is there.
    void ActiveChunk(UIPanel panel);
    void RefreshCarSelect();

    void OnAvialbleMissionClick();
    /// Grants a gift that was collected on the phone.
    void FetchGifts_OnCollected(int categoryIndex, int item);

    /// Sends a friend's number after a short wait. Any other text is ignored.
    void MyPhone_OnDial(const std::string& text);
    /// With the seven digits after the prefix; answer with `Instance_OnServerResponse`.
    Event<int> OnFriendRequest;
    /// Shows the dialog for an answer from 0 to 7, unless the player has stopped waiting.
    void Instance_OnServerResponse(int answer);
    void OnPleaseWaitCancellClick();

    /// The start-up checks are through: the moment for a banner.
    Event<> OnStarted;
    /// The first page has stood for two seconds: the moment for a daily gift to open by itself.
    Event<> OnCheckForNewDailyReward;

    MenuFirstPageScript& FirstPage;
    SelectCarPanel& SelectCarPanelScript;

private:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

    void MoveCamera(int state);
    void EnterFirstPage();
    void GiveUpdateReward();

    Parts parts_;
    UIPanel currentPanel_ = UIPanel::FirstPage;
};

/// The street, the hub's panels and the pages that they open.
MenuScene& BuildMenu(Node& root);

}  // namespace game
