/*
 * Builds one piece per lane, the first of them the gap, and deals them out over the lanes at each
 * placement. `pieces_[lane]` is the piece that stands in `lane`; `Activate` sets this up and
 * `CloseGapIn` keeps it.
 */
#include "road/objects/bump.h"

#include <utility>

#include "art/city/street.h"
#include "art/props/hazards.h"
#include "road/contacts.h"
#include "road/line_manager.h"
#include "road/road_match.h"

namespace game {

Bump::Bump() : EnvironmentObject(ObstacleType::Bump) {
    // Narrower than a lane by a bike's width, so that a bike between two lanes meets one piece and not both.
    constexpr float kFeltWidth = art::kLaneWidth - 0.7f;
    for (int i = 0; i < art::kLaneCount; ++i) {
        const bool gap = i == 0;
        Node& piece = *pieces_.emplace_back(&GetNode().AddChild(gap ? "Gap" : "Piece", {0, 0.03f, 0}));
        AddStandingBox(piece, {kFeltWidth, 1, art::BuildBumpPiece(piece, gap).z}, layer::kUnseen);
        piece.Add<BikeTrigger>([gap] { CurrentMatch().CarOnBump(gap); });
    }
}

void Bump::Activate(int lineNumber, float z, LineManager& lines) {
    EnvironmentObject::Activate(lineNumber, z, lines);
    Random().Shuffle(pieces_);
    for (int lane = 0; lane < std::ssize(pieces_); ++lane) pieces_[lane]->SetX(lines.X(lane));
}

void Bump::CloseGapIn(int lane) {
    Node*& gap = pieces_[lane];
    // The node's name is the mark of the gap, so it must match the one given in the constructor.
    if (gap->Name != "Gap") return;
    // The last lane wraps round: with four lanes, a gap in lane 3 goes to lane 0.
    Node*& next = pieces_[(lane + 1) % pieces_.size()];
    const double x = gap->Position().x;
    gap->SetX(next->Position().x);
    next->SetX(x);
    // The slots must follow the nodes, or a later call would look for the gap in the wrong lane.
    std::swap(gap, next);
}

}  // namespace game
