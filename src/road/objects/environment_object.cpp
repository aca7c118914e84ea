/*
 * Places, shows and hides road objects by switching their nodes, so that one object can serve many
 * placements.
 */
#include "road/objects/environment_object.h"

#include <algorithm>

#include "road/line_manager.h"

namespace game {

EnvironmentObject::EnvironmentObject(ObstacleType type, ObstacleField field) : Type(type), Field(field) {}

void EnvironmentObject::Activate(int lineNumber, float z, LineManager& lines) {
    CancelCalls();
    MyLineManager = &lines;
    // Needs `MyLineManager` from the line above. With `OnlySpawnInLineOne`, an object listed in
    // lane 2 stands in lane 0, and the next line restores the 2 that `SetPosition` overwrote.
    SetPosition(OnlySpawnInLineOne ? 0 : lineNumber, z);
    CurrentLineNumber = lineNumber;
    GetNode().SetActive(true);
}

void EnvironmentObject::RefreshActive() { GetNode().SetActive(true); }

bool EnvironmentObject::CanDeactive(float referenceZ) const {
    // With the reference at 100 and a distance of 10, an object goes once it is below 90.
    return (DeactiveFromBack && Z() < referenceZ - DistanceDeactiveFromBack) ||
           (DeactiveFromForward && Z() > referenceZ + DistanceDeactiveFromForward);
}

void EnvironmentObject::Deactive() {
    CancelCalls();
    GetNode().SetActive(false);
}

void EnvironmentObject::SetPosition(int lineNumber, float z) {
    CurrentLineNumber = lineNumber;
    GetNode().SetX(MyLineManager->X(lineNumber));
    GetNode().SetZ(z);
}

bool EnvironmentObject::CanActive(int lineNumber, float z, const LineManager& lines) const {
    // These stretches are listed for a road that runs towards -z, so each ends below its start.
    const bool inBadPosition = std::ranges::any_of(NecessaryInfo::Instance().EnvironmentObjectZ,
                                                   [z](const auto& taken) { return z < taken.Start && z > taken.End; });
    return !inBadPosition && !(DontSpawnCenterLines && lineNumber == 0 && lines.Count() == 1);
}

}  // namespace game
