/*
 * Fills the lanes in order, so that a lane's number is its index in `MyLine`.
 */
#include "road/line_manager.h"

#include "art/city/street.h"

namespace game {

LineManager::LineManager() {
    for (int lane = 0; lane < art::kLaneCount; ++lane) MyLine.push_back({lane, art::LaneX(lane)});
}

int LineManager::RandomLine() const { return Random().Int(0, Count()); }

}  // namespace game
