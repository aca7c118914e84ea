/*
 * Moves the credits' content upwards with game time, or by the finger's distance while a drag
 * holds it.
 */
#include "foundation/ui/widgets/credits_window.h"

#include <algorithm>

#include "engine/ui/rect.h"

namespace game {

CreditsWindow::CreditsWindow(Rect& content, float startY, float endY, float speed)
    : content_(content), startY_(startY), endY_(endY), speed_(speed) {}

void CreditsWindow::DragBy(float distance) {
    // A drag stops at either end and does not wrap; the clamp needs startY no greater than endY.
    content_.SetPosition({0, std::clamp(content_.Position().y + distance, startY_, endY_)});
}

void CreditsWindow::OnEnable() { content_.SetPosition({0, startY_}); }

void CreditsWindow::Update() {
    if (isDragging_) return;
    const float y = content_.Position().y + speed_ * Time().Delta();
    // Any overshoot past endY is dropped.
    content_.SetPosition({0, y >= endY_ ? startY_ : y});
}

}  // namespace game
