#pragma once

#include <vector>

#include "progression/league/league_rewards.h"

namespace game {

/// The card of one bike that is won with stars. A tap claims it, or says that stars are missing.
class LeagueStarGiftButtonPrefab : public Component {
public:
    enum class State { Taken, Locked, Claimable };

    /// Builds the card on its node. `numberOfAward` is a position in `LeagueRewards::StarGifts`.
    explicit LeagueStarGiftButtonPrefab(int numberOfAward);

    void Set(int trophy);
    void OnClick();
    State CurrentState() const { return state_; }

private:
    void SetState(State state);

    LeagueRewards::StarRewardClass gift_;
    State state_ = State::Locked;
    Image* face_;
    Node* tick_;
    Node* lock_;
};

/// The room of the star gifts, inside the league page.
class LeagueRewardRoom : public Component {
public:
    /// Builds the room on its node, with the buttons "StarGift0" and so on.
    LeagueRewardRoom();

    void Active();
    void Close() { GetNode().SetActive(false); }

    int Trophy = 0;  ///< The player's stars.

private:
    std::vector<LeagueStarGiftButtonPrefab*> buttons_;
    Label* stars_;
};

}  // namespace game
