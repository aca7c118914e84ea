// What the police version adds to the road: the patrol's guns, for the gun page's pictures, and the marks over a
// suspect car.
#pragma once

#include "foundation/vocabulary.h"

namespace engine {
class Particles;
}

namespace game::art {

enum class GunModel { Pistol, Shotgun, Rifle };

/// Fills `node` with the gun and says how long it is. It lies along +z, muzzle forwards, with its grip hanging below
/// the node's origin, and is as long as in life: a pistol a quarter of a unit, a shotgun a whole one.
float BuildGun(Node& node, GunModel model);

/// How far along z from a gun's origin its muzzle lies.
float MuzzleZ(GunModel model);

/// Fire and a wisp of smoke thrown forwards along +z from a node's origin, as from a muzzle. Both stay with the node,
/// so that a gun on the move keeps its flash.
struct MuzzleFlash {
    engine::Particles& Fire;
    engine::Particles& Smoke;

    /// One shot's worth.
    void Flash() const;
};

MuzzleFlash BuildMuzzleFlash(Node& node);

/// Dark smoke that rises from `node`'s origin for as long as the node is shown, as from a wrecked engine. It goes
/// where the node goes, so that a car that is still rolling to a stop keeps its smoke over it.
void BuildWreckSmoke(Node& node);

/// An arrow that points down at the node's origin from above and bobs there: yellow with a question for a car that
/// waits to be checked, red for one that flees.
void BuildSuspectMark(Node& node, bool fleeing);

}  // namespace game::art
