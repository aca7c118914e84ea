#include "progression/holiday/features_system.h"
#include "scenes/builders.h"

namespace game {

void AddFeatures(Node& lasting) { lasting.AddChild("FeaturesSystem").Add<FeaturesSystem>(); }

}  // namespace game
