#pragma once

#include <array>
#include <deque>
#include <optional>

#include "road/road_tuning.h"
#include "road/spawner/pool.h"

namespace game {

class EnvironmentAdmin;
class Passenger;

/// Decides when and where the road's objects are placed. Each kind counts the distance ridden, and when its count is
/// full puts one object in the haze, beyond all that was placed before, outside the sections where it does not belong.
/// The rules of the kinds are the table in `spawner.cpp`, and their numbers are in `RoadTuning`.
class Spawner {
public:
    explicit Spawner(EnvironmentAdmin& road);

    void GiveMaker(SpawnKind kind, const Maker& maker);
    const Maker* MakerOf(SpawnKind kind) const;

    /// Places the first cars and tunes the kinds for the match's mode.
    void Begin();
    /// Gives each kind its turn, after the bike has ridden so far.
    void Step(float ridden);
    /// Lists an object that has just been placed, with all else that its kind asks for.
    void Record(SpawnKind kind, EnvironmentObject& object);

    std::deque<Passenger*> EndTripPassenger;  ///< Those who wait for a drop-off box.

private:
    struct Rule;

    /// One kind's numbers and where it has got to.
    struct MakerDetails : RoadTuning::Kind {
        std::optional<Maker> MyMaker;
        float Last = 0;  ///< The z of its last placement or attempt.
        float PlayerDuring = 0;
        bool DontMaked = false;  ///< It was blocked, and tries again in every step.

        void SetLast(float z) { Last = z + NeededArea; }
        bool BehindMe() const { return PlayerDuring > Every; }
        bool Rolls() const { return Random().Value() <= Chance; }
    };

    static const Rule& RuleOf(SpawnKind kind);

    // The turn of a kind whose mode is on.
    void SpawnPlain(const Rule& rule, MakerDetails& details);
    void SpawnPassenger(const Rule& rule, MakerDetails& details);
    void SpawnAmbulance(const Rule& rule, MakerDetails& details);
    void SpawnEndTrip(const Rule& rule, MakerDetails& details);
    void SpawnPolice(const Rule& rule, MakerDetails& details);
    void SpawnCoinLine(const Rule& rule, MakerDetails& details);

    /// Whether the count is full and the roll, if any, succeeds; the count then starts again.
    static bool IsDue(const Rule& rule, MakerDetails& details);
    void PlaceBeyondAll(const Rule& rule, MakerDetails& details);
    /// Whether `details.Last` is outside the rule's sections and on the laid road.
    bool Fits(const Rule& rule, MakerDetails& details, float behind) const;
    void Put(const Rule& rule, const MakerDetails& details, int lane);
    float FogZ() const;
    /// The kind's distance beyond the last object of a lane; none in an empty lane.
    std::optional<float> BeyondLane(int lane, const MakerDetails& details) const;
    bool EndTripIsOut() const { return endTripBox_ && endTripBox_->Active(); }

    EnvironmentAdmin& road_;
    std::array<MakerDetails, kEnumCount<SpawnKind>> details_;
    float lastObjectZ_ = 0;  ///< No new object goes behind it.
    EnvironmentObject* endTripBox_ = nullptr;
};

}  // namespace game
