/*
 * Adds the features system and the calendar system, each on its own lasting child node.
 */
#include "progression/holiday/calendar_system.h"
#include "progression/holiday/features_system.h"
#include "scenes/builders.h"

namespace game {

void AddFeatures(Node& lasting) {
    lasting.AddChild("FeaturesSystem").Add<FeaturesSystem>();
    lasting.AddChild("CalendarSystem").Add<CalendarSystem>();
}

}  // namespace game
