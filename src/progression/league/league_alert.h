#pragma once

#include <deque>

#include "progression/league/league_rewards.h"

namespace game {

/// The toast that shows a league counter stepping from one number to the next. Steps that come while it is up wait
/// their turn.
class LeagueAlert : public Component {
public:
    enum class State { Off, FadeIn, ShowingNumber, FadeOut };
    struct data {
        LeagueRewards::LeagueMatch match;
        int startNumber;
        int endNumber;
    };

    /// `animator` follows the bool "Show" and the trigger "ShowNumber", and reports to the three calls below.
    LeagueAlert(Animator& animator, Label& numberText, Label& titleText);

    void Show(data step);
    State CurrentState() const { return state_; }

    void OnFadeIn();
    void OnChangeNumber();
    void OnFadeOut();

    float WaitTime = 1;  ///< Seconds for which a new number stands.

private:
    void OnDisable() override;

    void Activate();
    void ShowNext();

    Animator& animator_;
    Label& numberText_;
    Label& titleText_;
    State state_ = State::Off;
    std::deque<data> queue_;
};

/// Unseen until `Show`. It stands at the left edge of `parent`, which should cover the screen.
LeagueAlert& BuildLeagueAlert(Node& parent);

}  // namespace game
