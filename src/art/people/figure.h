// The people of the game: one jointed figure in many builds and clothes. A figure stands on its node's origin, faces +z
// and is about 1.8 units tall. Turn the node to face it elsewhere; do not mirror it. Meshes are made once and shared,
// so a figure is cheap to build.
#pragma once

#include <array>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {
enum class PassengerType;
}

namespace game::art {

inline constexpr int kRiderCount = 5;
inline constexpr int kVipCount = 2;  ///< 0 is a gentleman, 1 a lady.

/// Parents come before their children. A limb hangs down its joint's -y.
enum class Joint {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};
inline constexpr int kJointCount = 15;

/// What a figure's clips announce.
class FigureEvents : public Component {
public:
    Event<> OnPickedUp;  ///< The clip "PickUp" has reached the parcel and lifted it.
};

/// The nodes of a built figure. They live as long as the node it was built into.
///
/// Left alone, a figure does what its kind does: most stand about, the beggar begs, the holiday figure dances.
/// `Motion` heeds:
///
///     "TakeTaxi"          waves for a ride
///     "Walk"              walks, at about 1.5 units a second when the animator's speed is 1
///     trigger "Run"       is startled, then runs for as long as "Walk" holds
///     trigger "PickUp"    bends down for a parcel; `Events.OnPickedUp` follows
///     "PickedUp"          stands or walks with a load at `Load`
///     "InCab"             sits, as on a bench
///     "Cheer"             jumps for joy
///     trigger "Wasted"    signals to pull over and writes a ticket, until "Walk"
struct Figure {
    Node& Root;
    Animator& Motion;  ///< On `Root`, which it never moves.
    FigureEvents& Events;
    MeshRenderer& Renderer;
    std::array<Node*, kJointCount> Joints;
    Node& Face;      ///< Between the eyes; for a camera to look at.
    Node& Headwear;  ///< Hat or tall hair, which a helmet hides.
    Node& Prop;      ///< What it holds in a hand: a bag, a cane, a bowl.
    Node& Load;      ///< Where the bottom of a carried parcel goes.
    Node& Shadow;
    float Height;  ///< To the top of the head; icons go above it.
    float Girth;   ///< 1 for an ordinary build.

    Node& operator[](Joint joint) const { return *Joints[static_cast<int>(joint)]; }
};

/// Each fills `node` with a figure. An index outside the cast wraps around.
Figure BuildRider(Node& node, int index);
/// The rider on the bike of a ride, which the camera sees from behind: at the lowest level of detail it is finished as
/// a passenger is.
Figure BuildRidingRider(Node& node, int index);
Figure BuildPassenger(Node& node, PassengerType type);
Figure BuildVip(Node& node, int index);
Figure BuildBeggar(Node& node);  ///< Holds a bowl out in `Joint::RightHand`.
Figure BuildOfficer(Node& node);
/// The officer again, as finely made as a rider, for the police version's patrol bike.
Figure BuildPatrolRider(Node& node);
Figure BuildHolidayFigure(Node& node);

/// One rigid body of a thrown figure.
struct Limb {
    Node& Bone;
    int Parent;  ///< The index of the limb it is joined to; -1 for the hips.
    Vec3 Size;   ///< A box in the bone's space,
    Vec3 Centre;
    float Mass;
    float Swing;  ///< Degrees that its joint allows.
    float Twist;
};

/// The eleven limbs to hang bodies on, parents first. Hands and feet go with forearms and shins.
std::vector<Limb> LimbsOf(const Figure& figure);

/// A new child of the figure's head with a helmet on it, shown. It is a ball of about `kHelmetRadius` around its
/// node. The figure's hat gives way for as long as the helmet is shown on that head.
Node& AddHelmet(const Figure& figure);
inline constexpr float kHelmetRadius = 0.27f;

}  // namespace game::art
