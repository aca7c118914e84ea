/*
 * Moves nuts between studs, tin and hand, and turns them with the wrench. A nut on a stud is
 * linked both ways, through screw_ and MyNut; one that has landed in the tin is listed in nuts_.
 * The wrench snaps onto a nut and ends the touch, and the next press turns it by changing
 * HardnessValue. On release, a nut opened far enough flies to the tin, and FlatTire hears when
 * closing has made all of them tight.
 */
#include "minigames/flat_tire/nuts.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "minigames/flat_tire/flat_tire.h"

namespace game {
namespace {

constexpr float kSnapDistance = 34;
constexpr float kTinSlideSeconds = 1;
constexpr float kLongestTap = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kCarriedNutX = 0.3f;
constexpr float kTinReach = 0.36f;
constexpr float kCarriedWrenchReach = 0.46f;
constexpr float kTurningWrenchReach = 0.8f;

/// Degrees that take a nut from loose to tight.
constexpr float kMaxFullRotate = 720;
/// How much of the finger's turn a nut of that tightness follows.
const engine::Curve kHardnessRotateCurve{
    {0, 1.3f}, {0.7f, 1.1f, engine::Ease::Linear}, {1, 0.6f, engine::Ease::Linear}};

}  // namespace

Ghoti::Ghoti(Vec3 atHand, Vec3 away, Animator& animator)
    : HandTool(kTinReach, 0), atHand_(atHand), away_(away), animator_(animator) {
    GetNode().SetPosition(away);
}

void Ghoti::ChangeLoc(LocState state) {
    // IsAtHand changes at once, though the slide takes a second, so nuts can be taken while the
    // tin still moves.
    state_ = state;
    // An unfinished slide is stopped, or two routines would pull the tin to different places. The
    // new one starts from wherever the tin is now.
    StopRoutines();
    StartRoutine(Slide(IsAtHand() ? atHand_ : away_));
}

Routine Ghoti::Slide(Vec3 to) {
    const Vec3 from = GetNode().Position();
    for (float elapsed = 0; elapsed < kTinSlideSeconds;) {
        co_await engine::NextStep();
        elapsed += Time().Delta();
        GetNode().SetPosition(engine::Lerp(from, to, elapsed / kTinSlideSeconds));
    }
}

void Ghoti::Add(FlatTureNut& nut) {
    nuts_.push_back(&nut);
    engine::PlaySound("effects/coin");
    // wasFull_ stays set, so taking a nut out and putting it back as the fourth does not report
    // the end of opening again.
    if (nuts_.size() == 4 && !std::exchange(wasFull_, true)) FlatTire::Instance().EndOpeningNuts();
}

bool Ghoti::Pressed(Vec3) {
    pressedAt_ = Time().Now();
    return true;
}

void Ghoti::Released() {
    if (Time().Now() - pressedAt_ < kLongestTap) animator_.SetTrigger("Shake");
}

// In the tin its sheet lies before the tin's own, so a press there takes a nut out.
FlatTureNut::FlatTureNut(Node& model, FlatTyreScrew& screw) : HandTool(kTinReach, 0.01f), model_(model) {
    SetScrew(screw);
    // SetScrew leaves the nut loose, as when a hand puts it on. A new nut starts tight, so this
    // must come after it.
    HardnessValue = 1;
}

void FlatTureNut::SetScrew(FlatTyreScrew& screw) {
    CurrentState = State::OnScrew;
    HardnessValue = 0;
    screw_ = &screw;
    screw.MyNut = this;
    GetNode().SetParent(screw.GetNode());
    GetNode().SetLocalPosition(Vec3(0));
}

bool FlatTureNut::Pressed(Vec3) {
    Ghoti& tin = FlatTire::Instance().Parts.MyGhoti;
    if (CurrentState == State::OnScrew || !tin.IsAtHand()) return false;
    // A nut in flight already counts as InBox and can be caught: its flight stops here, and Remove
    // finds nothing to erase.
    StopRoutines();
    tin.Remove(*this);
    CurrentState = State::OnHold;
    model_.SetActive(true);
    return true;
}

void FlatTureNut::Held(Vec3 touch) {
    FollowFinger(touch, kCarriedNutX);
    const FlatTire& game = FlatTire::Instance();
    for (FlatTyreScrew* screw : game.Parts.MyScrews) {
        if (screw->MyNut || !game.AreNear(GetNode(), screw->GetNode(), kSnapDistance)) continue;
        SetScrew(*screw);
        // Released would send the nut straight back to the tin, so the touch ends without it.
        EndTouch();
        engine::PlaySound("effects/tick");
        return;
    }
}

void FlatTureNut::GotoBox() {
    // Both ends of the link are cleared together, which frees the stud for another nut. A nut
    // dropped from the hand has no stud to leave.
    if (screw_) std::exchange(screw_, nullptr)->MyNut = nullptr;
    CurrentState = State::InBox;
    StartRoutine(Fly());
}

Routine FlatTureNut::Fly() {
    Ghoti& tin = FlatTire::Instance().Parts.MyGhoti;
    const Vec3 from = GetNode().Position();
    for (float elapsed = 0; elapsed < kFlightSeconds;) {
        co_await engine::NextStep();
        elapsed += Time().Delta();
        // The tin's head is read anew in each step, as the tin may be sliding meanwhile.
        GetNode().SetPosition(engine::Lerp(from, tin.Head(), elapsed / kFlightSeconds));
    }
    GetNode().SetParent(tin.GetNode());
    GetNode().SetLocalPosition(Vec3(0));
    model_.SetActive(false);
    // Added only on landing, so the fourth nut ends the opening when it is in the tin, not when it
    // leaves the stud.
    tin.Add(*this);
}

FlatTyreWrench::FlatTyreWrench(Node& handle)
    : HandTool(kCarriedWrenchReach, 0.1f), handle_(handle), rest_(GetNode().Position()) {}

void FlatTyreWrench::Active() {
    SetNut(nullptr);
    GetNode().SetPosition(rest_);
    GetNode().SetActive(true);
}

void FlatTyreWrench::SetNut(FlatTureNut* nut) {
    nut_ = nut;
    SetReach(nut ? kTurningWrenchReach : kCarriedWrenchReach);
    if (nut) {
        GetNode().SetPosition(nut->GetNode().Position());
    } else {
        // Only x returns to the carrying plane. The wrench stays beside the nut in y and z, ready
        // to be carried on.
        GetNode().SetX(rest_.x);
    }
}

bool FlatTyreWrench::Pressed(Vec3 touch) {
    degrees_ = AngleOf(touch, GetNode());
    return true;
}

void FlatTyreWrench::Held(Vec3 touch) {
    if (nut_) {
        TurnNut(TurnStep(degrees_, AngleOf(touch, GetNode())));
    } else {
        Carry(touch);
    }
}

void FlatTyreWrench::Carry(Vec3 touch) {
    FollowFinger(touch, rest_.x);
    const FlatTire& game = FlatTire::Instance();
    for (FlatTureNut* nut : game.Parts.MyNuts) {
        // A nut that is done lets the wrench pass, or the wrench could never be taken off it.
        const bool done = nut->CurrentType == FlatTureNut::OpenClose::Closing && nut->IsTight();
        if (nut->CurrentState != FlatTureNut::State::OnScrew || done) continue;
        if (!game.AreNear(GetNode(), nut->GetNode(), kSnapDistance)) continue;
        SetNut(nut);
        // Without Released, which would check the nut at once and send off a loose one that is to
        // be opened. The finger must press again, and that gives the turning a fresh start angle.
        EndTouch();
        engine::PlaySound("effects/tick");
        return;
    }
}

void FlatTyreWrench::TurnNut(float step) {
    float& tightness = nut_->HardnessValue;
    const bool closing = nut_->CurrentType == FlatTureNut::OpenClose::Closing;
    // Closing follows only positive steps, and none once tightness is past 1. Opening follows only
    // negative ones.
    if (closing ? step <= 0 || tightness > 1 : step >= 0) return;
    if (tightness < 0) {
        // LetGo runs Released, which takes the wrench off and sends the opened nut to the tin.
        // nut_ is null after that, so nothing below may run.
        LetGo();
        return;
    }

    const auto quarterTurns = [&tightness] { return std::floor(tightness * kMaxFullRotate / 90); };
    // A finger step of 45 at range_ 1 turns the nut 45 degrees and adds 45 / 720 = 0.0625. From
    // 0.11 to 0.1725 the count goes from floor(0.88) = 0 to floor(1.38) = 1, so the ratchet
    // sounds.
    const float before = quarterTurns(), degrees = range_ * step;
    handle_.Rotate({degrees, 0, 0});
    nut_->Turn(degrees);
    tightness += degrees / kMaxFullRotate;
    // Sets the share for the next step. It is 0.6 at tight and 1.3 at loose, so the last degrees
    // of closing take the most finger.
    range_ = engine::Evaluate(kHardnessRotateCurve, tightness);
    if (quarterTurns() != before) engine::PlaySound("effects/ratchet");
}

void FlatTyreWrench::Released() {
    if (!nut_) return;
    FlatTureNut& nut = *nut_;
    const bool closing = nut.CurrentType == FlatTureNut::OpenClose::Closing;
    // An unfinished nut keeps the wrench, so the turning can be spread over several touches.
    // Opening is done below 0.1, with less than 72 of the 720 degrees left, and closing from 0.9
    // up.
    if (closing ? !nut.IsTight() : !nut.IsLoose()) return;
    SetNut(nullptr);

    FlatTire& game = FlatTire::Instance();
    if (!closing) {
        nut.GotoBox();
    } else if (std::ranges::all_of(game.Parts.MyNuts, &FlatTureNut::IsTight)) {
        game.EndNutsClosing();
    }
}

}  // namespace game
