#pragma once

#include <array>

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

class PartGauge;
class RepairPageUI;

/// The condition panel of a ride's start screen. It shows and repairs the bike of `MainManager::CurrentMacth`, whether
/// the player owns it or not.
class GamePlayRepairPage : public Component {
public:
    static constexpr Vec2 kSize{372, 432};

    struct Parts {
        Animator& Motion;  ///< Follows the bool "Show".
        Image& RepairManAvatar;
        Label& RepairManName;
        std::array<PartGauge*, 4> Gauges;  ///< In the order of `kWearParts`.
        Label& HealthBodyText;
        Button& BodyButton;
    };

    GamePlayRepairPage(const Parts& parts, RepairPageUI& repairPage);

    void Show(bool show);
    /// Shows the bike's values anew.
    void Enable();
    /// 0 to 3 open the repair page for that entry of `kWearParts`; 4, the body, leaves for the store.
    void Repair(int n);

    /// Parts may have been repaired, so the vehicle must work out its limits again.
    Event<> OnRepaired;

private:
    void Repaired();

    Parts parts_;
    RepairPageUI& repairPage_;
};

/// The panel, hidden, at a place of the size `kSize`; with it the scene's repair page.
GamePlayRepairPage& BuildGamePlayRepairPage(Node& canvas, const engine::Place& place);

}  // namespace game
