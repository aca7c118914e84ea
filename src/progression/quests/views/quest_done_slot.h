#pragma once

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

/// One line of the quests-done panel: a paper slip with a quest, what it pays, and a box for the tick.
class QuestDoneSlot : public Component {
public:
    static constexpr float kHeight = 84;
    static constexpr float kBoxFromRight = 48;

    /// Builds the slip on its node.
    QuestDoneSlot();

    /// Shows the quest of that slot of the book, with no tick.
    void SetQuest(int questIndex, bool showNewStamp);
    void ShowImage();
    void HideImage();
    void ClearQuest();
    bool IsDone() const;

private:
    Image* icon_;
    Label* text_;
    Label* coins_;
    Label* points_;
    Node* wash_;
    Node* tick_;
    Node* newStamp_;
};

QuestDoneSlot& AddQuestDoneSlot(Node& parent, const engine::Place& place);

}  // namespace game
