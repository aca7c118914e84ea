/*
 * Plays one clip at a time and moves between clips by conditions on named parameters. Each step
 * takes at most one open transition, advances the time, writes the pose and then raises the events
 * that were passed. Events come last because a handler may play another state or hide the node.
 * Transitions are searched only while `settled_` is false, so whatever can open one must clear
 * that flag.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

constexpr int kAny = -1;
// Below any event's time, so that an event at 0 lies inside the half-open span that RaiseCues
// tests.
constexpr float kBeforeStart = -1;

}  // namespace

// Setters of conditions clear `settled_` because they may run after a search that found nothing
// open. The parameter is kept as a slot number, which stays right when the list of parameters
// grows.
Animator::Transition& Animator::Transition::When(std::string parameter, int value) {
    owner_->settled_ = false;
    conditions_.push_back({owner_->SlotOf(parameter), Test::Equal, value});
    return *this;
}

Animator::Transition& Animator::Transition::Unless(std::string parameter, int value) {
    owner_->settled_ = false;
    conditions_.push_back({owner_->SlotOf(parameter), Test::Different, value});
    return *this;
}

Animator::Transition& Animator::Transition::OnTrigger(std::string trigger) {
    owner_->settled_ = false;
    // A trigger is an ordinary parameter that must equal 1. It differs in being cleared when the
    // transition is taken and in allowing a restart of the current state.
    conditions_.push_back({owner_->SlotOf(trigger), Test::Trigger, 1});
    return *this;
}

Animator::Transition& Animator::Transition::AtEnd() {
    owner_->settled_ = false;
    atEnd_ = true;
    return *this;
}

Animator::Transition& Animator::Transition::Blend(float seconds) {
    blend_ = seconds;
    return *this;
}

void Animator::AddState(std::string name, Clip clip, std::string speedParameter) {
    const int speed = speedParameter.empty() ? -1 : SlotOf(speedParameter);
    states_.push_back({std::move(name), std::move(clip), speed});
}

Animator::Transition& Animator::AddTransition(std::string_view from, std::string_view to) {
    Transition transition(*this);
    transition.from_ = from == kAnyState ? kAny : IndexOf(from);
    transition.to_ = IndexOf(to);
    settled_ = false;
    // The deque keeps its elements in place when more are added at the end, so the returned
    // reference stays good for chained calls.
    return transitions_.emplace_back(transition);
}

// An unknown name is added with the value 0. Slots are never removed or reordered, which keeps the
// numbers held by states and transitions valid.
int Animator::SlotOf(std::string_view parameter) {
    const auto known = std::ranges::find(parameters_, parameter, &Parameter::Name);
    if (known != parameters_.end()) return static_cast<int>(known - parameters_.begin());
    parameters_.push_back({std::string(parameter), 0});
    return static_cast<int>(parameters_.size()) - 1;
}

void Animator::SetFloat(std::string_view name, float value) {
    float& kept = parameters_[SlotOf(name)].Value;
    // An unchanged value cannot open a transition, so it does not cause a new search.
    if (kept == value) return;
    kept = value;
    settled_ = false;
}

// Searches by itself instead of through SlotOf, so that reading an unknown name adds nothing.
float Animator::GetFloat(std::string_view name) const {
    const auto known = std::ranges::find(parameters_, name, &Parameter::Name);
    return known == parameters_.end() ? 0 : known->Value;
}

// Writes the first pose at once. Events at time 0 wait for the next step, because `fresh_` stays
// set until then.
void Animator::Play(std::string_view state, float blendSeconds) {
    Enter(IndexOf(state), blendSeconds);
    Sample();
}

// Only the values are cleared; the names keep their slots, which transitions refer to.
void Animator::Rewind() {
    for (Parameter& parameter : parameters_) parameter.Value = 0;
    settled_ = false;
    if (states_.empty()) return;
    Enter(0, 0);
    if (IsLive()) Sample();
}

const std::string& Animator::CurrentState() const { return states_.at(current_).Name; }

void Animator::OnEnable() {
    if (!states_.empty()) Sample();
}

// The rewind happens on hiding and not on showing, so that parameters set while the node is hidden
// are not wiped when it appears.
void Animator::OnDisable() {
    if (!GetNode().IsShown()) Rewind();
}

void Animator::Animate() {
    if (states_.empty()) return;
    // Comes before the test for rest, since a transition is what wakes a resting state. A state
    // entered here is also advanced in the same step.
    TakeOpenTransition();
    if (resting_) return;

    const State& state = states_[current_];
    const Clip& clip = state.Motion;
    const float step = (Unscaled ? kStepSeconds : Time().Delta()) * Speed;
    const float from = std::exchange(fresh_, false) ? kBeforeStart : time_;
    // The blend ignores the state's speed parameter, so it finishes even while that parameter
    // holds the clip at 0. A negative parameter also holds the clip still and does not play it
    // backwards.
    blendTime_ += step;
    time_ += std::max(0.0f, step * (state.SpeedParameter < 0 ? 1 : ValueAt(state.SpeedParameter)));

    const bool atEnd = time_ >= clip.length_ - kTimeSlack;
    // A looped clip of length 1 at time 1.02 goes on from 0.02. The max lifts a time just short of
    // the end to the full length, so it wraps to 0 and does not count as the end again in the next
    // step. Looped clips have a length above 0, so the remainder is defined.
    if (atEnd) time_ = clip.loops_ ? std::fmod(std::max(time_, clip.length_), clip.length_) : clip.length_;
    // Reaching the end for the first time can open a transition made with AtEnd, so the search
    // must run again in the next step.
    if (atEnd && !ended_) settled_ = false;
    ended_ |= atEnd;
    // Waits for the blend too; otherwise a clip shorter than its blend would freeze part of the
    // way into its pose.
    resting_ = atEnd && !clip.loops_ && blendTime_ >= blendSeconds_;
    Sample();

    const int entry = entries_;
    RaiseCues(from, atEnd ? clip.length_ : time_);
    // The second half of a wrapped step. Going from 0.95 to 1.02 in a clip of length 1 raises
    // events up to 1 and then those from 0 to 0.02. It is skipped when a handler has entered a
    // state, since `time_` then belongs to that one.
    if (atEnd && clip.loops_ && entry == entries_) RaiseCues(kBeforeStart, time_);
}

int Animator::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states_, state, &State::Name);
    if (found == states_.end()) throw std::logic_error("the animator has no state " + std::string(state));
    return static_cast<int>(found - states_.begin());
}

bool Animator::IsOpen(const Transition& transition) const {
    using Test = Transition::Test;
    if (transition.from_ != kAny && transition.from_ != current_) return false;
    if (transition.atEnd_ && !ended_) return false;
    // A transition from any state may not enter the state it is already in, or it would restart it
    // in every step while its conditions hold. A trigger lifts this, as it is cleared on use.
    bool mayRestart = transition.from_ != kAny;
    for (const auto& [parameter, test, value] : transition.conditions_) {
        // Closed when the match is not the one wanted: a value of 3 against 3 closes Different and
        // passes Equal. The cast drops fractions, so 0.9 counts as 0.
        if ((static_cast<int>(ValueAt(parameter)) == value) == (test == Test::Different)) return false;
        mayRestart |= test == Test::Trigger;
    }
    return transition.to_ != current_ || mayRestart;
}

void Animator::TakeOpenTransition() {
    if (settled_) return;
    const auto open = std::ranges::find_if(transitions_, [this](const Transition& t) { return IsOpen(t); });
    settled_ = open == transitions_.end();
    if (settled_) return;
    // Only the triggers of the transition taken are cleared; others stay set for a later step.
    for (const Transition::Condition& condition : open->conditions_) {
        if (condition.Kind == Transition::Test::Trigger) parameters_[condition.Parameter].Value = 0;
    }
    Enter(open->to_, open->blend_);
}

// Counts an entry even when the state is the same as before, so that a restart from an event
// handler is noticed too.
void Animator::Enter(int state, float blendSeconds) {
    settled_ = false;
    current_ = state;
    ++entries_;
    time_ = blendTime_ = 0;
    fresh_ = true;
    ended_ = resting_ = false;
    blendSeconds_ = blendSeconds;
    blendFrom_.clear();
    if (blendSeconds <= 0) return;

    // Records the present pose of the nodes that the new clip moves, one value for each track in
    // track order, because Sample looks them up by the track's index.
    for (const Clip::Track& track : states_[state].Motion.tracks_) {
        const Node& node = *track.Target;
        const Quat turn = node.LocalRotation();
        switch (track.What) {
            case Clip::Property::Position: blendFrom_.emplace_back(node.LocalPosition(), 0); break;
            case Clip::Property::Rotation: blendFrom_.emplace_back(turn.x, turn.y, turn.z, turn.w); break;
            case Clip::Property::Scale: blendFrom_.emplace_back(node.LocalScale(), 0); break;
            case Clip::Property::Opacity: blendFrom_.emplace_back(node.Get<Rect>().Opacity); break;
        }
    }
}

void Animator::Sample() {
    const Clip& clip = states_[current_].Motion;
    // Without a recorded pose the clip counts in full, which also avoids dividing by a blend time
    // of 0.
    const float share = blendFrom_.empty() ? 1 : Eased(Ease::Smooth, blendTime_ / blendSeconds_);
    for (std::size_t i = 0; i < clip.tracks_.size(); ++i) {
        Node& node = *clip.tracks_[i].Target;
        const Vec3 value = Evaluate(clip.tracks_[i].Values, time_);
        const Vec4 from = share < 1 ? blendFrom_[i] : Vec4(0);
        switch (clip.tracks_[i].What) {
            case Clip::Property::Position: node.SetLocalPosition(Lerp(Vec3(from), value, share)); break;
            case Clip::Property::Rotation:
                // The rotation was stored as x, y, z, w, while this constructor takes w first.
                node.SetLocalRotation(Lerp(Quat(from.w, from.x, from.y, from.z), Euler(value), share));
                break;
            case Clip::Property::Scale: node.SetLocalScale(Lerp(Vec3(from), value, share)); break;
            case Clip::Property::Opacity: node.Get<Rect>().Opacity = Clamp01(Lerp(from.x, value.x, share)); break;
        }
    }
    // Drivers get the clip's value as it is, even during a blend.
    for (const Clip::Driver& driver : clip.drivers_) driver.Apply(Evaluate(driver.Values, time_));
}

// Raises events later than `from` and no later than `to`, so one on the border of two steps is
// raised once.
void Animator::RaiseCues(float from, float to) {
    const int entry = entries_;
    for (const Clip::Cue& cue : states_[current_].Motion.cues_) {
        if (cue.Time > from && cue.Time <= to) cue.Call();
        if (entry != entries_) return;  // The event hid the node or played another state.
    }
}

}  // namespace engine
