#pragma once

#include <string>

#include "foundation/data/menu_kinds.h"
#include "foundation/ui/theme.h"

namespace game {

/// One bubble of the chat, on a rectangle that spans the time line's width: the buyer's on the left, the player's on
/// the right.
class TelegramMessage : public Component {
public:
    using MessageType = game::MessageType;

    /// Stands it `y` above the bottom of its parent. `text` is in display form and wraps by itself; an empty `sticker`
    /// stands for the first one.
    void Init(float y, MessageType type, const std::string& text, const std::string& sticker);
    float Height() const { return height_; }

    static void OnStickerClick();

private:
    void AddSticker(const std::string& sticker);
    void AddWords(const std::string& text, bool fromPlayer);

    float height_ = 0;
};

}  // namespace game
