/*
 * Turns the police ride in progress into one flat JSON object, built anew on each call from the
 * suspect's own state and from the patrol's aim, score and siren.
 */
#include "driver/patrol_reader.h"

#include <nlohmann/json.hpp>

#include "foundation/data/enum_names.h"
#include "minigames/police/police_mode_system.h"
#include "minigames/police/police_widgets.h"
#include "minigames/police/stolled_car.h"

namespace driver {

Json PatrolState(const Driver&) {
    using namespace game;
    const PoliceModeSystem* patrol = PoliceModeSystem::Find();
    // A null pointer becomes a JSON null, and StateField then answers null for paths below it
    // instead of failing.
    if (!patrol) return nullptr;
    const StolledCar& suspect = patrol->Suspect();
    return {{"suspect", NameOf(suspect.CurrentState)},
            {"stolen", suspect.CurrentType == StolledCarType::Stolled},
            {"lane", suspect.CurrentLine},
            {"z", suspect.GetNode().Position().z},
            {"health", suspect.CurrentHealth},
            {"scanning", patrol->IsAnalysing()},
            {"aiming", patrol->Aim().IsAiming()},
            {"locked", patrol->Aim().TargetIsLocked()},
            {"score", patrol->CurrentScore()},
            {"siren", patrol->SirenIsOn()}};
}

}  // namespace driver
