#pragma once

#include <functional>
#include <vector>

#include "engine/animation/curve.h"

namespace engine {

class Node;

/// A keyframed motion of particular nodes, with events on its time line. The nodes must live as long as the animator
/// that plays it. What a clip has no track for keeps the value it has.
///
///     Clip::Once(0.4f).Scale(coin, {{0, 1}, {0.4f, 0}}).Event(0.4f, [&coin] { coin.SetActive(false); })
class Clip {
public:
    /// A clip with no length and no tracks: a state that holds still.
    Clip() = default;
    /// Plays to its end and stays there.
    static Clip Once(float seconds);
    static Clip Loop(float seconds);

    /// The local position.
    Clip& Move(Node& node, Keys<Vec3> keys);
    /// The local Euler angles, which may run past 360.
    Clip& Turn(Node& node, Keys<Vec3> keys);
    Clip& Scale(Node& node, const Curve& keys);
    Clip& Stretch(Node& node, Keys<Vec3> keys);
    /// The opacity of an interface node and all below it.
    Clip& Fade(Node& node, Curve keys);
    /// Any other number: a colour's alpha, a fill, a field of view. It is not blended between states.
    Clip& Drive(std::function<void(float)> apply, Curve keys);
    /// Calls `call` each time play passes `time`, the very start and end included.
    Clip& Event(float time, std::function<void()> call);

    float Length() const { return length_; }

private:
    friend class Animator;

    enum class Property { Position, Rotation, Scale, Opacity };
    struct Track {
        Node* Target;
        Property What;
        Keys<Vec3> Values;
    };
    struct Driver {
        std::function<void(float)> Apply;
        Curve Values;
    };
    struct Cue {
        float Time;
        std::function<void()> Call;
    };

    float length_ = 0;
    bool loops_ = false;
    std::vector<Track> tracks_;
    std::vector<Driver> drivers_;
    std::vector<Cue> cues_;
};

}  // namespace engine
