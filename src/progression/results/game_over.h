#pragma once

#include <functional>

#include "foundation/vocabulary.h"
#include "progression/results/offer_maker.h"

namespace game {

class ResultsView;

/// The ride as it stands.
struct RideFigures {
    bool IsOver = false;  ///< The match is in the state GameOver.
    int MatchCoin = 0;
    float TotalDistance = 0;
    double StartGameTime = 0;  ///< On the clock of `Time().Now()`.

    // In the police version
    float CurrentScore = 0;
    float EachCarCoin = 0;
};

/// The last page of a ride, in the mode that `MainManager`'s flags name. Showing its node opens it: it pays what the
/// minigame or the police ride has earned, records statistics and high scores, and offers an item of the store.
class GameOver : public Component {
public:
    GameOver(ResultsView& view, std::function<RideFigures()> ride);

    /// Adds to the lifetime statistics what the ride has gained since the last call. Works while the page is hidden.
    void SaveStatistics();

    void OnStoreClick();
    void OnRestartClick();
    void OnMainMenuClick();
    void OnPurchaseOfferClick();
    void FreeCoin() const { OnFreeCoin.Raise(); }

    OfferMaker::OfferClass MyOffer;

    /// Whether the coin store has free coins to give; decides on the button "FreeCoin".
    std::function<bool()> IsAvailbleFreeCoin = [] { return false; };
    /// Asks for the coin store's free tab.
    Event<> OnFreeCoin;

private:
    void OnEnable() override;

    void ShowTaxiRide(const RideFigures& ride);
    void ShowNoBrakeRide(const RideFigures& ride);
    void ShowPoliceRide(const RideFigures& ride);
    void ShowDeliveryRide(const RideFigures& ride);
    void RecordHighScore(MinigameType game, float score);

    ResultsView& view_;
    std::function<RideFigures()> ride_;
    float savedDistance_ = 0;
    double savedUntil_ = 0;
};

/// Hidden at first; `GetNode()` is the page, which covers `parent`. `ride` is asked whenever figures are needed.
/// Its buttons are "ResultsRestart", "ResultsMenu", "ResultsStore", "ResultsOffer" and "FreeCoin".
GameOver& BuildGameOver(Node& parent, std::function<RideFigures()> ride);

}  // namespace game
