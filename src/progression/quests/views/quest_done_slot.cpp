/*
 * Builds one line of the panel in the constructor and fills it from a slot of the quest book in
 * SetQuest. The nodes are made once and reused, so later calls change only texts, the icon and
 * which marks are active. Whether the line is done is kept in the tick alone: ShowImage turns it
 * on together with the wash, and IsDone reads it back.
 */
#include "progression/quests/views/quest_done_slot.h"

#include "foundation/text/math_helper.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/views/quest_icon.h"

namespace game {

using namespace theme;

QuestDoneSlot::QuestDoneSlot() {
    Node& slip = GetNode();
    AddImage(slip, "Lip", Fill(0, 5, 0, -5), {.Tint = Rgb(0xC9AE7C), .Radius = 18});
    AddImage(slip, "Face", Fill(), {.Tint = kCream, .BottomTint = Rgb(0xF7E6C2), .Radius = 18});
    wash_ = &AddImage(slip, "Wash", Fill(),
                      {.Tint = Rgb(0xE4F9CF), .BottomTint = Rgb(0xBFEBA6), .Radius = 18, .Edge = 3, .EdgeColor = kLime})
                 .GetNode();

    // Box and tick share this anchor and offset. The tick is 80 wide against the box's 62, so it
    // is larger than the box.
    const Place boxPlace = At(anchor::kRight, {-kBoxFromRight, 0}, {62, 62});
    icon_ = &AddImage(AddWell(slip, "Box", boxPlace, 31), "Icon", Fill(), {});
    tick_ = &AddPicture(slip, "Tick", At(anchor::kRight, {-kBoxFromRight, 0}, {80, 80}), "progression/seal").GetNode();
    // The left inset clears the marks added below: the stamp starts at 270 and is 76 wide, so it
    // ends at 346, 8 short of the text.
    text_ = &AddText(slip, "Text", Fill(354, 4, 96, 4), {}, Right(Inked(Sized(kParagraph, 26), kNavy)));
    coins_ = &AddPrice(slip, "Coins", Inside(anchor::kLeft, {16, 0}, {146, 46}));
    points_ = &AddIconText(slip, "Points", Inside(anchor::kLeft, {168, 0}, {96, 44}), {}, kStarPicture,
                           Inked(Sized(kBody, 26), kNavy));
    newStamp_ = &AddBadge(slip, "New", Inside(anchor::kLeft, {270, 0}, {76, 36}), Text("quests.new")).GetNode();
    newStamp_->SetLocalEuler({0, 0, 10});
    engine::AddPulse(*newStamp_);
    // Has to come last, as it uses the tick, the wash and the text made above.
    ClearQuest();
}

void QuestDoneSlot::SetQuest(int questIndex, bool showNewStamp) {
    const Quest& quest = QuestManager::Instance().Item(questIndex);
    ShowQuestIcon(*icon_, quest);
    text_->SetText(quest.GetDescriptionText());
    coins_->SetText(MathHelper::GetStringWithComma(quest.rewardCoins));
    points_->SetText(std::to_string(quest.xp));
    newStamp_->SetActive(showNewStamp);
    // A reused line may still show the tick of the quest before.
    HideImage();
}

void QuestDoneSlot::ShowImage() {
    for (Node* mark : {tick_, wash_}) mark->SetActive(true);
}

void QuestDoneSlot::HideImage() {
    for (Node* mark : {tick_, wash_}) mark->SetActive(false);
}

void QuestDoneSlot::ClearQuest() {
    HideImage();
    text_->SetText({});
}

bool QuestDoneSlot::IsDone() const { return tick_->IsActive(); }

QuestDoneSlot& AddQuestDoneSlot(Node& parent, const Place& place) {
    return AddRect(parent, "Line", place).Add<QuestDoneSlot>();
}

}  // namespace game
