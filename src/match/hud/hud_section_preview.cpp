/*
 * Switches between two panels, a rule board and a traffic light, and keeps the border's colour in
 * step with them. ShowTrafficBoard records the section and the type. Update then compares the
 * match's section with the recorded one and hides everything once they differ, and at a crossroad
 * it reads the light anew.
 */
#include "match/hud/hud_section_preview.h"

#include "art/props/markers.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "match/core_manager.h"
#include "match/hud/notices.h"
#include "road/tiles/crossroad_chunk.h"

namespace game {

void HUDSectionPreview::ShowTrafficBoard(TrafficBoardType type) {
    currentSection_ = CoreManager::Instance().CurrentSectionRef();
    // The exchange stores the new type and yields the old one, so a repeated call ends here with
    // only the section refreshed.
    if (std::exchange(shown_, type) == type) return;

    const bool crossroad = type == TrafficBoardType::CrossRoad;
    view_.MileAnimator.SetBool("Show", crossroad);
    view_.BoardAnimator.SetBool("Show", !crossroad);
    if (crossroad) return ShowLight();
    view_.Board.SetPicture(art::RuleSignPicture(type));
    view_.Rule.SetText(Text("hud.rule." + SnakeNameOf(type)));
    BorderColorSystem::Instance().Show(GetColor(type));
}

Color HUDSectionPreview::GetColor(TrafficBoardType type) {
    switch (type) {
        case TrafficBoardType::NoHorn: return Rgb(0xB266FF);
        case TrafficBoardType::OverSpeed: return Rgb(0xFF7A1A);
        case TrafficBoardType::NoPark: return Rgb(0x2F86FF);
        case TrafficBoardType::CrossRoad: break;
    }
    return engine::kWhite;
}

void HUDSectionPreview::Update() {
    if (!shown_) return;
    if (CoreManager::Instance().CurrentSectionRef() != currentSection_) {
        HideTrafficBoard();
    } else if (shown_ == TrafficBoardType::CrossRoad) {
        ShowLight();
    }
}

void HUDSectionPreview::ShowLight() {
    // With no section, or a chunk of another kind, the lamps and the border stay as they were.
    const auto* tile = currentSection_ ? dynamic_cast<const CrossroadChunk*>(currentSection_->MyChunk) : nullptr;
    if (!tile) return;
    const TrafficLightState light = tile->MyCurrentTrafficLightState();
    view_.LightAniamator.SetInteger("State", static_cast<int>(light) + 1);
    BorderColorSystem::Instance().Show(light);
}

void HUDSectionPreview::HideTrafficBoard() {
    // Forgetting the type lets the same sign come up again in the next section.
    shown_.reset();
    currentSection_.reset();
    view_.MileAnimator.SetBool("Show", false);
    view_.BoardAnimator.SetBool("Show", false);
    BorderColorSystem::Instance().Hide();
}

}  // namespace game
