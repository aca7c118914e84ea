#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

/// The menu's window of the three minigames, each with its high score. It begins hidden.
class UI_Window_SelectMinigame : public Component {
public:
    UI_Window_SelectMinigame(Animator& page, std::array<Label*, 3> highScores) : page_(page), highScores_(highScores) {}

    void Active();
    void Close();
    /// Starts the no-brake drive (0), parking (1) or top-down (2), and closes.
    void SelctMinigame(int number);

private:
    void Update() override;

    Animator& page_;
    std::array<Label*, 3> highScores_;
};

UI_Window_SelectMinigame& BuildSelectMinigame(Node& parent);

}  // namespace game
