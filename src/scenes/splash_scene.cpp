#include "art/pictures.h"
#include "foundation/scenes/splash.h"
#include "scenes/builders.h"

namespace game {

void BuildSplashScene(Node& root) { BuildSplash(root, "theme/star"); }

}  // namespace game
