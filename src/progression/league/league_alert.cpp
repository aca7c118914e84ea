/*
 * Plays queued counter steps one after another on a sliding toast. Code and animator drive each
 * other: `Show` queues a step and, from Off, sets the bool "Show"; the slide-in clip then calls
 * `OnFadeIn`, which triggers the number clip, and that calls `OnChangeNumber` halfway. After
 * `WaitTime`, `ShowNext` either starts the next step or lets the toast slide out, which ends in
 * `OnFadeOut`.
 */
#include "progression/league/league_alert.h"

#include "engine/audio/audio.h"
#include "foundation/ui/theme.h"

namespace game {

LeagueAlert::LeagueAlert(Animator& animator, Label& numberText, Label& titleText)
    : animator_(animator), numberText_(numberText), titleText_(titleText) {}

void LeagueAlert::Show(data step) {
    titleText_.SetText(step.match.AlertTitle);
    queue_.push_back(std::move(step));
    // In any other state the step only waits: `ShowNext` picks it up, or `OnFadeOut` if the toast
    // is already leaving.
    if (state_ == State::Off) Activate();
}

void LeagueAlert::Activate() {
    if (queue_.empty()) return;
    numberText_.SetText(std::to_string(queue_.front().startNumber));
    animator_.SetBool("Show", true);
    state_ = State::FadeIn;
}

void LeagueAlert::OnFadeIn() {
    state_ = State::ShowingNumber;
    animator_.SetTrigger("ShowNumber");
}

void LeagueAlert::OnChangeNumber() {
    engine::PlaySound("effects/ding");
    numberText_.SetText(std::to_string(queue_.front().endNumber));
    // The step on display stays at the front until its end number has been read; from here on the
    // front is the next step.
    queue_.pop_front();
    After(WaitTime, [this] { ShowNext(); });
}

void LeagueAlert::ShowNext() {
    if (queue_.empty()) {
        animator_.SetBool("Show", false);
        state_ = State::FadeOut;
    } else {
        numberText_.SetText(std::to_string(queue_.front().startNumber));
        // The toast is already in place, so the slide-in is skipped and only the number clip is
        // triggered again.
        OnFadeIn();
    }
}

void LeagueAlert::OnFadeOut() {
    state_ = State::Off;
    // Steps that arrived during the slide-out bring the toast straight back.
    Activate();
}

void LeagueAlert::OnDisable() {
    CancelCalls();
    queue_.clear();
    state_ = State::Off;
}

LeagueAlert& BuildLeagueAlert(Node& parent) {
    using namespace theme;
    using engine::Clip;
    Node& toast = AddPlate(parent, "LeagueAlert", Inside(anchor::kLeft, {20, 110}, {330, 84}));
    AddPicture(toast, "Trophy", Inside(anchor::kRight, {14, 0}, {60, 60}), "progression/trophy");
    Label& title = AddText(toast, "Title", Fill(100, 8, 80, 8), {}, Right(Sized(kBody, 24)));
    Label& number = AddText(toast, "Number", Inside(anchor::kLeft, {16, 0}, {84, 64}), {}, kNumber);

    auto& animator = toast.Add<Animator>();
    auto& alert = toast.Add<LeagueAlert>(animator, number, title);
    // The toast is built at its resting place, which serves as the end of the slide; the start
    // lies 240 units to the left.
    const Vec3 in = toast.LocalPosition();
    const Vec3 out = in - Vec3(240, 0, 0);
    constexpr float kSlide = 0.25f;
    toast.Get<Rect>().Opacity = 0;
    animator.AddState("Off", Clip().Fade(toast, {{0, 0}}));
    animator.AddState("In", Clip::Once(kSlide)
                                .Fade(toast, {{0, 0}, {kSlide, 1}})
                                .Move(toast, {{0, out}, {kSlide, in, engine::Ease::Out}})
                                .Event(kSlide, [&alert] { alert.OnFadeIn(); }));
    // The digits change at 0.3 seconds, when the number is at its largest.
    animator.AddState(
        "Number", Clip::Once(0.5f).Scale(number.GetNode(), {{0.15f, 1}, {0.3f, 1.6f}, {0.5f, 1}}).Event(0.3f, [&alert] {
            alert.OnChangeNumber();
        }));
    animator.AddState("Out", Clip::Once(kSlide)
                                 .Fade(toast, {{0, 1}, {kSlide, 0}})
                                 .Move(toast, {{0, in}, {kSlide, out, engine::Ease::In}})
                                 .Event(kSlide, [&alert] { alert.OnFadeOut(); }));
    animator.AddTransition("Off", "In").When("Show", true);
    // When `OnFadeOut` finds more steps, the animator still stands in "Out", so it needs a way in
    // from there as well as from "Off".
    animator.AddTransition("Out", "In").When("Show", true);
    animator.AddTransition(Animator::kAnyState, "Number").OnTrigger("ShowNumber");
    animator.AddTransition("Number", "Out").When("Show", false);
    return alert;
}

}  // namespace game
