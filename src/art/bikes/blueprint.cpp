/*
 * Picks a model's drawing function by the number of its `CarType` and calls it.
 */
#include "art/bikes/blueprint.h"

#include <array>

#include "art/bikes/designs.h"

namespace game::art {

Blueprint DrawBike(CarType type) {
    using namespace designs;
    // In the order of `CarType`.
    static constexpr std::array kDrawings{Commuter, StepThrough, Moped,  Trail,       Scooter, Cruiser,
                                          Racer,    Roadster,    Tourer, NightRunner, Electric};
    // `at` throws for a number outside the table instead of calling whatever lies there.
    return kDrawings.at(static_cast<std::size_t>(type))();
}

}  // namespace game::art
