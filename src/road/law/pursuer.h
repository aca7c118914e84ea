#pragma once

#include "road/objects/environment_object.h"

namespace game {

/// Waiting at the roadside, chasing, arresting.
enum class PoliceCarState { Stand, Detecting, Gereftan };

/// The roadside police car as the spawner and the match see it. The pool of `SpawnKind::Police` holds these.
class Pursuer : public EnvironmentObject {
public:
    Pursuer() : EnvironmentObject(ObstacleType::PoliceCar, ObstacleField::Stopple) {}

    PoliceCarState CurrentPoliceCar = PoliceCarState::Stand;
    bool CanDetect = false;  ///< It has noticed an offence and will give chase.
};

}  // namespace game
