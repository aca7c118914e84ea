// The active quests as the menu shows them.
#pragma once

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

struct Quest;

/// One slot of the quest book, with a button that finishes its quest for coins. It follows the book while shown.
class QuestSlut : public Component {
public:
    struct View {
        Image& Icon;
        Label& MyText;
        Label& MyGoText;
        Label& Reward;
        Slider& Bar;
        Button& MyButton;
        Animator& MyAnimator;  ///< "Finished" shows the done mark at once, and "Finish" stamps it.
    };

    QuestSlut(int index, const View& view) : index_(index), view_(view) {}

    /// Asks whether the player wants to pay.
    void Skip() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnAnswer(int slot, bool yes);
    void Refresh();

    int index_;
    View view_;
    float shownProgress_ = 0;
};

/// A slot that only shows: the description, what is left once the quest is under way, and a tick.
class QuestSlot : public Component {
public:
    /// Without `toGoText`, what is left becomes the description's second line.
    QuestSlot(Label& descText, Label* toGoText, Node* tikImage);

    void SetQuest(int questIndex);
    void Refresh();
    bool IsQuestDone() const;
    int GetQuestPoints() const;

private:
    const Quest& Shown() const;

    Label& descText_;
    Label* toGoText_;
    Node* tikImage_;
    float descTextNormalY_;
    int questIndex_ = 0;
};

inline constexpr Vec2 kQuestListSize{636, 456};

/// The player's nickname with its bar, and below it the three slots with their buttons "SkipQuest0" to "SkipQuest2".
/// Made for a navy panel and a place of `kQuestListSize`; it may be wider.
Node& AddQuestList(Node& parent, const engine::Place& place);
/// A line of about 560×76 on navy. Call `Refresh` when the quest may have moved on.
QuestSlot& AddQuestSlot(Node& parent, const engine::Place& place, int questIndex);

}  // namespace game
