#pragma once

#include <vector>

#include "foundation/data/road_kinds.h"

namespace game {

class Json;

/// `content/street.json`: how the things on the road behave. Lengths are in units and times in seconds.
struct StreetTuning {
    struct PasserRules {
        float WalkTime;  ///< For one lane, at a `GeneralSpeed` of 1.
        float GeneralSpeed;
        float DistanceToCenter;  ///< It stops this far left of a lane's middle.
        float ScareDistance;     ///< How near a bike may come.
    };
    struct PoliceRules {
        float DetectingPlayerDistance;  ///< An offence is seen from this far before the car.
        float DistancePlayerGereftan;   ///< The gap at which a chase becomes an arrest.
        int PlayerLineCatch;            ///< The lane that it chases in.
        float TimeToNaresidanRemove;    ///< It gives up after this long,
        float GiveUpDistance;           ///< or this far behind the road's reference point.
    };
    struct AmbulanceRules {
        float PlusSpeed;       ///< Over the bike's.
        float DistanceDetect;  ///< This near to the bike it keeps its lane.
    };
    /// One thing of a tunnel's layout.
    struct MetroItem {
        ObstacleType Type;
        int Lane;
        int Row;
    };
    struct MetroRules {
        float TimeToExit;  ///< Tiles that are laid after this have an exit.
        int PreCount;      ///< Tiles laid beyond the first.
        std::vector<std::vector<MetroItem>> Layouts;
    };

    static constexpr int kMetroRows = 12;

    static const StreetTuning& Get();
    static StreetTuning Read(const Json& json);

    int CoinValue;
    float JumpSpeed;  ///< At which the arrows send a bike onto a ramp.
    PasserRules Passer;
    PoliceRules Police;
    AmbulanceRules Ambulance;
    MetroRules Metro;
};

}  // namespace game
