/*
 * Assembles the data that an Animator plays: a length, tracks that move nodes, drivers that call a
 * function, and timed events. Once and Loop make the clip, and the other calls add to it and
 * return it for chaining.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {
namespace {

// Lets single numbers share the track type of vectors. For opacity the Animator reads only x.
Keys<Vec3> OnAllAxes(const Curve& curve) {
    Keys<Vec3> keys;
    for (const auto& [time, value, arrival] : curve) keys.push_back({time, Vec3(value), arrival});
    return keys;
}

}  // namespace

Clip Clip::Once(float seconds) {
    Clip clip;
    clip.length_ = seconds;
    return clip;
}

Clip Clip::Loop(float seconds) {
    Clip clip = Once(seconds);
    // A loop without length is treated as a clip that plays once, since wrapping its time would
    // divide by 0.
    clip.loops_ = seconds > 0;
    return clip;
}

Clip& Clip::Move(Node& node, Keys<Vec3> keys) {
    tracks_.push_back({&node, Property::Position, std::move(keys)});
    return *this;
}

Clip& Clip::Turn(Node& node, Keys<Vec3> keys) {
    tracks_.push_back({&node, Property::Rotation, std::move(keys)});
    return *this;
}

Clip& Clip::Scale(Node& node, const Curve& keys) { return Stretch(node, OnAllAxes(keys)); }

Clip& Clip::Stretch(Node& node, Keys<Vec3> keys) {
    tracks_.push_back({&node, Property::Scale, std::move(keys)});
    return *this;
}

Clip& Clip::Fade(Node& node, Curve keys) {
    tracks_.push_back({&node, Property::Opacity, OnAllAxes(keys)});
    return *this;
}

Clip& Clip::Drive(std::function<void(float)> apply, Curve keys) {
    drivers_.push_back({std::move(apply), std::move(keys)});
    return *this;
}

Clip& Clip::Event(float time, std::function<void()> call) {
    // An event outside the clip would never be passed, so it moves to the nearest end: 0.4 in a
    // clip of 0.25 seconds becomes 0.25. Events at equal times keep the order in which they were
    // added.
    time = std::clamp(time, 0.0f, length_);
    cues_.insert(std::ranges::upper_bound(cues_, time, {}, &Cue::Time), {time, std::move(call)});
    return *this;
}

}  // namespace engine
