#include "progression/quests/views/quests_done_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/user.h"
#include "foundation/text/texts.h"
#include "progression/nicknames/new_nickname_window.h"
#include "progression/nicknames/nickname_bar.h"
#include "progression/nicknames/nickname_settings.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/views/quest_done_slot.h"

namespace game {
namespace {

constexpr float kSecondsForQuest = 0.5f;
/// The points' animation and the ticking.
constexpr int kOperations = 2;

struct SpeedPerClickStructure {
    int clicks;
    float speed;
};
constexpr std::array<SpeedPerClickStructure, 2> kAnimationSpeeds{{{1, 2}, {3, 4}}};

}  // namespace

QuestsDonePanel::QuestsDonePanel(const View& view) : WindowBase(view.Window), view_(view) {
    view.NicknameWindow.OnClose.Subscribe(*this, [this] {
        view_.Bar.Refresh();
        SetRunning(true);
    });
}

void QuestsDonePanel::Activate(bool quest1Done, bool quest2Done, bool quest3Done) {
    now_ = {};
    for (int i = 0; i < kQuestSlots; ++i) {
        view_.Slots[i]->SetQuest(i, false);
        view_.ReplacementQuests[i]->SetQuest(i, false);
        if (QuestManager::Instance().Item(i).Finished()) {
            now_.addingDuration += kSecondsForQuest;
            // A quest that no new one could replace stays in its slot, and gives its points only once.
            now_.addingXp += QuestManager::Instance().RewardPointsDue(i);
        }
    }
    view_.NewQuestsText.SetText(Text("quests.done.lead"));
    view_.NicknameWindow.Deactivate();
    view_.NextButton.SetActive(false);
    view_.SkipButton.GetNode().SetActive(false);
    WindowBase::Activate();
    StartRoutine(StartTicking({quest1Done, quest2Done, quest3Done}));
}

Routine QuestsDonePanel::StartTicking(std::array<bool, kQuestSlots> done) {
    co_await Seconds(0.25f);
    view_.SkipButton.GetNode().SetActive(true);
    co_await Seconds(0.75f);
    for (int i = 0; i < kQuestSlots; ++i) view_.Ticking.SetBool("Q" + std::to_string(i + 1), done[i]);
}

void QuestsDonePanel::LineDone(int line) {
    if (view_.Slots.at(line)->IsDone()) return;
    if (!std::exchange(now_.xpAdded, true)) {
        now_.startAmount = User::Xp();
        now_.finishAmount = engine::SaturatingAdd(User::Xp(), now_.addingXp);
        now_.isAnimating = true;
    }
    // A quest that a game closed on this panel had paid already is ticked again, but not paid again.
    if (const int coins = QuestManager::Instance().TakeRewardCoins(line); coins != 0)
        MainManager::Instance().AddCoin(coins);
    view_.Slots[line]->ShowImage();
    view_.ReplacementQuests[line]->ShowImage();
}

void QuestsDonePanel::Update() {
    if (!now_.isAnimating) return;
    now_.time += Time().Delta();
    const bool isOver = now_.time >= now_.addingDuration;
    view_.Bar.ShowPoints(engine::Lerp(static_cast<float>(now_.startAmount), static_cast<float>(now_.finishAmount),
                                      isOver ? 1 : now_.time / now_.addingDuration));

    // At the top of the ladder a full bar stays full, so there only the end of the time gets past it.
    if (view_.Bar.IsFull() && (!isOver || NickNameSettings::Instance().HasNextRung())) {
        SetRunning(false);
        view_.NicknameWindow.Activate();
    } else if (isOver) {
        now_.isAnimating = false;
        FinishOperation();
    }
}

void QuestsDonePanel::SetRunning(bool running) {
    SetEnabled(running);
    view_.Ticking.SetEnabled(running);
}

void QuestsDonePanel::FinishOperation() {
    if (++now_.operationsDone == kOperations) BringNewQuests();
}

void QuestsDonePanel::BringNewQuests() {
    // In one step, and so in one commit: the points must not be lost once their quests are gone.
    User::SetXp(now_.finishAmount);
    QuestManager::Instance().MarkRewardPointsGiven();
    QuestManager::Instance().MakeNewQuests();

    for (int i = 0; i < kQuestSlots; ++i) {
        if (view_.Slots[i]->IsDone()) view_.Slots[i]->SetQuest(i, true);
    }
    view_.NewQuestsText.SetText(Text("quests.done.newQuests"));
    After(0.75f, [this] { view_.Replacement.SetTrigger("fall"); });
    After(1.75f, [this] { PrepareToEnd(); });
}

void QuestsDonePanel::PrepareToEnd() {
    now_.isEnded = true;
    view_.SkipButton.GetNode().SetActive(false);
    view_.NextButton.SetActive(true);
    Time().SetScale(1);
}

void QuestsDonePanel::SkipNextButton_Click() {
    if (now_.isEnded) {
        Time().SetScale(1);
        view_.NextButton.SetActive(false);
        view_.Exit.SetTrigger("Out");
        return;
    }
    ++now_.clicks;
    for (const auto& [clicks, speed] : kAnimationSpeeds) {
        if (clicks <= now_.clicks) Time().SetScale(speed);
    }
}

}  // namespace game
