#pragma once

#include "foundation/ui/theme.h"

namespace game {

/// The chat with the present buyer, scrolling in its node's rectangle, the newest message at the bottom.
class TelegramTimeLine : public Component {
public:
    TelegramTimeLine();

    /// Draws the stored chat. What is new since the last time pops in.
    void Refresh();

private:
    void OnEnable() override;

    Rect& content_;
    engine::ScrollView& scroll_;
    int drawnMessages_ = 0;
};

}  // namespace game
