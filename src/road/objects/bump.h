#pragma once

#include <vector>

#include "road/objects/environment_object.h"

namespace game {

/// A speed bump across the road, with a gap in one lane that is drawn anew at each placement. The match is told which
/// of the two the bike went over.
class Bump : public EnvironmentObject {
public:
    Bump();

    void Activate(int lineNumber, float z, LineManager& lines) override;

    /// Moves the gap, when it lies in `lane`, to the next lane, so that a bike in `lane` cannot slip through.
    void CloseGapIn(int lane);

private:
    std::vector<Node*> pieces_;  ///< One for each lane.
};

}  // namespace game
