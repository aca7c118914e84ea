// The street corner that every menu stands on: a morning crossroad with traffic, passers-by and pigeons, three spots
// for a menu to put its vehicles on, and a camera that glides between them.
//
//     const StreetStage stage = BuildStreetStage(root);
//     ParkRider(stage.Kerb, CarType::Vespa, 2);
//     Animator& camera = AddCameraMoves(stage, {{kAvenueShot}, {kKerbShot, {}, showFirstPage}});
//     camera.SetInteger("State", 1);
#pragma once

#include <functional>
#include <vector>

#include "art/bikes/bike.h"
#include "foundation/vocabulary.h"

namespace game::art {

struct Figure;

/// Its nodes live as long as the node it was built into. The spots are empty; each is turned so that a vehicle built
/// into it shows its best side to that spot's shot.
struct StreetStage {
    Node& Tripod;     ///< Carries the camera.
    Node& Kerb;       ///< At the corner, with the avenue and the mountains behind it.
    Node& Yard;       ///< In the side street; see `BuildWorkshop`.
    Node& Forecourt;  ///< Further down the side street; see `BuildRedCarpet`.
    Animator& Birds;  ///< The trigger "Fly" sends the pigeons off, and "Refresh" brings them back.
};

StreetStage BuildStreetStage(Node& parent);

/// Fills `spot` with a bike whose engine runs and a rider who looks at the player.
Bike ParkRider(Node& spot, CarType bike, int rider);
/// The same, with a rider that `build` makes under the node it is given.
Bike ParkRider(Node& spot, CarType bike, const std::function<Figure(Node&)>& build);

struct Shot {
    Vec3 Eye;
    Vec3 Target;
};

/// Up the avenue, with room for a logo on the left. Most other shots leave the right third of the picture to a page.
inline constexpr Shot kAvenueShot{{3.3f, 1.35f, 24}, {3.2f, 3.55f, 45}};
inline constexpr Shot kKerbShot{{3.9f, 1.05f, 26.9f}, {5.2f, 1.35f, 32}};
inline constexpr Shot kYardShot{{16.9f, 1.35f, 26.7f}, {17.7f, 0.72f, 31}};
/// The yard again, on the right of the picture.
inline constexpr Shot kParadeShot{{17, 1.1f, 26.6f}, {15.9f, 1.05f, 31}};
inline constexpr Shot kForecourtShot{{29.2f, 1.3f, 26.3f}, {31, 1.05f, 31}};

inline constexpr float kGlideSeconds = 1.1f;

struct CameraMove {
    Shot To;
    std::function<void()> OnStart = {};
    std::function<void()> OnArrive = {};  ///< As the glide slows down: the moment to show a page.
};

/// The camera begins at the shot of move `first` and glides to the one that the int "State" names. The trigger "Out"
/// pushes it forward, for good.
Animator& AddCameraMoves(const StreetStage& stage, const std::vector<CameraMove>& moves, int first = 0);

}  // namespace game::art
