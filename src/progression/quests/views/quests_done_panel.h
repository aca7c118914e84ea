#pragma once

#include <array>

#include "foundation/ui/widgets/window_base.h"
#include "progression/quests/quest_catalogue.h"

namespace game {

class NewNicknameWindow;
class NicknameBar;
class QuestDoneSlot;

/// The page after a ride that finished a quest. It ticks and pays the finished quests, fills the nickname bar, brings
/// in new quests and waits for Next; `OnClose` follows. Until then a tap anywhere ("QuestsSkip") hurries it along.
class QuestsDonePanel : public WindowBase {
public:
    struct View {
        Node& Window;
        /// Follows the bools "Q1" to "Q3"; calls `LineDone` for each that is set, then `HandIsDone`.
        Animator& Ticking;
        Animator& Replacement;  ///< The trigger "fall" drops the finished lines.
        Animator& Exit;         ///< The trigger "Out" ends in `CloseButton_Click`.
        std::array<QuestDoneSlot*, kQuestSlots> Slots;
        /// Copies that cover the slots, so that the new quests can be put in unseen.
        std::array<QuestDoneSlot*, kQuestSlots> ReplacementQuests;
        NicknameBar& Bar;
        Label& NewQuestsText;
        Button& SkipButton;
        Node& NextButton;
        NewNicknameWindow& NicknameWindow;
    };

    explicit QuestsDonePanel(const View& view);

    /// At least one of the three must be done.
    void Activate(bool quest1Done, bool quest2Done, bool quest3Done);
    void SkipNextButton_Click();

    // The ticking's animation events.
    void LineDone(int line);
    void HandIsDone() { FinishOperation(); }

private:
    void Update() override;

    Routine StartTicking(std::array<bool, kQuestSlots> done);
    void SetRunning(bool running);
    void FinishOperation();
    void BringNewQuests();
    void PrepareToEnd();

    /// What starts afresh with each opening.
    struct Showing {
        float time = 0;
        float addingDuration = 0;
        int addingXp = 0;
        int startAmount = 0;
        int finishAmount = 0;
        int clicks = 0;
        int operationsDone = 0;
        bool xpAdded = false;
        bool isAnimating = false;
        bool isEnded = false;
    };

    View view_;
    Showing now_;
};

/// Closed at first; it covers `parent`. Its last button is "QuestsNext", and the nickname window's "NicknameOk".
QuestsDonePanel& BuildQuestsDonePanel(Node& parent);

}  // namespace game
