#pragma once

#include <optional>

#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"
#include "road/sections.h"

namespace game {

/// Shows the sign of the section that the bike is in, or a crossroad's traffic light, and colours the screen's border
/// to match. It hides by itself when the bike leaves the section.
class HUDSectionPreview : public Component {
public:
    struct View {
        Animator& BoardAnimator;  ///< The bool "Show".
        Image& Board;
        Label& Rule;
        Animator& MileAnimator;    ///< The traffic light's panel: the bool "Show".
        Animator& LightAniamator;  ///< The int "State": 1 green, 2 yellow, 3 red.
    };

    explicit HUDSectionPreview(const View& view) : view_(view) {}

    /// For the match's current section. It may be called in every step.
    void ShowTrafficBoard(TrafficBoardType type);
    /// Only says which section is previewed.
    void ShowTrafficLight(SectionRef section) { currentSection_ = std::move(section); }
    /// Of the border. A crossroad has none of its own, and gives white.
    static Color GetColor(TrafficBoardType type);

private:
    void Update() override;

    void ShowLight();
    void HideTrafficBoard();

    View view_;
    SectionRef currentSection_;
    std::optional<TrafficBoardType> shown_;
};

HUDSectionPreview& BuildSectionPreview(Node& canvas);

}  // namespace game
