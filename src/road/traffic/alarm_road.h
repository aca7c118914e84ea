#pragma once

#include "art/props/markers.h"
#include "road/objects/environment_object.h"

namespace game {

/// The strip that lies beside or under the bike, in the lane of a coming ambulance. Its arrows run faster as that
/// nears, flash once it has chosen its lane, and go out when it has arrived.
class AlarmRoad : public Component {
public:
    AlarmRoad();

    void Activate(const EnvironmentObject& ambulance);
    void Deactive() { GetNode().SetActive(false); }

private:
    void LateUpdate() override;

    const art::LaneAlarm model_;
    const EnvironmentObject* ambulance_ = nullptr;
    bool blinked_ = false;
};

}  // namespace game
