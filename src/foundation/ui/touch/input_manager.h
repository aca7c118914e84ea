// Touches on things of the 3D scene. A scene that wants them has one `InputManager`, names its cameras, and gives each
// target a collider and a `UiObject`. Rays pass through the interface and through one another's targets.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

enum class UiGroups { None, General };

enum class MouseOrTouchType { None, TouchOrMouseDown, DetouchOrMouseUp, TouchingOrHold, Cancel };

struct MouseOrTouchEvent {
    MouseOrTouchType type = MouseOrTouchType::None;
    Vec3 pos{0};                ///< Where the ray hit, in the world.
    int mouseOrTouchIndex = 0;  ///< The touch's place in this step's list of touches.
};

/// Each step, casts a ray from every touch through every camera and announces all that it hits, the nearest first.
/// What is static here lasts for the run, with or without a manager.
class InputManager : public Component, public Singleton<InputManager> {
public:
    explicit InputManager(engine::LayerMask layers = engine::kAllLayers) : UI_Layers(layers) {}

    engine::LayerMask UI_Layers;

    void SetActive(bool active) { SetEnabled(active); }

    /// `InputManager::InputCamerasArr() = {camera};` Cameras that were destroyed are passed over.
    static std::vector<Handle<Camera>>& InputCamerasArr();

    /// Only targets of these groups can be hit; `General` at first.
    static const std::vector<UiGroups>& ActiveUI_Groups();
    static void SetActiveUIGroups(std::vector<UiGroups> groups);

    static Event<const std::vector<UiGroups>&>& OnUIGroupChangeEvent();
    static Event<Collider&, const MouseOrTouchEvent&>& OnMouseOrTouchEvent();

private:
    void Update() override;
};

}  // namespace game
