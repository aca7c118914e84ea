// A bike on the drawing board: its measures and its shapes, all in the space of the standing bike.
#pragma once

#include "art/kit/shape.h"

namespace game {
enum class CarType;
}

namespace game::art {

struct WheelPlan {
    enum class Style { Wire, Alloy, Disc, Hubless };

    float Z;  ///< Of the axle, which is `Radius` above the ground.
    float Radius = 0.32f;
    float Width = 0.13f;
    float Sidewall = 0.09f;
    Style Kind = Style::Wire;
    Color Rim = Rgb(0xAEB7C2);
    bool Whitewall = false;
    bool Knobbly = false;

    Vec3 Axle() const { return {0, Radius, Z}; }
};

/// Points off the centre line are those of the right side.
struct Blueprint {
    Color Paint;
    WheelPlan Front;
    WheelPlan Rear;
    Vec3 Head;  ///< The top of the steering column, which runs down to the front axle.
    Vec3 Grip;
    Vec3 Seat;
    Vec3 Pillion;
    Vec3 Peg;
    Vec3 Rack;  ///< Where a parcel stands.
    float RiderLean = 10;

    // Set by the parts that they belong to.
    Vec3 Exhaust{0};
    Vec3 Headlamp{0};
    Vec3 BrakeLamp{0};

    Shape Frame;
    Shape Fork;  ///< All that turns with the bars, but for the wheel.
};

Blueprint DrawBike(CarType type);

}  // namespace game::art
