#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The credits, rolling upwards round and round. A finger holds them and drags them.
class CreditsWindow : public Component {
public:
    /// The content's y runs from `startY` to `endY`, at `speed` canvas units a game second.
    CreditsWindow(Rect& content, float startY, float endY, float speed);

    void Activate() { GetNode().SetActive(true); }
    void Deactivate() { GetNode().SetActive(false); }

    void DragStarted() { isDragging_ = true; }
    /// Upwards, in canvas units.
    void DragBy(float distance);
    void DragEnded() { isDragging_ = false; }

private:
    void OnEnable() override;
    void Update() override;

    Rect& content_;
    float startY_;
    float endY_;
    float speed_;
    bool isDragging_ = false;
};

/// A modal page, hidden at first. Its button "CloseCredits" closes it.
CreditsWindow& BuildCreditsWindow(Node& parent);

}  // namespace game
