// What a ride leaves on the road and throws into the air. Each fills the node that it is added to.
#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace engine {
class Particles;
}

namespace game {

class CoinVoice;

/// Skid marks. They stay where they were put until the newest needs the place of the oldest.
class TireTrail : public Component {
public:
    static constexpr int Numbers = 30;

    TireTrail();

    /// Adds a mark at this point of the road, unless the last is too near.
    void MakeTireTrail(Vec3 underWheel);

private:
    std::vector<Node*> quads_;
    std::size_t next_ = 0;
    float lastMakePositionEnd_;
};

/// A box or a bag that flies between a passenger and the bike for a second.
class PassengerIcon : public Component {
public:
    PassengerIcon();

    void Show(bool isBox, const Node& from, const Node& to);

private:
    void LateUpdate() override;

    Node& box_;
    Node& bag_;
    Handle<const Node> goal_;
};

/// The shower of coins when a fare or a bonus is paid.
class ShipmentCoinPack : public Component {
public:
    ShipmentCoinPack();

    /// The higher the tier, from 1 to 3, the more coins; any other has none.
    void Active(const Node& over, int tier);

private:
    Routine Pour(Handle<const Node> over, int bursts);

    engine::Particles& coins_;
    CoinVoice& voice_;
};

/// All of the above, and the dust and sparks of a crash.
class MatchEffects : public Component {
public:
    MatchEffects();

    void ShowAccident(Vec3 place) const;

    TireTrail& MyTireTrail;
    PassengerIcon& MyPassengerIcon;
    ShipmentCoinPack& MyCoinPack;

private:
    Node& accident_;
};

}  // namespace game
