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

private:
    std::vector<Node*> pieces_;  ///< One for each lane.
};

}  // namespace game
