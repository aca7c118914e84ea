#pragma once

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

/// The player's level on a medal, the nickname, and the way to the next as a bar. It reads the profile when shown.
class NicknameBar : public Component {
public:
    NicknameBar(Label& level, Label& title, Slider& bar, Label& points);

    /// Shows the stored level and points.
    void Refresh();
    /// Moves the bar within the level that is shown.
    void ShowPoints(float xp);
    bool IsFull() const;

private:
    void OnEnable() override { Refresh(); }

    Label& level_;
    Label& title_;
    Slider& bar_;
    Label& points_;
};

/// For a place 84 high and at least 520 wide.
NicknameBar& AddNicknameBar(Node& parent, const engine::Place& place);

}  // namespace game
