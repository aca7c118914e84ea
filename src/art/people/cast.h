// Who is who: the looks of everyone in the game.
#pragma once

#include <string>

#include "art/people/look.h"

namespace game::art {

/// What a figure does when it is left alone.
enum class Pastime { Stand, Beg, Dance };

struct Character {
    std::string Name;  ///< Of its meshes.
    Look Looks;
    Pastime Idle = Pastime::Stand;
};

/// Fills `node` with that character, modelled that finely close up.
Figure BuildFigure(Node& node, const Character& character, Finish finish);

Character RiderCharacter(int index);
Character PassengerCharacter(PassengerType type);

}  // namespace game::art
