// Coins and helmets. They have no collider: the bike takes what lies in its lane as it comes level with it.
#pragma once

#include "art/props/pickups.h"
#include "road/objects/environment_object.h"

namespace game {

class LanePickup : public EnvironmentObject {
public:
    void Activate(int lineNumber, float z, LineManager& lines) override;
    /// Shows it as a part of a tunnel's layout, where only a bike in the metro takes it.
    void RefreshActive() override;
    /// Hangs it on the arc of a ramp, unlisted. It leaves `parent` again when it is taken, hidden or placed anew.
    void JumpCoinActive(Node& parent, Vec3 localPosition, int lineNumber, LineManager& lines);
    void Interact() override;
    void Deactive() override;

protected:
    using ModelBuilder = art::Pickup (*)(Node&, std::function<void()>);
    LanePickup(ObstacleType type, ModelBuilder build);

    const art::Pickup model_;

private:
    void Update() override;

    /// What taking it gives.
    virtual void Reward() = 0;
    /// The bike has gone by without taking it.
    virtual void Passed() {}
    void LeaveRamp();

    Node& stock_;
    bool canUse_ = false;
    bool jumpCoin_ = false;
    bool isOtherSideCoin_ = false;
};

class Coin : public LanePickup {
public:
    Coin() : LanePickup(ObstacleType::Coin, art::BuildCoin) {}

private:
    void Reward() override;
};

/// Saves the rider from one crash, for a while.
class EO_Helmet : public LanePickup {
public:
    EO_Helmet() : LanePickup(ObstacleType::Helmet, art::BuildHelmetPickup) {}

    void Activate(int lineNumber, float z, LineManager& lines) override;

private:
    void Reward() override;
};

}  // namespace game
