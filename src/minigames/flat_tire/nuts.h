// The nuts, their studs and tin, and the wrench that turns them.
#pragma once

#include <vector>

#include "minigames/flat_tire/hand_tool.h"

namespace game {

class FlatTureNut;

/// A stud of the hub.
class FlatTyreScrew : public Component {
public:
    FlatTureNut* MyNut = nullptr;
};

/// The tin that keeps the loose nuts. It slides in when it is needed, and rattles when it is tapped.
class Ghoti : public HandTool {
public:
    enum class LocState { Inpos, Out };

    /// It starts at `away`.
    Ghoti(Vec3 atHand, Vec3 away, Animator& animator);

    void ChangeLoc(LocState state);
    /// Where nuts fly to.
    Vec3 Head() const { return GetNode().ToWorld({0, 0.13f, 0}); }
    /// The first time it holds four, the nuts are all off.
    void Add(FlatTureNut& nut);
    void Remove(FlatTureNut& nut) { std::erase(nuts_, &nut); }
    /// Null when it is empty.
    FlatTureNut* GetNut() const { return nuts_.empty() ? nullptr : nuts_.front(); }
    bool IsAtHand() const { return state_ == LocState::Inpos; }

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3) override {}
    void Released() override;
    Routine Slide(Vec3 to);

    Vec3 atHand_;
    Vec3 away_;
    Animator& animator_;
    LocState state_ = LocState::Out;
    std::vector<FlatTureNut*> nuts_;
    double pressedAt_ = 0;
    bool wasFull_ = false;
};

class FlatTureNut : public HandTool {
public:
    enum class State { OnScrew, OnHold, InBox };
    enum class OpenClose { Opening, Closing };

    /// It starts tight on `screw`.
    FlatTureNut(Node& model, FlatTyreScrew& screw);

    /// Leaves its stud, if it has one, and flies into the tin.
    void GotoBox();
    void Turn(float degrees) { model_.Rotate({degrees, 0, 0}); }
    bool IsTight() const { return HardnessValue >= 0.9f; }
    bool IsLoose() const { return HardnessValue < 0.1f; }

    State CurrentState = State::OnScrew;
    OpenClose CurrentType = OpenClose::Opening;
    float HardnessValue = 1;  ///< 1 is tight, 0 loose.

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3 touch) override;
    void Released() override { GotoBox(); }
    void SetScrew(FlatTyreScrew& screw);
    Routine Fly();

    Node& model_;
    FlatTyreScrew* screw_ = nullptr;
};

/// Carried to a nut it snaps on; then a finger that goes round turns the nut: anticlockwise off, clockwise on.
class FlatTyreWrench : public HandTool {
public:
    /// It starts where it lies at rest.
    explicit FlatTyreWrench(Node& handle);

    /// Shows it in its resting place.
    void Active();
    void Dective() { GetNode().SetActive(false); }
    bool IsOnNut() const { return nut_ != nullptr; }

private:
    bool Pressed(Vec3 touch) override;
    void Held(Vec3 touch) override;
    void Released() override;
    void Carry(Vec3 touch);
    void TurnNut(float step);
    void SetNut(FlatTureNut* nut);

    Node& handle_;
    Vec3 rest_;
    FlatTureNut* nut_ = nullptr;
    float degrees_ = 0;
    float range_ = 1;  ///< The share of the finger's turn that the nut follows.
};

}  // namespace game
