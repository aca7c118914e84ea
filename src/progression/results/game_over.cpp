/*
 * Fills the results page when it opens and takes the player on to the next scene. `OnEnable`
 * fetches the ride's figures and picks one of four presentations; the no-brake and police rides
 * also pay a bonus and enter a high score there. The figures come through a callback, so they are
 * read anew at each opening. The buttons that change the scene go through one helper, which
 * restores the time scale.
 */
#include "progression/results/game_over.h"

#include "foundation/content/content.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/statistics_data.h"
#include "foundation/data/store_offer.h"
#include "foundation/scenes/scene_loader.h"
#include "progression/minigames_data.h"
#include "progression/results/results_view.h"

namespace game {
namespace {

using ScoreKind = ResultsView::ScoreKind;

struct ResultsTuning {
    std::vector<StoreTabs> OfferTabs;  ///< In the order that the offers go through them.
    float EveryMeterCoin;              ///< What the no-brake drive pays for a unit of distance.
    int GoodRideCoins;                 ///< From here on the rider is pleased with his takings.

    static ResultsTuning Read(const Json& json) {
        return {.OfferTabs = json["OfferTabs"].NonEmpty(),
                .EveryMeterCoin = json["EveryMeterCoin"].AtLeast(0.0f),
                .GoodRideCoins = json["GoodRideCoins"].AtLeast(1)};
    }
};

const ResultsTuning& Tuning() { return Content<ResultsTuning, "results.json">(); }

/// Pays a minigame's bonus, of which the quests do not hear, and gives the ride's coins with it.
int PayBonus(const RideFigures& ride, float bonus) {
    // The rounded number is both paid and shown, so the two agree. A bonus of 12.6 with a
    // `MatchCoin` of 40 adds 13 coins here and returns 53; the 40 are only part of the figure
    // shown.
    const int coins = engine::RoundToInt(bonus);
    MainManager::Instance().AddCoin(coins);
    return engine::SaturatingAdd(ride.MatchCoin, coins);
}

void Leave(Scenes scene) {
    // Reset before loading, so that a slowed or stopped clock does not follow into the next scene.
    Time().SetScale(1);
    SceneLoader::Instance().Load(scene);
}

}  // namespace

GameOver::GameOver(ResultsView& view, std::function<RideFigures()> ride) : view_(view), ride_(std::move(ride)) {
    view.Restart.OnClick.Subscribe(*this, &GameOver::OnRestartClick);
    view.Store.OnClick.Subscribe(*this, &GameOver::OnStoreClick);
    view.Menu.OnClick.Subscribe(*this, &GameOver::OnMainMenuClick);
    view.FreeCoin.OnClick.Subscribe(*this, &GameOver::FreeCoin);
    view.Offer->OnClick.Subscribe(*this, &GameOver::OnPurchaseOfferClick);
}

void GameOver::OnEnable() {
    const RideFigures ride = ride_();
    // While the ride is not over, only its new distance and time are booked; no figures are shown
    // and no bonus is paid.
    if (!ride.IsOver) return SaveStatistics();

    MainManager& game = MainManager::Instance();
    // Delivery and police rides return early, so no time is measured, no offer made and no
    // statistics booked for them here.
    if (game.IsNissanGame) return ShowDeliveryRide(ride);
    if (game.IsPoliceGame) return ShowPoliceRide(ride);

    game.MeasureTime();
    // Has to be set before `ShowTaxiRide`, which shows it; `OnPurchaseOfferClick` later passes the
    // same offer to the store.
    MyOffer = OfferMaker(Tuning().OfferTabs).MakeOffer();
    SaveStatistics();
    if (game.MiniGameNoneBrake) {
        ShowNoBrakeRide(ride);
    } else {
        ShowTaxiRide(ride);
    }
    view_.ShowFreeCoin(IsAvailbleFreeCoin());
}

void GameOver::ShowTaxiRide(const RideFigures& ride) {
    // With `GoodRideCoins` at 100, a ride of 100 coins is good, 99 is fair and 0 is empty.
    const char* remarks = ride.MatchCoin >= Tuning().GoodRideCoins ? "results.remarks.good"
                          : ride.MatchCoin > 0                     ? "results.remarks.fair"
                                                                   : "results.remarks.empty";
    view_.ShowFigures(ride.MatchCoin, ride.TotalDistance, ScoreKind::Distance, remarks);
    view_.ShowOffer(MyOffer);
}

void GameOver::ShowNoBrakeRide(const RideFigures& ride) {
    const int coins = PayBonus(ride, ride.TotalDistance * Tuning().EveryMeterCoin);
    view_.ShowFigures(coins, ride.TotalDistance, ScoreKind::Distance, "results.remarks.noBrake");
    RecordHighScore(MinigameType::NoneBrake, ride.TotalDistance);
}

void GameOver::ShowPoliceRide(const RideFigures& ride) {
    const int coins = PayBonus(ride, ride.CurrentScore * ride.EachCarCoin);
    view_.ShowFigures(coins, ride.CurrentScore, ScoreKind::Arrests, "results.remarks.police");
    RecordHighScore(MinigameType::PoliceGame, ride.CurrentScore);
}

void GameOver::ShowDeliveryRide(const RideFigures& ride) {
    view_.ShowFigures(ride.MatchCoin, ride.TotalDistance, ScoreKind::Distance, "results.remarks.delivery");
}

void GameOver::RecordHighScore(MinigameType game, float score) {
    const MinigamesData::MinigameData record = MinigamesData::GetData(game);
    const bool isNew = record.SaveNewHighScore(score);
    view_.ShowHighScore(record.HighScore(), isNew);
}

void GameOver::SaveStatistics() {
    const RideFigures ride = ride_();
    const double now = Time().Now();
    StatisticsData& statistics = StatisticsData::Instance();
    // Adds only what is new since the last save, as one ride may be saved more than once. After a
    // save at a distance of 500, one at 800 adds 300. Time counts from the last save or the start
    // of the ride, whichever is later: with a start at 10 s, saves at 40 s and 65 s add 30 s and
    // 25 s. Both marks below must move with each save, or a stretch would count twice.
    statistics.AddSdValue(StatisticsData::SDType::TotalDistance, ride.TotalDistance - savedDistance_);
    statistics.AddSdValue(StatisticsData::SDType::TotalPlayTime,
                          static_cast<float>(now - std::max(savedUntil_, ride.StartGameTime)));
    savedDistance_ = ride.TotalDistance;
    savedUntil_ = now;
}

void GameOver::OnStoreClick() { Leave(Scenes::Store); }

void GameOver::OnRestartClick() { Leave(Scenes::Map); }

void GameOver::OnMainMenuClick() {
    const MainManager& game = MainManager::Instance();
    Leave(game.IsPoliceGame   ? Scenes::Menu_PoliceVersion
          : game.IsNissanGame ? Scenes::Menu_NissanVersion
                              : Scenes::Menu);
}

void GameOver::OnPurchaseOfferClick() {
    StoreOffer::SetStaticOffer(MyOffer.Tab, MyOffer.IdClass, MyOffer.OfferValue);
    Leave(Scenes::Store);
}

}  // namespace game
