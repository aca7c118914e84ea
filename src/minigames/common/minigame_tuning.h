#pragma once

#include "engine/animation/curve.h"

namespace game {

class Json;

/// content/minigames.json
struct MinigameTuning {
    struct Parking {
        float Ratio;         ///< Points for each clean parking.
        float EveryWinCoin;  ///< Coins for each point.
    };
    struct TopDown {
        float Speed;
        engine::Curve speedCurve;     ///< Extra speed over the seconds played.
        float MoveRatio;              ///< The share of the way to its target that the bike moves sideways in a second.
        float FirstMake;              ///< The usual distance between two cars.
        float Ration;                 ///< Points for each second.
        float everySecondCoinReward;  ///< Coins for each point.
    };

    static const MinigameTuning& Instance();
    static MinigameTuning Read(const Json& json);

    Parking ParkDobl;
    TopDown LayiBazi;
};

}  // namespace game
