/*
 * Opens the workshop scene with a chosen number of coins and a video provider under the test's
 * control, so that a test can set whether a video is to be had and how it ends. Open must run
 * first, since Videos is null until then.
 */
#pragma once

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/statistics_data.h"
#include "foundation/services/ad_service.h"

namespace test {

/// A provider whose videos end at once, as the test wishes.
class InstantVideos : public game::InterestialAdSystemBase {
public:
    InstantVideos() : InterestialAdSystemBase("instant") {}

    bool IsAdAvailable() const override { return Available; }
    void ShowAd(game::AdDone done, bool) override { done(Result, systemName); }

    bool Available = true;
    game::AdShowResult Result = game::AdShowResult::Showed;
};

/// The scene "Workshop", with instant videos in the place of the house card.
class WorkshopTest : public GameTest {
protected:
    void Open(int coins, const std::string& before = {}) {
        // Stored before Start, so that the scene finds the coins among its saved values when it
        // opens.
        Store.Values["HLXK-Coin"] = coins;
        Start("Workshop", 1, before);
        Run("wait 1.1");
        // Hangs under the lasting root, which a single scene load spares, so the provider outlives
        // a change of scene.
        Videos = &Root().AddChild("Videos").Add<InstantVideos>();
        game::InterestialAdManager::Instance().AddSystem(*Videos);
        game::InterestialAdManager::Instance().SetDisabledSystems(1);
    }

    static game::Node& Root() { return engine::SceneTree().Lasting(); }
    static game::MainManager& Main() { return game::MainManager::Instance(); }
    static game::NecessaryInfo& Tuning() { return game::NecessaryInfo::Instance(); }
    static float VideosWatched() {
        return game::StatisticsData::Instance().GetValue(game::StatisticsData::SDType::WatchAdVideo);
    }

    InstantVideos* Videos = nullptr;
};

}  // namespace test
