#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

namespace theme {
class PushButton;
}

/// The options of the menus: graphics, the three volumes and the ride's camera. It opens at the stored values.
class MenuOptionScript : public Component {
public:
    struct Parts {
        Animator& MyAnimator;  ///< Follows "Show".
        Node& CreditsOption;
        std::array<theme::PushButton*, 3> GraphicButtons;  ///< By level.
        std::array<theme::PushButton*, 2> CameraButtons;   ///< By `CameraMode`.
        Label& CameraModeButtonText;
        Slider& SfxVolume;
        Slider& MusicVolume;
        Slider& DialogVolume;
    };

    /// In decibels. The sliders span what can be told apart, and their low end is silence.
    static constexpr float kQuietest = -36, kLoudest = 0;

    explicit MenuOptionScript(const Parts& parts);

    void Show();
    void Hide();
    /// Takes effect after 0.3 s, once the button has come up.
    void SetGraphic(int level);
    /// 0 is the view from behind, and any other number the one from the side.
    void OnCameraModeButtonClick(int number);
    void OnCreditsClick();

private:
    void OnEnable() override;

    void ShowChoices();

    Parts parts_;
};

/// Hidden, with the credits beside it.
MenuOptionScript& BuildOptionPage(Node& parent);

}  // namespace game
