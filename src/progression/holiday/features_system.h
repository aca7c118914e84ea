#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Json;

/// Which of the new year's features this edition has. It lasts for the run and starts from `content/features.json`.
class FeaturesSystem : public Component, public Singleton<FeaturesSystem> {
public:
    enum class ModesType { Normal, Eid };

    struct Features {
        bool EasterEgg = false;             ///< Eggs lie on the road.
        bool DailyReward = false;           ///< The daily gift's page opens by itself.
        bool EidRadioDaySensitive = false;  ///< The radio has holiday clips.
        bool HajiFirouz = false;            ///< The holiday figure dances at crossroads.
    };
    struct FeaturesLayer {
        ModesType Type;
        Features MyFeatures;
        static FeaturesLayer Read(const Json& json);
    };

    FeaturesSystem();

    /// Those of the last layer of the current mode; without one, none.
    Features GetCurrentFeatures() const;

    ModesType CurrentMode;
    std::vector<FeaturesLayer> Modes;
};

}  // namespace game
