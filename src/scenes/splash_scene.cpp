/*
 * Builds the splash with the logo as its picture.
 */
#include "art/pictures.h"
#include "foundation/scenes/splash.h"
#include "scenes/builders.h"

namespace game {

void BuildSplashScene(Node& root) { BuildSplash(root, art::kLogo); }

}  // namespace game
