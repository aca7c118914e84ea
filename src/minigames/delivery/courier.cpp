/*
 * Lends a copy of the courier's bike under a random name with a fixed stem, so that one sweep over
 * the stem clears stored keys without knowing the name.
 */
#include "minigames/delivery/courier.h"

#include "foundation/data/data_base.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr const char* kStem = "NissanMode";

}  // namespace

CarItem NewCourierBike() {
    CarItem bike = *DataBase::Instance().GetCar(kCourierBike);
    bike.Name = kStem;
    for (int i = 0; i < 2; ++i) bike.Name += std::to_string(Random().Int(-9'999'999, 9'999'999));
    return bike;
}

void ForgetCourierBikes() { PlayerData::DeleteKeysStartingWith(kStem); }

}  // namespace game
