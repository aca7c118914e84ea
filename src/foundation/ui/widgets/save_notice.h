#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// A banner over every scene, the loading page included, for as long as the game cannot be saved: what the player does
/// meanwhile is kept only in memory, and would be lost with the game. It goes once a save goes through again, and takes
/// no touches, so play goes on beneath it.
class SaveNotice : public Component {
public:
    /// `banner` follows the animator's bool "Show".
    explicit SaveNotice(Animator& banner) : banner_(banner) {}

private:
    void LateUpdate() override;

    Animator& banner_;
};

/// Adds a canvas of its own, above all other pages.
SaveNotice& BuildSaveNotice(Node& parent);

}  // namespace game
