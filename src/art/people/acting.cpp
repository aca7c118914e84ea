/*
 * Works out poses from plain formulas and turns them into the clips and transitions of a figure's
 * animator. An act maps a moment from 0 to 1 to a Stance; Director::Film samples it at even steps,
 * and for each sample Angles gives the joint rotations and HipPosition the height that stands the
 * figure on its feet. Rehearse picks the idle act, films a clip for each state, then links the
 * states by the names they were added under.
 */
#include "art/people/acting.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"

namespace game::art {
namespace {

using engine::Clip;
using engine::Ease;

/// Angles are in degrees, and mean the same on both sides.
struct ArmPose {
    float Forward = 0;
    float Out = 8;
    float Elbow = 12;
    float Inward = 0;  ///< Swings the raised arm across the body.
    float Flap = 0;    ///< Bends the elbow sideways, away from the body.
};

struct LegPose {
    float Forward = 0;
    float Knee = 0;
    float Out = 2;
    float Toe = 0;  ///< Points it down; at 0 the sole is level.
};

/// The hips sink by themselves until the lower foot stands on the ground.
struct Stance {
    ArmPose LeftArm;
    ArmPose RightArm;
    LegPose LeftLeg;
    LegPose RightLeg;
    Vec3 Chest{0};
    Vec3 Head{0};
    float Twist = 0;  ///< Of the hips.
    Vec3 Shift{0};    ///< Of the whole figure: a hop, a sway.
};

/// A stance for each moment of a clip, from 0 to 1.
using Act = Stance (*)(float);

// One full swing for each whole step of t. Looping acts multiply t by whole numbers, so Wave(2 *
// t) is back at 0 when t reaches 1 and the loop closes without a jump. Wave(t / 2) rises from 0 to
// 1 and falls back once, which suits clips that play once.
float Wave(float t) { return std::sin(2 * engine::kPi * t); }
float Pulse(float t) { return std::max(0.0f, Wave(t)); }

Stance Stand(float t) {
    const ArmPose arm{.Forward = -6, .Out = 10 + Wave(2 * t), .Elbow = 22, .Flap = -7};
    return {
        arm, arm, {.Out = 4}, {.Forward = 4, .Knee = 6, .Out = 4}, {Wave(2 * t), 3 * Wave(t), 0}, {0, 14 * Wave(t), 2}};
}

Stance Hail(float t) {
    const LegPose leg{.Forward = 5 * Pulse(t), .Knee = 10 * Pulse(t), .Out = 5};
    return {{.Out = 16}, {10, 112 + 12 * Wave(t), 0, 0, 48 + 22 * Wave(t - 0.12f)}, leg, leg, {0, 0, 6 + 2 * Wave(t)},
            {-4, 0, 4}};
}

// With a swing of 27 and a lift of 45 the thigh goes from 36 degrees in front to 18 behind, as the
// lift adds a constant 9. The knee bends most at t = 0.95, while the thigh swings forwards, so
// that the foot clears the ground. The toe points down while the leg is behind and tips up by 10
// in front.
LegPose Stride(float t, float swing, float lift) {
    return {swing * Wave(t) + lift * 0.2f, 8 + lift * Pulse(t + 0.3f), 2, 22 * Pulse(t + 0.42f) - 10 * Pulse(t)};
}

// Each arm swings against the leg on its own side: at s = 1 the left leg is forward and the left
// arm 26 degrees back. The right leg runs half a cycle after the left.
Stance Walk(float t) {
    const float s = Wave(t);
    return {{-26 * s, 10, 20 - 8 * s},
            {26 * s, 10, 20 + 8 * s},
            Stride(t, 27, 45),
            Stride(t + 0.5f, 27, 45),
            {4, -10 * s, 0},
            {-2, 5 * s, 0},
            5 * s};
}

Stance Run(float t) {
    const float s = Wave(t);
    return {{20, 135 + 18 * s, 10, 0, 20 * s},
            {20, 135 - 18 * s, 10, 0, -20 * s},
            Stride(t, 46, 90),
            Stride(t + 0.5f, 46, 90),
            {10, -8 * s, 0},
            {-14, 0, 0},
            6 * s,
            {0, 0.16f * s * s, 0}};
}

Stance Startle(float t) {
    const ArmPose arm{20, 125, 20};
    const LegPose leg{30, 60, 22, 20};
    return {arm, arm, leg, leg, {-12, 0, 0}, {-10, 0, 0}, 0, {0, 0.5f * Wave(t / 2), 0}};
}

Stance Holding(Stance stance) {
    stance.LeftArm = stance.RightArm = {28, 6, 62};
    stance.Chest = {-4, 0, 0};
    return stance;
}

Stance Carry(float t) { return Holding(Stand(t)); }
Stance CarryWalking(float t) { return Holding(Walk(t)); }

Stance Stoop(float t) {
    const float low = Wave(t / 2);
    const ArmPose arm{20 + 45 * low, 8, 25};
    const LegPose leg{70 * low, 115 * low, 10};
    return {arm, arm, leg, leg, {50 * low, 0, 0}, {-20 * low, 0, 0}, 0, {0, 0, -0.1f * low}};
}

Stance Sit(float t) {
    const ArmPose arm{22, 6, 40, 10};
    const LegPose leg{85, 85, 6};
    return {arm, arm, leg, leg, {Wave(2 * t), 0, 0}, {0, 14 * Wave(t), 0}};
}

Stance Cheer(float t) {
    const ArmPose arm{10, 120 + 15 * Wave(t), 10, 0, 35};
    const LegPose leg{25 * Pulse(t + 0.5f), 50 * Pulse(t + 0.5f), 7, 25 * Pulse(t)};
    return {arm, arm, leg, leg, {-4, 0, 0}, {-8, 0, 0}, 0, {0, 0.22f * Pulse(t), 0}};
}

Stance Beg(float t) {
    const LegPose leg{8, 16, 4};
    return {{22, 10, 100, 50},  {42 + 6 * Wave(2 * t), 10, 48, -14}, leg, leg, {3 * Wave(t), -8, 0},
            {4 * Wave(t), 8, 9}};
}

Stance Dance(float t) {
    const auto kick = [](float lift) { return LegPose{10 + 48 * lift, 20 + 65 * lift, 6 + 16 * lift, 20 * lift}; };
    return {{15, 80 - 14 * Wave(t), 10, 0, 55 + 25 * Wave(2 * t)},
            {15, 120 + 10 * Wave(t), 0, 0, 30 + 22 * Wave(4 * t)},
            kick(Pulse(t)),
            kick(Pulse(t + 0.5f)),
            {0, 0, 9 * Wave(t)},
            {-4, 0, -12 * Wave(t)},
            20 * Wave(t),
            {0.06f * Wave(t), 0.09f * std::abs(Wave(t)), 0}};
}

Stance Halt(float t) {
    return {{-15, 40, 0, 0, -85}, {75, 25, 75, 0, 18 * Wave(t)}, {.Out = 7}, {.Out = 7}, {-3, -10, 0}, {0, 10, 0}};
}

Stance WriteTicket(float t) {
    return {{25, 6, 80, 35},     {28, 14, 85 + 6 * Wave(3 * t), 38 + 10 * Wave(t)}, {.Out = 6}, {.Out = 6}, {4, 0, 0},
            {16, 8 * Wave(t), 0}};
}

/// Turns acts into the clips of one figure.
class Director {
public:
    Director(const Figure& figure, const Look& look) : figure_(figure), look_(look) {}

    void Strike(const Stance& stance) const {
        const auto angles = Angles(stance);
        for (int joint = 0; joint < kJointCount; ++joint) figure_.Joints[joint]->SetLocalEuler(angles[joint]);
        figure_[Joint::Hips].SetLocalPosition(HipPosition(stance));
    }

    // Stores frames + 1 keys, both ends included, so that a loop ends in the pose it starts from.
    // `frames` has to be above 0, as t is divided by it, and high enough for the fastest wave in
    // the act, since the keys are joined by straight lines.
    Clip Film(Clip clip, Act act, int frames = 12) const {
        std::array<engine::Keys<Vec3>, kJointCount> turns;
        engine::Keys<Vec3> moves;
        for (int frame = 0; frame <= frames; ++frame) {
            const float t = static_cast<float>(frame) / static_cast<float>(frames);
            const Stance stance = act(t);
            const auto angles = Angles(stance);
            for (int joint = 0; joint < kJointCount; ++joint)
                turns[joint].push_back({t * clip.Length(), angles[joint], Ease::Linear});
            moves.push_back({t * clip.Length(), HipPosition(stance), Ease::Linear});
        }
        for (int joint = 0; joint < kJointCount; ++joint) {
            auto& keys = turns[joint];
            if (std::ranges::all_of(keys, [&](const auto& key) { return key.Value == keys[0].Value; }))
                keys = {keys[0]};
            clip.Turn(*figure_.Joints[joint], keys);
        }
        return clip.Move(figure_[Joint::Hips], std::move(moves));
    }

private:
    std::array<Vec3, kJointCount> Angles(const Stance& stance) const {
        std::array<Vec3, kJointCount> angles{};
        // Reaches the joints further down a limb by offset, so Joint has to list each limb from
        // the top down without gaps.
        const auto at = [&](Joint joint, int below = 0) -> Vec3& { return angles[static_cast<int>(joint) + below]; };
        const auto setArm = [&](Joint joint, const ArmPose& arm, float side) {
            // Holds the arms away from a broad body: a Belly of 0.1 opens them by 6 degrees more.
            const float bulk = 8 * look_.Muscle + 60 * look_.Belly;
            at(joint) = {-arm.Forward - look_.Stoop, -side * arm.Inward, side * (arm.Out + bulk)};
            at(joint, 1) = {-arm.Elbow, 0, side * arm.Flap};
        };
        const auto setLeg = [&](Joint joint, const LegPose& leg, float side) {
            at(joint) = {-leg.Forward, 0, side * leg.Out};
            at(joint, 1) = {leg.Knee, 0, 0};
            // Undoes the thigh and the knee, so that the sole is level at any bend: with 70 and
            // 115 the foot gets -45, and -70 + 115 - 45 = 0.
            at(joint, 2) = {leg.Forward - leg.Knee + leg.Toe, side * 7, -side * leg.Out};
        };
        at(Joint::Hips) = {0, stance.Twist, 0};
        // The stoop bends the chest; the head and the arms take it off again, so that the figure
        // still looks ahead and its arms hang plumb.
        at(Joint::Chest) = stance.Chest + Vec3(look_.Stoop, 0, 0);
        at(Joint::Head) = stance.Head - Vec3(look_.Stoop, 0, 0);
        setArm(Joint::LeftArm, stance.LeftArm, -1);
        setArm(Joint::RightArm, stance.RightArm, 1);
        if (look_.Holds != Prop::None && look_.Holds != Prop::Cane && !InRightHand(look_.Holds)) {
            // The wrist gives way, so that a bag hangs straight down.
            at(Joint::LeftHand).x = std::min(stance.LeftArm.Forward + stance.LeftArm.Elbow, 50.0f);
        }
        setLeg(Joint::LeftThigh, stance.LeftLeg, -1);
        setLeg(Joint::RightThigh, stance.RightLeg, 1);
        return angles;
    }

    Vec3 HipPosition(const Stance& stance) const {
        const auto height = [](const LegPose& leg) {
            return kThighLength * std::cos(glm::radians(leg.Forward)) +
                   kShinLength * std::cos(glm::radians(leg.Forward - leg.Knee)) +
                   0.15f * std::sin(glm::radians(std::max(leg.Toe, 0.0f)));
        };
        // The leg that reaches further down bears the figure; with the smaller height its foot
        // would sink into the ground. Shift comes on top, so a hop lifts both feet, and it grows
        // with Size like the legs do.
        return (stance.Shift + Vec3(0, kAnkleHeight + std::max(height(stance.LeftLeg), height(stance.RightLeg)), 0)) *
               look_.Size;
    }

    const Figure& figure_;
    const Look& look_;
};

/// One blink near the end of the clip.
Clip Blinking(Clip clip, Node& eyes) {
    // The clip has to be longer than 0.56, or the first key would come before its start. In a clip
    // of 4.5 the eyes begin to close at 3.94 and are open again at 4.1.
    const float end = clip.Length() - 0.4f;
    return clip.Stretch(eyes, {{end - 0.16f, Vec3(1)}, {end - 0.08f, {1, 0.1f, 1}}, {end, Vec3(1)}});
}

}  // namespace

void Rehearse(const Figure& figure, const Character& character, Node& eyes) {
    const Director director(figure, character.Looks);
    const float size = character.Looks.Size;
    Animator& motion = figure.Motion;
    const auto add = [&](const char* name, Clip clip, Act act, int frames = 12) {
        // One key holds the eyes open, in case Stand was left in the middle of a blink.
        motion.AddState(name, director.Film(std::move(clip), act, frames).Stretch(eyes, {{0, Vec3(1)}}));
    };

    const Act idle = character.Idle == Pastime::Beg ? Beg : character.Idle == Pastime::Dance ? Dance : Stand;
    if (character.Idle == Pastime::Dance) {
        // Dance contains Wave(4 * t), for which 12 frames would give three keys a swing; 32 give
        // eight.
        add("Stand", Clip::Loop(1.1f), idle, 32);
    } else {
        motion.AddState("Stand", Blinking(director.Film(Clip::Loop(4.5f * size), idle), eyes));
    }
    director.Strike(idle(0));
    add("Wave", Clip::Loop(0.62f), Hail);
    add("Walk", Clip::Loop(0.85f * size), Walk);
    add("Startled", Clip::Once(0.28f), Startle, 6);
    add("Run", Clip::Loop(0.42f), Run);
    // The handler keeps a reference to the figure's Events, so the figure has to stay alive and in
    // place for as long as the clip can play.
    add("PickUp", Clip::Once(0.9f).Event(0.62f, [&events = figure.Events] { events.OnPickedUp.Raise(); }), Stoop, 8);
    add("Carry", Clip::Loop(4), Carry, 8);
    add("CarryWalk", Clip::Loop(0.85f * size), CarryWalking);
    add("Sit", Clip::Loop(4), Sit, 8);
    add("Cheer", Clip::Loop(0.6f), Cheer);
    add("Halt", Clip::Once(0.9f), Halt, 8);
    add("Ticket", Clip::Loop(0.8f), WriteTicket);

    constexpr float kBlend = 0.15f;
    const auto link = [&](std::string_view from, std::string_view to) -> Animator::Transition& {
        return motion.AddTransition(from, to).Blend(kBlend);
    };
    // Startled lasts just 0.28, so the usual blend of 0.15 would take up more than half of it.
    link(Animator::kAnyState, "Startled").OnTrigger("Run").Blend(0.06f);
    link(Animator::kAnyState, "PickUp").OnTrigger("PickUp");
    link(Animator::kAnyState, "Halt").OnTrigger("Wasted");
    link("Startled", "Run").AtEnd();
    // Run has no parameter of its own: it ends once Walk is false, so Walk has to be true by the
    // time Startled is over.
    link("Run", "Stand").When("Walk", false);
    link("PickUp", "Carry").AtEnd();
    link("Halt", "Ticket").AtEnd();
    link("Ticket", "Walk").When("Walk", true);
    link("Wave", "Walk").When("Walk", true);
    link("Walk", "CarryWalk").When("PickedUp", true);
    link("Carry", "CarryWalk").When("Walk", true);
    link("CarryWalk", "Carry").When("Walk", false);
    link("CarryWalk", "Walk").When("PickedUp", false);
    // Each of these lasts for as long as its parameter holds.
    for (const auto& [state, parameter] : {std::pair{"Sit", "InCab"},
                                           {"Carry", "PickedUp"},
                                           {"Walk", "Walk"},
                                           {"Cheer", "Cheer"},
                                           {"Wave", "TakeTaxi"}}) {
        // Stand is the hub: a figure that leaves the cab passes through it before it walks.
        link("Stand", state).When(parameter, true);
        link(state, "Stand").When(parameter, false);
    }
}

}  // namespace game::art
