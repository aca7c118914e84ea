#pragma once

#include <vector>

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

class Passenger;

/// The rear-view mirror of the display: one slot for each seat.
class Mirror : public Component {
public:
    struct Slot {
        Node& Empty;
        Node& Occupied;
        Image& Load;  ///< A box for a passenger with a parcel, else a bag.
    };

    Mirror(Animator& animator, std::vector<Slot> slots, Node& over4Passenger);

    void Referesh(const std::vector<Passenger*>& passengers);
    /// Somebody has boarded.
    void Show();
    /// From a passenger's request to get off until they have.
    void PassengerExiting();
    void PassengerExited();

    /// The trigger "Show", and the bools "Exiting" and "Full", which draws the eye to it.
    Animator& MyAnimator;

private:
    std::vector<Slot> slots_;
    Node& over4Passenger_;
};

inline constexpr Vec2 kMirrorSize{200, 92};
Mirror& BuildMirror(Node& parent, const engine::Place& place);

}  // namespace game
