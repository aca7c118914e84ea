#pragma once

#include "foundation/vocabulary.h"

namespace game {

class Passenger;

/// The rider on foot, seen by a camera of its own. Showing its node (the match's `DriverCamera`) puts him beside the
/// bike.
class DriverController : public Component, public Singleton<DriverController> {
public:
    /// Makes the figure of the match's rider. Works while hidden.
    void Init();
    void MakeShipmentOnGround(Passenger& passenger);
    void DriverBackInCarWithoutShipment();

    bool left = false;  ///< That arrow is held.
    bool right = false;
};

/// Hidden at first.
DriverController& BuildDriverController(Node& root);

}  // namespace game
