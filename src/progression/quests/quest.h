#pragma once

#include <string>
#include <vector>

namespace game {

class Json;

/// What a quest counts. A kind that ends in "OneGame" counts as its namesake does, but within one ride.
enum class QuestType {
    CoverDistance,
    CoverDistanceOneGame,
    CoverDistanceInSideLanes,
    CoverDistanceInSideLanesOneGame,
    PickUpPassengers,
    PickUpPassengersOneGame,
    PickUpPassengerByHorn,
    PickUpPassengerByHornOneGame,
    PickUpSpecificPassenger,
    PickUpSpecificPassengerOneGame,
    DropOffPassengers,
    DropOffPassengersOneGame,
    DropOffSpecificPassengers,
    DropOffSpecificPassengersOneGame,
    AvoidAmbulance,
    AvoidAmbulanceOneGame,
    CoverDistanceWithGas,
    CoverDistanceWithGasOneGame,
    Crash,
    CrashBetween,
    CrashWithAmbulance,
    NearMiss,
    NearMissOneGame,
    Horn,
    HornOneGame,
    HitBumpWithGas,
    StopAtRedLight,
    StopAtRedLightOneGame,
    PassBumpEmptyBlock,
    Jump,
    JumpOneGame,
    FixYourCar,
    FixSpecificPart,
    GetTickets,
    GetTicketsOneGame,
    FleePolice,
    HitCone,
    HitConeOneGame,
    PayTheBegger,
    ScarePeople,
    ScarePeopleOneGame,
    EarnMoney,
    EarnMoneyOneGame,
    GoTripOnePassengerOnly,
    GoMoreThanXSpeed,
    GoMoreThanXSpeedOneGame,
    GoLessThanXSpeed,
    GoLessThanXSpeedOneGame,
    FillYourCarWithPassengers,
    HaveFlatTyre,
    UseSecondChance,
    HornForSpecificCar,
    HitObstacle,
    CrashIntoSpecificCar,
    PlayGames,
    BuySomething,
    GereftanPolice,
    PassRedLight,
};

/// One task of the quest book, and how far the player has come with it.
struct Quest {
    static Quest Read(const Json& json);
    /// The same kind, or the one-ride form of the other.
    static bool IsThisQuestsFromAFamily(QuestType q1, QuestType q2);

    QuestType type = QuestType::CoverDistance;
    /// The target, then what the kind compares: a passenger's or obstacle's number, a speed, two distances.
    std::vector<int> param{0};
    int xp = 0;
    int rewardCoins = 0;
    bool isNotAvailable = false;
    float progress = 0;  ///< May overshoot the target.

    int Target() const { return param.front(); }
    /// No more than the target.
    float ProgressFloat() const;
    int Progress() const;
    /// From 0 to 1.
    float ProgressPercent() const;
    bool Finished() const { return progress >= static_cast<float>(Target()); }

    void Reset() { progress = 0; }
    void ProgressHappened(float amount) { progress += amount; }
    void SetProgress(float amount) { progress = amount; }
    void Finish() { progress = static_cast<float>(Target()); }

    /// Both in display form, on one line.
    std::string GetDescriptionText() const;
    /// Empty once it is finished.
    std::string GetToGoText() const;
};

}  // namespace game
