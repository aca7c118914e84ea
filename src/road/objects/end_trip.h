#pragma once

#include "road/objects/environment_object.h"

namespace game {

class Passenger;

/// A drop-off box painted on one lane: green in the middle, then yellow and red to either end. It is only placed on
/// request (`EnvironmentAdmin::PassengerNeedEndTrip`), and lets nobody off by itself.
class EndTrip : public EnvironmentObject {
public:
    void Activate(int lineNumber, float z, LineManager& lines) override;

    Passenger* MyPassenger = nullptr;
};

EndTrip& BuildEndTrip(Node& node);

}  // namespace game
