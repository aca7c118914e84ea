// The small things that hang on the player's bike. Each fills the node that it is added to.
#pragma once

#include <vector>

#include "art/bikes/bike.h"

namespace engine {
class Sprite;
class Trail;
}  // namespace engine

namespace game {

struct LineManager;

/// The glow of the brake light.
class BackLight : public Component {
public:
    BackLight(Node& rightLamp, Node& leftLamp);

    void TurnOn() const { SetLit(true); }
    void TurnOff() const { SetLit(false); }
    /// Whether it is drawn at all, lit or not.
    void SwitchOff(bool drawn) const;

private:
    void SetLit(bool lit) const;

    std::vector<engine::Sprite*> glows_;
};

/// The parcel on the rack, hidden at first.
class Motor_Box : public Component {
public:
    Motor_Box();

    void Active();
    /// Shrinks it away.
    void Hide();
    void Deactive() const { box_.Box.SetActive(false); }

private:
    const art::ParcelBox box_;
};

/// Streaks of speed that grow behind the bike while it is active.
class AirTrailSystem : public Component {
public:
    explicit AirTrailSystem(const art::Bike& bike);

    void Activate() { Active = true; }
    void Deactive() { Active = false; }
    bool Active = false;

private:
    void Update() override;

    std::vector<engine::Trail*> trails_;
};

/// An arrow beside the bike that points to the side where a passenger gets off, until the bike is in that lane.
class ArrowSystem : public Component {
public:
    explicit ArrowSystem(const LineManager& lines);

    /// For six seconds at most.
    void Active(bool right);
    void Deactive();

    Node& ArrowRight;
    Node& ArrowLeft;

private:
    void Update() override;

    const LineManager& lines_;
    bool actived_ = false;
    bool right_ = false;
};

}  // namespace game
