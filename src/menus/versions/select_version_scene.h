#pragma once

#include "foundation/vocabulary.h"

namespace game {

class Brenzo_Menu;

/// The choice between the taxi game, its two other versions and the alternate menu, which this scene hosts.
class SelectVersionScene : public Component {
public:
    /// `page` follows "Show", and `camera` rests on the chooser while its int "State" is `kCameraState`.
    SelectVersionScene(Animator& page, Animator& camera, Node& quorrAdButtonObj, Brenzo_Menu& alternateMenu);

    /// After those of `Brenzo_Menu::Pages`.
    static constexpr int kCameraState = 3;

    void OnClickNormalVersion();
    void OnClickPoliceVersion();
    void OnClickNissanVersion();
    void OnClickAlternateMenu();

    /// The promotion feed is ready: shows the button of its store.
    void Instance_OnReady() { quorrAdButtonObj_.SetActive(true); }
    Event<> OnQuorrAdClick;

    Brenzo_Menu& AlternateMenu;

private:
    void LateUpdate() override;

    void Show();

    Animator& page_;
    Animator& camera_;
    Node& quorrAdButtonObj_;
};

/// The street, the chooser and the alternate menu.
SelectVersionScene& BuildSelectVersion(Node& root);

}  // namespace game
