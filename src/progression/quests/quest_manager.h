#pragma once

#include <initializer_list>

#include "foundation/data/bike_kinds.h"
#include "foundation/data/road_kinds.h"
#include "foundation/vocabulary.h"
#include "progression/quests/quest_catalogue.h"

namespace game {

/// The quest book: three active quests, advanced by what the rest of the game reports. One serves the whole run.
///
/// A finished quest stays in its slot until `MakeNewQuests` replaces it; paying for it is the caller's business, but
/// the book keeps the marks that its coins and its points are given. Progress lives in memory and reaches the store
/// only through `Save`.
class QuestManager : public Component, public Singleton<QuestManager> {
public:
    explicit QuestManager(const QuestCatalogue& catalogue = QuestCatalogue::Shipped());

    /// The quest in slot 0, 1 or 2.
    Quest& Item(int slot) { return realQuests_[currentQuestIndexes_.at(slot)]; }
    const Quest& Item(int slot) const { return realQuests_[currentQuestIndexes_.at(slot)]; }
    bool HasCompletedQuest() const;
    /// Whether a slot holds this entry of the expanded catalogue.
    bool IsQuestActive(int questIndex) const;
    bool IsThisTyppeOfQuestActiveNow(QuestType type) const;
    int MaxQuestIndex() const { return maxQuestIndex_; }

    /// The coins of the finished quest in a slot, the first time they are asked for, and 0 after that until the slot
    /// takes a new quest. The mark is stored at once, so that it reaches the disk with the coins that it guards.
    int TakeRewardCoins(int slot);
    /// The points of the finished quest in a slot while they are still to be given, else 0.
    int RewardPointsDue(int slot) const;
    /// Marks the points of every finished quest as given. The marks are stored at once, so that they reach the disk
    /// with the points.
    void MarkRewardPointsGiven();

    /// Replaces every finished quest by the next that suits, and saves. With none that suits, the slot stays.
    void MakeNewQuests();
    /// The ride is over: unfinished one-ride quests go back to 0, and the book is saved.
    void GameFinished();
    void Save() const;
    /// Deletes what `Save` stored.
    static void clearQuestInfo();
    /// Takes the unfinished quests of these kinds back to 0.
    void _ClearProgressForTypes(std::initializer_list<QuestType> types);
    /// Raises `OnQuestDone` for a slot.
    void _QuestCompleted(int slot) const { OnQuestDone.Raise(Item(slot)); }

    /// Once for each quest that progress completes.
    Event<const Quest&> OnQuestDone;
    /// While false, as in the tutorial, nothing below has an effect.
    bool IsCounting = true;

    // What the game reports. `speed` is the one shown, and `totalDistance` that of the ride so far.

    void GameStarted();
    void DistanceCovered(float deltaDistance, bool isInSideLanes, bool isAccelerating, float speed);
    void EarnedMoney(int amount);
    void PickedUpPassenger(PassengerType type, bool byHorn, bool isCarFull);
    void DropOffPassenger(PassengerType type, bool wasAloneEntireTrip);
    void AmbulanceAvoided();
    void CrashIntoAmbulance(int totalDistance);
    void CrashedIntoObstacle(ObstacleType type, int totalDistance);
    void CrashedIntoCar(CarType type, int totalDistance);
    void _Crash(int totalDistance);
    void _HitCone();
    void NearMiss();
    void Horn();
    void HornForCar(CarType type);
    void PassedSpeedBump(bool isAccelerating, bool throughEmptyBlock);
    void UsedSecondChance();
    void StopBehindRedLight();
    void PassedRedLight();
    void Jumped();
    void Fixed(Consumables part);
    void GotTicket();
    void FleePolice();
    void GereftanPolice();
    void PayTheBegger();
    void ScaredPeople();
    void HadFlatTyre();
    void BoughtSomethingFromStore();

private:
    enum class MatchingOperators { EqualTo, MoreThan, MoreThanOrEqualTo, LessThan, LessThanOrEqualTo };

    /// Compares one of a quest's parameters, on the left, with a value. It fails for a parameter that the quest lacks.
    struct ParameterCondition {
        std::size_t paramIndex;
        MatchingOperators matchCondition;
        int paramValue;

        bool HoldsFor(const Quest& quest) const;
    };

    void Start() override;

    void Load(const QuestCatalogue& catalogue);
    bool Suits(int candidate, int slot) const;
    /// Adds a reward's bit to a slot's marks and stores them at once.
    void MarkGiven(int slot, int reward);
    void ClearOneRideProgress();
    void AddProgress(float amount, std::initializer_list<QuestType> types,
                     std::initializer_list<ParameterCondition> conditions = {});
    /// Counts one for the quests of these kinds that are about `subject`.
    void CountAbout(auto subject, std::initializer_list<QuestType> types);

    std::vector<Quest> realQuests_;
    std::array<int, kQuestSlots> currentQuestIndexes_{};
    /// What each slot's finished quest has given: the `kCoinsGiven` and `kPointsGiven` bits, stored as they are.
    std::array<int, kQuestSlots> rewardsGiven_{};
    int maxQuestIndex_ = 0;
};

}  // namespace game
