#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// An arrow at the left or right edge of the screen, shown while the thing it follows is out of view.
class WorldToScreen : public Component {
public:
    /// `pointer` lies in `marker` and points right.
    WorldToScreen(const Camera& camera, Rect& marker, Node& pointer)
        : camera_(camera), marker_(marker), pointer_(pointer) {}

    /// Null hides the arrow.
    void Follow(const Node* target) { target_ = target; }

private:
    void LateUpdate() override;

    const Camera& camera_;
    Rect& marker_;
    Node& pointer_;
    Handle<const Node> target_;
};

WorldToScreen& BuildParcelArrow(Node& canvas, const Camera& camera);

}  // namespace game
