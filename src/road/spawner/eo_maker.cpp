/*
 * Places pooled objects ahead of a player who rides towards -z, so a smaller z is further on. Each
 * `UpdatePlayerPosition` first clears the list of finished objects, then lets a kind try `Place`
 * once its distance has been ridden.
 */
#include "road/spawner/eo_maker.h"

#include "engine/core/log.h"
#include "road/environment_admin.h"

namespace game {

void EOMaker::Start() {
    After(0.5f, [this] {
        for (const Kind& kind : kinds_) {
            if (kind.AtStart) Place(kind);
        }
    });
}

void EOMaker::UpdatePlayerPosition(float playerZ) {
    playerZ_ = playerZ;
    // Objects that were switched off elsewhere leave the list here too; the pool still holds them.
    std::erase_if(objects_, [playerZ](EnvironmentObject* object) {
        if (object->Active() && object->CanDeactive(playerZ)) object->Deactive();
        return !object->Active();
    });
    for (Kind& kind : kinds_) {
        if (kind.LastTryZ - playerZ <= kind.PlayerDistance) continue;
        // Set before the draw, so a try that places nothing also waits for the full distance
        // again.
        kind.LastTryZ = playerZ;
        if (Random().Int(0, 2)) Place(kind);
    }
}

void EOMaker::Place(const Kind& kind) {
    EnvironmentObject* object = kind.Source.MyPool.GetFreeRandom();
    if (!object) return engine::LogInfo("Not Get");

    LineManager& lines = kind.Source.Lines;
    const int lane = lines.RandomLine();
    float z = playerZ_;
    for (const EnvironmentObject* other : objects_) {
        if (other->CurrentLineNumber == lane) z = std::min(z, other->Z());
    }
    // With the player at -100, an object in this lane at -130 and a `Distance` of 20, the new one
    // goes to -150.
    z -= kind.Distance;
    if (!object->CanActive(lane, z, lines)) return;

    object->Activate(lane, z, lines);
    objects_.push_back(object);
    if (object->Type == ObstacleType::JumpRoad) {
        NecessaryInfo::Instance().EnvironmentObjectZ.push_back({z, z - object->Length});
    }
}

void EOMaker::INeedAlarmRoad(EnvironmentObject& ambulance) const { EnvironmentAdmin::Instance().IwantAlarm(ambulance); }

void EOMaker::DeactiveAlarmRoad() const { EnvironmentAdmin::Instance().DEACTIVEAralrm(); }

}  // namespace game
