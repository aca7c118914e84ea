#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace engine {

/// A state machine of clips, steered by named parameters. It runs the same with no window, since the game's flow
/// hangs on its events.
///
///     animator.AddState("Stand", stand);
///     animator.AddState("Wave", wave);
///     animator.AddTransition("Stand", "Wave").When("Near", true).Blend(0.2f);
///     animator.AddTransition("Wave", "Stand").AtEnd();
///
/// Hiding the node takes it back to its first state and clears the parameters; what is set while it is hidden counts
/// when it is shown. `SetEnabled(false)` only holds it still. A parameter that was never set is 0.
class Animator : public Component {
public:
    /// As the source of a transition: every state but the transition's own target (a trigger restarts that too).
    static constexpr std::string_view kAnyState = "*";

    /// Taken when all its conditions hold. The first such, in the order added, wins; one is taken in a step.
    class Transition {
    public:
        /// A bool or int parameter has this value.
        Transition& When(std::string parameter, int value);
        Transition& Unless(std::string parameter, int value);
        /// The trigger is set; taking the transition clears it.
        Transition& OnTrigger(std::string trigger);
        /// The clip has played to its end at least once.
        Transition& AtEnd();
        /// Eases from the pose of the moment into the new clip.
        Transition& Blend(float seconds);

    private:
        friend class Animator;
        enum class Test { Equal, Different, Trigger };
        struct Condition {
            int Parameter;  ///< Its place among the animator's parameters.
            Test Kind;
            int Value;
        };

        explicit Transition(Animator& owner) : owner_(&owner) {}

        Animator* owner_;
        int from_ = 0;
        int to_ = 0;
        std::vector<Condition> conditions_;
        bool atEnd_ = false;
        float blend_ = 0;
    };

    /// The first state added is the one it starts in. With `speedParameter`, that float multiplies the clip's speed.
    void AddState(std::string name, Clip clip = {}, std::string speedParameter = {});
    /// Both states must have been added; throws otherwise.
    Transition& AddTransition(std::string_view from, std::string_view to);

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Starts a state from its beginning, whatever the transitions say. Throws for an unknown one.
    void Play(std::string_view state, float blendSeconds = 0);
    /// Back to the first state, with no parameter set.
    void Rewind();
    const std::string& CurrentState() const;

    float Speed = 1;
    bool Unscaled = false;  ///< Runs on while the game is paused.

private:
    struct State {
        std::string Name;
        Clip Motion;
        int SpeedParameter;  ///< Or -1.
    };
    struct Parameter {
        std::string Name;
        float Value;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

    int IndexOf(std::string_view state) const;
    /// Where the parameter is kept, which it is from then on. Transitions look theirs up once, not in every step.
    int SlotOf(std::string_view parameter);
    float ValueAt(int slot) const { return parameters_[slot].Value; }
    bool IsOpen(const Transition& transition) const;
    void TakeOpenTransition();
    void Enter(int state, float blendSeconds);
    void Sample();
    void RaiseCues(float from, float to);

    std::deque<State> states_;
    std::deque<Transition> transitions_;
    std::vector<Parameter> parameters_;  ///< A few, so a search along them is quick.
    int current_ = 0;
    int entries_ = 0;  ///< Counts changes of state, so that an event which causes one is noticed.
    float time_ = 0;
    bool fresh_ = true;     ///< The state has not been played yet.
    bool ended_ = false;    ///< The clip has reached its end at least once.
    bool resting_ = false;  ///< The last pose is written and nothing moves any more.
    /// No transition was open, and nothing that they look at has changed since: the state, its end, a parameter.
    bool settled_ = false;
    float blendSeconds_ = 0;
    float blendTime_ = 0;
    std::vector<Vec4> blendFrom_;  ///< One value for each track of the current clip.
};

}  // namespace engine
