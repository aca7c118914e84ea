// The figure's clips.
#pragma once

#include "art/people/cast.h"

namespace game::art {

/// Gives `figure.Motion` its states and transitions, and puts the figure into its first pose.
void Rehearse(const Figure& figure, const Character& character, Node& eyes);

}  // namespace game::art
