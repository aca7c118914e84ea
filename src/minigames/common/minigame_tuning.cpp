/*
 * Turns the minigames' content into typed figures for parking and top-down, with a lower bound
 * given for each plain number.
 */
#include "minigames/common/minigame_tuning.h"

#include "foundation/content/content.h"

namespace game {

const MinigameTuning& MinigameTuning::Instance() { return Content<MinigameTuning, "minigames.json">(); }

MinigameTuning MinigameTuning::Read(const Json& json) {
    const Json parking = json["ParkDobl"], topDown = json["LayiBazi"];
    // Designated initialisers must follow the order of the fields in the struct, so a new field
    // takes the same place in both.
    return {{.Ratio = parking["Ratio"].AtLeast(0.0f), .EveryWinCoin = parking["EveryWinCoin"].AtLeast(0.0f)},
            {.Speed = topDown["Speed"].AtLeast(4.0f),
             .speedCurve = topDown["speedCurve"].As<engine::Curve>(),
             .MoveRatio = topDown["MoveRatio"].AtLeast(1.0f),
             .FirstMake = topDown["FirstMake"].AtLeast(10.0f),
             .Ration = topDown["Ration"].AtLeast(0.0f),
             .everySecondCoinReward = topDown["everySecondCoinReward"].AtLeast(0.0f)}};
}

}  // namespace game
