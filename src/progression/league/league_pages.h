// The small pages around a league's end. Each is hidden until its `Active`, and covers the parent it was built in.
// No ranking service stands behind them, so their tables stay empty.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

/// A page that tells its opener when it has closed.
class LeaguePage : public Component {
public:
    void Active(std::function<void()> onEnd);
    /// Hides the page, then calls `onEnd`.
    void Close();

private:
    std::function<void()> onEnd_;
};

/// The winner's prize. Its button is "LeagueReward".
class LeagueRewardPageUi : public LeaguePage {
public:
    /// Closes, and pays the first place's coins as earnings.
    void GetReward();
};

/// After a ride: the league has ended. Its buttons are "LeagueResult" and "LeagueLater".
class GameOverEndOfLeague : public LeaguePage {
public:
    /// Leaves for the menu.
    void ShowResult() const;
};

/// After a ride: the ranking. Its button is "LeagueTableClose".
class GameOverLeagueTableUi : public LeaguePage {};

/// The final ranking with the player's own place. Its button is "LeagueEndOk".
class LeagueEndPageUI : public LeaguePage {
public:
    explicit LeagueEndPageUI(Label& rankText) : rankText_(rankText) {}

    void Active(int myRank, std::function<void(int rank)> onEnd);
    void OnClickOk() { Close(); }

private:
    Label& rankText_;
};

LeagueRewardPageUi& BuildLeagueRewardPage(Node& parent);
GameOverEndOfLeague& BuildGameOverEndOfLeague(Node& parent);
GameOverLeagueTableUi& BuildGameOverLeagueTable(Node& parent);
LeagueEndPageUI& BuildLeagueEndPage(Node& parent);

/// The headings of a ranking, over a notice (in display form) in the place of its rows.
Node& AddLeagueTable(Node& parent, const engine::Place& place, std::string notice);

/// Whether a digit stands just before or just after position `i`.
bool hasDigitAround(std::u32string_view text, std::size_t i);

}  // namespace game
