// Heads, and what is worn on them.
#pragma once

#include "art/people/look.h"

namespace game::art {

/// Each around the centre of a head of size 1.
struct HeadShapes {
    Shape Head;
    Shape Headwear;
    Shape Eyes;
};

HeadShapes ModelHead(const Look& look, Finish finish);

/// An open-faced helmet around the centre of a head of size 1.
Shape HelmetShape();

}  // namespace game::art
