/*
 * Shows active quests in two kinds of row, both of which read the quest book afresh and keep no
 * copy of the quest. QuestSlut polls for changed progress and offers a skip for coins: Skip notes
 * the slot and opens a question, and the answer returns through OnEndQuestQuestion. QuestSlot is
 * redrawn by Refresh, which SetQuest calls, and copes with layouts that lack a tick or a second
 * label.
 */
#include "progression/quests/views/quest_list.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/dialog/sub_dialog_system.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/views/quest_icon.h"

namespace game {

void QuestSlut::OnEnable() {
    SubDialogSystem::Instance().OnEndQuestQuestion.Subscribe(*this, &QuestSlut::OnAnswer);
    Refresh();
}

void QuestSlut::OnDisable() {
    // The dialog system may already be gone when the row is disabled, so it is looked up with Find
    // and checked.
    if (auto* dialog = SubDialogSystem::Find()) dialog->OnEndQuestQuestion.Unsubscribe(*this);
}

void QuestSlut::Update() {
    if (QuestManager::Instance().Item(index_).progress != shownProgress_) Refresh();
}

void QuestSlut::Refresh() {
    const Quest& quest = QuestManager::Instance().Item(index_);
    shownProgress_ = quest.progress;
    ShowQuestIcon(view_.Icon, quest);
    view_.MyText.SetText(quest.GetDescriptionText());
    view_.MyGoText.SetText(quest.GetToGoText());
    view_.Reward.SetText("+" + MathHelper::GetStringWithComma(quest.rewardCoins));
    view_.Bar.SetValue(quest.ProgressPercent());
    view_.MyButton.Interactable = !quest.Finished();
    if (quest.Finished()) view_.MyAnimator.SetTrigger("Finished");
}

void QuestSlut::Skip() const {
    MainManager::Instance().CurrentSkipQuest = index_;
    SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::BuyQuestSlutQuestion);
}

void QuestSlut::OnAnswer(int slot, bool yes) {
    QuestManager& book = QuestManager::Instance();
    // Every subscribed row gets the answer, and only the one it concerns goes on. The finished
    // check stands before the payment, so a quest completed while the question was open costs
    // nothing.
    if (slot != index_ || !yes || book.Item(slot).Finished()) return;
    if (!MainManager::Instance().TrySpend(NecessaryInfo::Instance().QuestSkipCoinValue)) {
        return SubDialogSystem::Instance().ShowSubDialog(SubDialogTypes::NotEnoughCoin);
    }
    // This bypasses AddProgress, so OnQuestDone is not raised for a skipped quest. The save
    // follows at once, because the coins are already spent.
    book.Item(slot).Finish();
    book.Save();
    view_.MyAnimator.SetTrigger("Finish");
    Refresh();
}

// The label's starting height is kept because Refresh moves the label to 0 while there is no
// remainder to show, and back again later.
QuestSlot::QuestSlot(Label& descText, Label* toGoText, Node* tikImage)
    : descText_(descText),
      toGoText_(toGoText),
      tikImage_(tikImage),
      descTextNormalY_(descText.GetNode().LocalPosition().y) {}

void QuestSlot::SetQuest(int questIndex) {
    questIndex_ = questIndex;
    Refresh();
}

void QuestSlot::Refresh() {
    const Quest& quest = Shown();
    const bool isUnderWay = quest.Progress() > 0 && !IsQuestDone();
    const std::string toGo = isUnderWay ? "(" + quest.GetToGoText() + ")" : "";
    if (tikImage_) tikImage_->SetActive(IsQuestDone());
    // Without a label of its own, the remainder goes on a second line under the description.
    if (!toGoText_) return descText_.SetText(quest.GetDescriptionText() + (isUnderWay ? "\n" + toGo : ""));

    descText_.SetText(quest.GetDescriptionText());
    toGoText_->SetText(toGo);
    Rect& rect = descText_.GetNode().Get<Rect>();
    rect.SetPosition({rect.Position().x, isUnderWay ? descTextNormalY_ : 0});
}

bool QuestSlot::IsQuestDone() const { return Shown().ProgressPercent() >= 1; }

int QuestSlot::GetQuestPoints() const { return Shown().xp; }

const Quest& QuestSlot::Shown() const { return QuestManager::Instance().Item(questIndex_); }

}  // namespace game
