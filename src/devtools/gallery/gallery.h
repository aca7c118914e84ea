// The scene "Gallery": every model of the game, page by page, to be turned round and set in motion.
#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

struct GalleryPage {
    std::string Title;
    /// Fills the stage. The button "Turn" turns each of its children on the spot.
    engine::Template Build;
    Vec3 Eye{0, 1.6f, 6};  ///< Models face +z, and so face a camera that stands there.
    Vec3 Target{0, 0.9f, 0};
    float FieldOfView = 30;
    /// Lights the scene and gives it a ground; a plain studio floor when empty.
    std::function<void(Node& scene, Camera& camera)> Dress;
    /// The button "Act" goes through these; each is animator parameters that are set together.
    std::vector<std::vector<std::pair<std::string, float>>> Acts;
};

/// The pages of bikes, people and pictures.
std::vector<GalleryPage> CastPages();
/// The pages of cars, props and streets.
std::vector<GalleryPage> CityPages();

void BuildGallery(Node& scene);

}  // namespace game
