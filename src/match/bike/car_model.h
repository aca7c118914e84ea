#pragma once

#include "art/bikes/bike.h"
#include "foundation/data/car_item.h"

namespace game {

class Brenzo_Ragdoll;

/// The bike that is seen, with its rider. It fills its node.
class CarModel : public Component {
public:
    /// `rider` is a position in the catalogue's `Drivers`.
    CarModel(const CarItem& bike, int rider);

    /// Turns the wheels as far as they roll over `distance`.
    void Roll(float distance) const;
    /// The rear wheel alone, as when it spins on the spot.
    void SpinRearWheel(float distance) const;
    /// Turns bars and front wheel to the left (-1), straight (0) or to the right (1), and leans that way.
    void Steer(int side) const;

    const art::Bike Parts;
    Animator& BodyAnimator;
    Brenzo_Ragdoll& Ragdoll;

private:
    Brenzo_Ragdoll& MakeCharacter(int rider);
};

}  // namespace game
