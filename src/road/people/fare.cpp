/*
 * Turns the distance ridden since a passenger asked to get off into a zone, and that zone and the
 * trip's length into coins.
 */
#include "road/people/fare.h"

#include "foundation/data/data_base.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"

namespace game {

ExitingMode ZoneAfter(float distanceSinceAsking) {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    if (distanceSinceAsking < info.GreenLenghTripEnd) return ExitingMode::Green;
    if (distanceSinceAsking < info.YellowLengthTripEnd) return ExitingMode::Yellow;
    return distanceSinceAsking < info.RedLengthTripEnd ? ExitingMode::Red : ExitingMode::OutOfLentgh;
}

int FareOf(float tripLength, ExitingMode zone) {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    const MainManager::MatchDetails& match = MainManager::Instance().CurrentMacth;
    // Indexed by `ExitingMode`, so the order must follow the enum; the last entry makes
    // `OutOfLentgh` pay nothing.
    const float shares[] = {info.GreenAreaRatio, info.YellowAreaRatio, info.RedAreaRatio, 0};

    const float whole =
        tripLength * info.EveryMeterPrice * match.Car.RatioCarForPassenger * DataBase::Instance().GetDecorationsRatio();
    // Rounded here and again after the map's ratio: 10.4 with a ratio of 1.5 gives 10, then 15,
    // not 16.
    const int forZone = engine::RoundToInt(shares[ToInt(zone)] * whole);
    return engine::RoundToInt(static_cast<float>(forZone) * match.CurrentMap.PassengerPriceRatio);
}

}  // namespace game
