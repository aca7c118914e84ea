#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Checks all content, sets the user name and adds the managers that last for the whole run: `Unique`, `DataBase`,
/// `PlayerInformation`, `SettingsInformation`, `StatisticsData`, `AdTiming`, `InterestialAdManager` and `MainManager`.
/// Each can be used as soon as this returns. Throws `FatalError` for a broken content file.
void AddGameServices(Node& lasting);

}  // namespace game
