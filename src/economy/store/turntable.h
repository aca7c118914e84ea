#pragma once

#include <array>
#include <optional>

#include "art/people/figure.h"
#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

class UiObject;

/// Turns a node slowly, or as a finger on `pad` drags it. After a fling it settles back to its idle pace.
class StoreMyCarTouchRotator : public Component {
public:
    static constexpr float kDefultSpeed = 14;
    static constexpr float kMaxSpeed = 700;
    static constexpr float kTimeF = 3;  ///< Seconds from a release to the idle pace.

    StoreMyCarTouchRotator(Node& turned, UiObject& pad);

    /// Degrees a second; positive is clockwise from above.
    float Speed() const { return speed_; }

private:
    void Update() override;
    void OnDown(Vec3 point, int touch);
    void OnHold(Vec3 point, int touch);
    void OnUp(Vec3 point, int touch);

    Node& turned_;
    std::optional<int> touch_;
    std::array<float, 6> lastX_{};  ///< The newest first.
    float speed_ = kDefultSpeed;
    float releaseSpeed_ = kDefultSpeed;
    float targetSpeed_ = kDefultSpeed;
    float sinceRelease_ = 0;
};

/// The disc on the showroom's plinth and the one thing that stands on it. Each new thing pops up facing the player.
class Turntable : public Component {
public:
    Turntable();

    void ShowBike(const CarItem& bike);
    /// A position in `DataBase::Drivers`.
    art::Figure ShowRider(int index);
    /// Whether a finger can spin it.
    void SetTouchable(bool touchable) { pad_.SetActive(touchable); }

private:
    Node& Present(float scale, float heading);

    Node& disc_;
    Node& stand_;
    Node& pad_;
};

Turntable& AddTurntable(Node& root);

}  // namespace game
