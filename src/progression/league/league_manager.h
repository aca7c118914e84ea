#pragma once

#include <array>
#include <string>

#include "foundation/ui/theme.h"

namespace game {

class LeagueRewardRoom;

/// The menu's league page: the prizes, this league's and the last one's ranking, and the room of the star gifts.
/// Showing its node opens it.
class LeagueManager : public Component {
public:
    enum class TabState { Awards, CurrentLeague, PastLeague, UpdateAvailbe };

    struct View {
        theme::TabBar& Tabs;
        std::array<Node*, 3> TabBodies;
        LeagueRewardRoom& RewardRoom;
        Node& RegisterParts;
        Node& NotAvailableParts;
        Label& NotAvailableText;
        Label& FirstPrizeText;
        Label& PrizeText;
        Label& EntryText;

        Node& RegisterPage;
        Label& RegisterEntryText;
        Label& RegisterAwardText;
        Label& RegisterMatchText;
    };

    explicit LeagueManager(const View& view) : view_(view) {}

    /// Does nothing for the tab that is shown.
    void SetTabs(TabState tab);
    void RefreshLayout();
    void ActiveRegisterPage();
    void RegisterToLeague();
    void OnStartGameClick();
    void OnRewardRoomClick();
    /// Opens the game's page in its app store.
    static void OnUpdateClick();
    /// "hh:mm:ss"; all zeros for a time that is up.
    static std::string GetTimeWithFormat(int seconds);

    LeagueRewardRoom& MyRewardRoom() const { return view_.RewardRoom; }

    /// Asks the menu for its choice of bike.
    Event<> OnStartGame;

private:
    void OnEnable() override;
    void ShowTab(TabState tab);

    View view_;
    TabState currentTab_ = TabState::Awards;
};

/// Hidden at first; it covers `parent`.
LeagueManager& BuildLeagueManager(Node& parent);

}  // namespace game
