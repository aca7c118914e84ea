// The load of the delivery version: cartons that ride loose on the courier bike's bed, are thrown off by bumps, pits
// and ramps, and are handed over at a post. The bed's own physics keeps them on it; what the bike does to them (a
// swerve, a jolt, a change of speed) is passed on as forces.
#pragma once

#include <array>
#include <vector>

#include "foundation/vocabulary.h"

namespace engine {
class RigidBody;
}

namespace game {

class Nissan_Box;

/// A tick or a cross that rides beside the bike, on the side where its box left the bed, and faces the camera. It
/// lives exactly as long as its box.
class Nissan_Box_LookAt : public Component {
public:
    /// `box` is where the marker starts from; `tick` chooses the green tick over the red cross.
    Nissan_Box_LookAt(const Node& box, bool tick);

    bool Tick() const { return tick_; }

private:
    void LateUpdate() override;

    bool tick_;
    Vec3 offset_;  ///< From the bike, fixed when the marker appears.
};

/// The boxes on board. One stands in the drive scene of the delivery version.
class Nissan_BoxManager : public Component, public Singleton<Nissan_BoxManager> {
public:
    /// New boxes appear at `spawnPoint` and are attached to `bed`, which holds the solid floor and walls that they
    /// meet. A box that leaves the bed goes to `loose`, a node that stands still in the world.
    Nissan_BoxManager(Node& bed, Node& spawnPoint, Node& loose);

    static constexpr float kSecondsBetweenLosses = 1;
    static constexpr float kSecondsUntilGone = 5;

    bool IsHaveBox() const { return !boxes_.empty(); }
    int Count() const { return static_cast<int>(boxes_.size()); }

    /// Puts a new box on board.
    void Make();
    /// Throws a box off, at most once a second; false, changing nothing, when none is on board or one left less than
    /// a second ago.
    bool Pop();
    /// Hands a box over, whenever one is on board; false when none is. It counts as a box leaving for `Pop`.
    bool ForcePop();

    Event<> OnBoxAdded;
    Event<> OnBoxLost;
    Event<> OnBoxDelivered;

    Node& Loose() const { return loose_; }

private:
    void Update() override;
    /// Takes a box at random off the list, and makes it leave the bed.
    void Leave(bool delivered);

    Node& bed_;
    Node& spawnPoint_;
    Node& loose_;
    std::vector<Handle<Nissan_Box>> boxes_;
    double lastTime_ = -1e9;
};

/// One box. It remembers the last seven steps of its place and of the bike's speed, and pushes itself by what changed
/// over them.
class Nissan_Box : public Component {
public:
    static constexpr std::size_t kHistory = 7;

    /// Fills its node with a carton of a random size and weight, on `bed`.
    Nissan_Box(Node& bed, Node& loose);

    /// Leaves the bed, up and backwards, and goes a few seconds later with its marker.
    void Pop(bool delivered);

    engine::RigidBody& Body() const { return body_; }
    bool OnBed() const { return onBed_; }
    const Nissan_Box_LookAt* Marker() const { return marker_.Get(); }

private:
    void Start() override;
    void LateUpdate() override;
    void Push();

    Node& loose_;
    Collider& collider_;
    engine::RigidBody& body_;
    Animator& animator_;
    bool onBed_ = true;
    std::array<Vec3, kHistory> places_{};  ///< The newest first.
    std::array<float, kHistory> speeds_{};
    Handle<Nissan_Box_LookAt> marker_;
};

}  // namespace game
