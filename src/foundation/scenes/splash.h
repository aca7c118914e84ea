// The first scene. It loads the scene "Loader" behind a bar while its animation plays; whichever of the two ends second
// moves on to the menu.
#pragma once

#include <string>

#include "foundation/vocabulary.h"

namespace game {

class FirstLoading : public Component {
public:
    FirstLoading(Slider& loadingSlider, Image& sabzeImage);

    // The animation's events.
    void GoLoad();
    void CanDelete();

private:
    void Start() override;
    void Update() override;
    Routine LoadLastingObjects();
    void MoveOnIfReady();

    Slider& loadingSlider_;
    Image& sabzeImage_;
    float progress_ = 0;
    bool load_ = false;
    bool endAnimation_ = false;
};

/// `logo` is a picture twice as wide as high.
FirstLoading& BuildSplash(Node& parent, const std::string& logo);

}  // namespace game
