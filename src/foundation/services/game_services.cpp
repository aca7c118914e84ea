/*
 * Starts the lasting managers in the order of their dependence, on one node named "Services".
 */
#include "foundation/services/game_services.h"

#include "foundation/content/content.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/data/settings_information.h"
#include "foundation/data/statistics_data.h"
#include "foundation/services/ad_service.h"
#include "foundation/storage/player_data.h"
#include "foundation/storage/unique.h"

namespace game {

void AddGameServices(Node& lasting) {
    PlayerData::SetUsername("User");
    // Comes before the node is built, so broken content throws while none of these managers has
    // been added.
    CheckContent();

    // Each may use those before it.
    lasting.Instantiate("Services", [](Node& node) {
        const NecessaryInfo& tuning = NecessaryInfo::Instance();
        node.Add<Unique>(IsBikeNumberInUse);
        node.Add<DataBase>();
        node.Add<PlayerInformation>();
        node.Add<SettingsInformation>();
        node.Add<StatisticsData>();
        // The inner `Add` runs first, so the manager receives an `AdTiming` that is already there.
        node.Add<InterestialAdManager>(node.Add<AdTiming>(tuning.VideosPerDay), tuning.TimingAd, tuning.TimeToShowAd);
        node.Add<MainManager>();
    });
}

}  // namespace game
