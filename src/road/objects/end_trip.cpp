/*
 * Paints the drop-off box as five bands in a row that starts at its node, and makes its `Length`
 * match them.
 */
#include "road/objects/end_trip.h"

#include "art/city/street.h"
#include "art/kit/kit.h"

namespace game {
namespace {

constexpr float kBandLength = 4;
constexpr std::array kBands{art::kRed, art::kGold, art::kGreen, art::kGold, art::kRed};

art::Shape PaintedBands() {
    art::Shape shape;
    for (std::size_t i = 0; i < kBands.size(); ++i) {
        // Each band covers 90% of the lane's width. The green one, at index 2, runs from 8 to 12
        // of the 20.
        const float half = art::kLaneWidth * 0.45f, start = i * kBandLength;
        shape += art::BoxBetween({-half, 0, start}, {half, 0.04f, start + kBandLength}).Colored(kBands[i]);
    }
    return shape;
}

}  // namespace

void EndTrip::Activate(int lineNumber, float z, LineManager& lines) {
    // The box comes from a pool, so the last passenger is cleared; a new one has to be set after
    // this call.
    MyPassenger = nullptr;
    EnvironmentObject::Activate(lineNumber, z, lines);
}

EndTrip& BuildEndTrip(Node& node) {
    art::AddModel(node, "props/end_trip", PaintedBands);
    EndTrip& box = node.Add<EndTrip>();
    box.Length = kBands.size() * kBandLength;
    return box;
}

}  // namespace game
