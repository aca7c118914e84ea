/*
 * Shows a quest about a passenger as a round portrait that fills its disc, and other quests as a
 * teal icon with a margin.
 */
#include "progression/quests/views/quest_icon.h"

#include "art/pictures.h"
#include "foundation/data/road_kinds.h"
#include "foundation/ui/theme.h"
#include "progression/quests/quest_settings.h"

namespace game {

void ShowQuestIcon(Image& icon, const Quest& quest) {
    const QuestSettings& settings = QuestSettings::Instance();
    // With a parent 62 high, a portrait gets a corner radius of 31, and an icon an inset of about
    // 11.
    const float side = icon.GetNode().Parent()->Get<Rect>().ActualSize().y;
    const bool isPortrait = settings.translator.IsAboutAPassenger(quest.type);
    icon.Style = {.Tint = isPortrait ? engine::kWhite : theme::kTeal, .Radius = isPortrait ? side / 2 : 0};
    icon.SetPicture(isPortrait ? art::PassengerPortrait(static_cast<PassengerType>(quest.param.at(1)))
                               : settings.Of(quest.type).icon);
    icon.GetNode().Get<Rect>().SetPlace(Fill(isPortrait ? 0 : side * 0.18f));
}

}  // namespace game
