#pragma once

#include <vector>

#include "road/objects/environment_object.h"
#include "road/street_tuning.h"
#include "road/tiles/chunk.h"

namespace game {

/// A tile of the metro. Each time it is laid it shows one of the layouts, whole again. What stands in it is its own
/// and is not listed with the road.
class Metro_Chunk : public Chunk {
public:
    Metro_Chunk(int variant, LineManager& lines);

    /// Leaves it empty until it is laid again.
    void HideLayouts();

    Node& End;      ///< The exit, across the whole tunnel and before the layout.
    Event<> OnEnd;  ///< The bike has reached it.

private:
    void Renew() override;

    void AddLayout(const std::vector<StreetTuning::MetroItem>& items, LineManager& lines);

    std::vector<Node*> layouts_;
};

}  // namespace game
