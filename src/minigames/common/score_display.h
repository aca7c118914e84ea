#pragma once

#include <string>

#include "foundation/data/menu_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

/// What parking and top-down show alike: a running figure with a way out during play, and the result afterwards.
/// It also keeps the game's coins until they are paid, so that they are paid once.
class ScoreDisplay : public Component {
public:
    /// Builds itself into its node, a rectangle. `icon` stands beside the running figure.
    ScoreDisplay(MinigameType type, const std::string& icon);

    /// The figure on the board, and what the game is worth so far.
    void Refresh(int figure, int score, float coinsPerPoint);
    /// Offers the score as a high score, and brings the result up once the crash has been seen.
    void ShowResult();
    /// Adds the coins to the balance, unless this game's were paid already.
    void Pay();
    /// Back to the board, for a new game.
    void Restart();

    Event<> OnAgain;
    Event<> OnMenu;  ///< Also by the back key.

private:
    void Update() override;

    MinigameType type_;
    Node& board_;
    Label* figure_;
    Animator* result_;
    Label* scoreText_;
    Label* coinText_;
    Label* highScoreText_;
    Node* highScoreMark_;
    int score_ = 0;
    int coins_ = 0;
    bool paid_ = false;
};

}  // namespace game
