/*
 * Keeps three slots that point into the expanded catalogue, and moves their quests forward as the
 * game reports events. Progress sits in the quest's entry of that list, so a slot is no more than
 * an index and the marks of what has been paid. Reports are translated into quest kinds and go
 * through AddProgress, which filters by kind and parameter and raises OnQuestDone. Rewards have to
 * be taken before MakeNewQuests, because a new quest clears the slot's marks. The constructor
 * restores the stored book, and Start then swaps out quests that are not available.
 */
#include "progression/quests/quest_manager.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/io/preferences.h"
#include "foundation/data/enum_names.h"
#include "progression/quests/quest_settings.h"

namespace game {
namespace {

constexpr std::array kSlots{0, 1, 2};
// A BuySomething quest with a target of up to 100 is done by one purchase.
constexpr float kProgressOfAPurchase = 100;

// Slot 0 is stored under q0, qv0 and qp0. Renaming a key loses what players have stored under it.
std::string IndexKey(int slot) { return "q" + std::to_string(slot); }
std::string ProgressKey(int slot) { return "qv" + std::to_string(slot); }
/// Saves written before this key was kept lack it, and read as not paid; those written before the points had their
/// bit hold only the coins'.
std::string PaidKey(int slot) { return "qp" + std::to_string(slot); }
// Separate bits, because coins and points are paid by separate calls: 1 is coins only, 2 points
// only, 3 both.
constexpr int kCoinsGiven = 1;
constexpr int kPointsGiven = 2;

bool IsUnavailable(const Quest& quest) {
    return quest.isNotAvailable || QuestSettings::Instance().Of(quest.type).IsNotAvailable;
}

}  // namespace

QuestManager::QuestManager(const QuestCatalogue& catalogue) { Load(catalogue); }

void QuestManager::Load(const QuestCatalogue& catalogue) {
    realQuests_ = catalogue.Expand();
    const bool testing = catalogue.testMode && engine::Options().Debug;

    // No catalogue index is -1, so IsQuestActive sees only the slots that the loop has already
    // filled.
    currentQuestIndexes_.fill(-1);
    for (const int slot : kSlots) {
        const int wanted = testing ? catalogue.currentQuestIndexes[slot] : engine::Prefs().GetInt(IndexKey(slot), slot);
        // Two slots on one quest would count everything twice and pay twice.
        const bool isSound = wanted >= 0 && wanted < std::ssize(realQuests_) && !IsQuestActive(wanted);
        // An unusable index falls back to a free entry among 0 to 2, tried from the slot's own
        // number on. At most two of them are taken by then, so the search ends. Stored indexes 5,
        // 5, 1 load as 5, 1, 2: the second 5 is a duplicate and becomes 1, which pushes the last
        // slot on to 2.
        int index = isSound ? wanted : slot;
        while (IsQuestActive(index)) index = (index + 1) % kQuestSlots;
        currentQuestIndexes_[slot] = index;
        // Stored progress belongs to the stored index, so a slot that fell back starts from 0, and
        // so does a test run.
        if (isSound && !testing) {
            Item(slot).progress = std::max(0.0f, engine::Prefs().GetFloat(ProgressKey(slot)));
            if (Item(slot).Finished())
                rewardsGiven_[slot] = engine::Prefs().GetInt(PaidKey(slot)) & (kCoinsGiven | kPointsGiven);
        }
    }
    // The place reached in the list is not stored. The search for new quests resumes after the
    // highest active index.
    maxQuestIndex_ = std::ranges::max(currentQuestIndexes_);
}

void QuestManager::Start() {
    bool anyUnavailable = false;
    for (const int slot : kSlots) {
        if (!IsUnavailable(Item(slot))) continue;
        // MakeNewQuests replaces finished quests only, so an unavailable one has to be finished
        // first. Finish sets the progress directly and raises no OnQuestDone.
        Item(slot).Finish();
        anyUnavailable = true;
    }
    if (anyUnavailable) MakeNewQuests();
}

void QuestManager::Save() const {
    for (const int slot : kSlots) {
        engine::Prefs().SetInt(IndexKey(slot), currentQuestIndexes_[slot]);
        // The value is capped at the target, which Load still reads as finished.
        engine::Prefs().SetFloat(ProgressKey(slot), Item(slot).ProgressFloat());
        engine::Prefs().SetInt(PaidKey(slot), rewardsGiven_[slot]);
    }
}

// Touches the stored keys only. The book in memory stays as it is, and a later Save writes it
// back.
void QuestManager::clearQuestInfo() {
    for (const int slot : kSlots) {
        engine::Prefs().DeleteKey(IndexKey(slot));
        engine::Prefs().DeleteKey(ProgressKey(slot));
        engine::Prefs().DeleteKey(PaidKey(slot));
    }
}

void QuestManager::MarkGiven(int slot, int reward) {
    rewardsGiven_.at(slot) |= reward;
    engine::Prefs().SetInt(PaidKey(slot), rewardsGiven_[slot]);
}

int QuestManager::TakeRewardCoins(int slot) {
    if (!Item(slot).Finished() || (rewardsGiven_.at(slot) & kCoinsGiven) != 0) return 0;
    // Marked before the amount is returned, so a second call gives 0. The caller has to pay out
    // what it gets here, as it cannot ask again.
    MarkGiven(slot, kCoinsGiven);
    return Item(slot).rewardCoins;
}

int QuestManager::RewardPointsDue(int slot) const {
    return Item(slot).Finished() && (rewardsGiven_.at(slot) & kPointsGiven) == 0 ? Item(slot).xp : 0;
}

// RewardPointsDue leaves the marks alone, so the points of all slots can be read first and marked
// together afterwards.
void QuestManager::MarkRewardPointsGiven() {
    for (const int slot : kSlots) {
        if (Item(slot).Finished()) MarkGiven(slot, kPointsGiven);
    }
}

bool QuestManager::HasCompletedQuest() const {
    return std::ranges::any_of(kSlots, [this](int slot) { return Item(slot).Finished(); });
}

bool QuestManager::IsQuestActive(int questIndex) const {
    return std::ranges::count(currentQuestIndexes_, questIndex) > 0;
}

bool QuestManager::IsThisTyppeOfQuestActiveNow(QuestType type) const {
    return std::ranges::any_of(kSlots, [&](int slot) { return Item(slot).type == type; });
}

void QuestManager::MakeNewQuests() {
    if (!HasCompletedQuest()) return;
    const int count = static_cast<int>(realQuests_.size());
    for (const int slot : kSlots) {
        // A slot tries at most one lap of the list. The position is shared by the slots and moves
        // past rejected entries too: with 10 entries and position 8, the tries are 9, 0, 1 and so
        // on. After a lap without a match it is back where it began, and the finished quest stays.
        for (int tried = 0; tried < count && Item(slot).Finished(); ++tried) {
            maxQuestIndex_ = (maxQuestIndex_ + 1) % count;
            if (!Suits(maxQuestIndex_, slot)) continue;
            currentQuestIndexes_[slot] = maxQuestIndex_;
            rewardsGiven_[slot] = 0;
            // The list wraps around, so this entry may still hold progress from an earlier turn.
            Item(slot).Reset();
        }
    }
    Save();
}

bool QuestManager::Suits(int candidate, int slot) const {
    const Quest& quest = realQuests_[candidate];
    // The active check includes the slot's own quest, so a finished quest is not followed directly
    // by itself.
    if (IsQuestActive(candidate) || quest.type == QuestType::BuySomething || IsUnavailable(quest)) return false;
    return std::ranges::none_of(kSlots, [&](int other) {
        // Finished neighbours are not compared, since the same pass tries to replace them as well.
        return other != slot && !Item(other).Finished() && Quest::IsThisQuestsFromAFamily(quest.type, Item(other).type);
    });
}

void QuestManager::GameFinished() {
    ClearOneRideProgress();
    Save();
}

void QuestManager::ClearOneRideProgress() {
    for (const int slot : kSlots) {
        const QuestType type = Item(slot).type;
        // The call skips finished quests, so a one-ride quest completed during the ride stays done
        // and can still be paid.
        if (QuestSettings::Instance().Of(type).isOneGameRoundQuest) _ClearProgressForTypes({type});
    }
}

void QuestManager::_ClearProgressForTypes(std::initializer_list<QuestType> types) {
    for (const int slot : kSlots) {
        if (!Item(slot).Finished() && std::ranges::count(types, Item(slot).type) > 0) Item(slot).Reset();
    }
}

bool QuestManager::ParameterCondition::HoldsFor(const Quest& quest) const {
    if (paramIndex >= quest.param.size()) return false;
    const int own = quest.param[paramIndex];
    switch (matchCondition) {
        case MatchingOperators::MoreThan: return own > paramValue;
        case MatchingOperators::MoreThanOrEqualTo: return own >= paramValue;
        case MatchingOperators::LessThan: return own < paramValue;
        case MatchingOperators::LessThanOrEqualTo: return own <= paramValue;
        default: return own == paramValue;
    }
}

void QuestManager::AddProgress(float amount, std::initializer_list<QuestType> types,
                               std::initializer_list<ParameterCondition> conditions) {
    if (!IsCounting) return;
    for (const int slot : kSlots) {
        Quest& quest = Item(slot);
        // Leaving out finished quests keeps OnQuestDone to one call for each completion, however
        // many reports follow.
        if (quest.Finished() || std::ranges::count(types, quest.type) == 0) continue;
        if (!std::ranges::all_of(conditions, [&](const auto& condition) { return condition.HoldsFor(quest); }))
            continue;
        quest.ProgressHappened(amount);
        if (quest.Finished()) _QuestCompleted(slot);
    }
}

// The second parameter, at index 1, holds the number of the passenger, car, obstacle or part that
// the quest is about.
void QuestManager::CountAbout(auto subject, std::initializer_list<QuestType> types) {
    AddProgress(1, types, {{1, MatchingOperators::EqualTo, ToInt(subject)}});
}

void QuestManager::GameStarted() {
    // A ride that was left from the pause page never finished, and must not count towards this one.
    ClearOneRideProgress();
    AddProgress(1, {QuestType::PlayGames});
}

void QuestManager::DistanceCovered(float deltaDistance, bool isInSideLanes, bool isAccelerating, float speed) {
    using enum QuestType;
    const int shown = static_cast<int>(speed);
    AddProgress(deltaDistance, {CoverDistance, CoverDistanceOneGame});
    // The quest's own speed stands on the left, so MoreThan here means that the ride is slower
    // than it. A speed of 62.7 is shown as 62: a quest for 60 then feeds the GoMoreThan kinds, one
    // for 70 the GoLessThan kinds, and one for 62 neither.
    AddProgress(deltaDistance, {GoLessThanXSpeed, GoLessThanXSpeedOneGame}, {{1, MatchingOperators::MoreThan, shown}});
    AddProgress(deltaDistance, {GoMoreThanXSpeed, GoMoreThanXSpeedOneGame}, {{1, MatchingOperators::LessThan, shown}});
    if (isInSideLanes) AddProgress(deltaDistance, {CoverDistanceInSideLanes, CoverDistanceInSideLanesOneGame});
    if (isAccelerating) AddProgress(deltaDistance, {CoverDistanceWithGas, CoverDistanceWithGasOneGame});
}

void QuestManager::EarnedMoney(int amount) {
    AddProgress(static_cast<float>(amount), {QuestType::EarnMoney, QuestType::EarnMoneyOneGame});
}

void QuestManager::PickedUpPassenger(PassengerType type, bool byHorn, bool isCarFull) {
    using enum QuestType;
    AddProgress(1, {PickUpPassengers, PickUpPassengersOneGame});
    CountAbout(type, {PickUpSpecificPassenger, PickUpSpecificPassengerOneGame});
    if (byHorn) AddProgress(1, {PickUpPassengerByHorn, PickUpPassengerByHornOneGame});
    if (isCarFull) AddProgress(1, {FillYourCarWithPassengers});
}

void QuestManager::DropOffPassenger(PassengerType type, bool wasAloneEntireTrip) {
    using enum QuestType;
    AddProgress(1, {DropOffPassengers, DropOffPassengersOneGame});
    CountAbout(type, {DropOffSpecificPassengers, DropOffSpecificPassengersOneGame});
    if (wasAloneEntireTrip) AddProgress(1, {GoTripOnePassengerOnly});
}

void QuestManager::_Crash(int totalDistance) {
    AddProgress(1, {QuestType::Crash});
    // Both ends count. With 500 and 800 as second and third parameters, crashes at 500 and at 800
    // are counted, and one at 801 is not.
    AddProgress(1, {QuestType::CrashBetween},
                {{1, MatchingOperators::LessThanOrEqualTo, totalDistance},
                 {2, MatchingOperators::MoreThanOrEqualTo, totalDistance}});
}

void QuestManager::CrashIntoAmbulance(int totalDistance) {
    _Crash(totalDistance);
    AddProgress(1, {QuestType::CrashWithAmbulance});
}

void QuestManager::CrashedIntoObstacle(ObstacleType type, int totalDistance) {
    // A cone is not a crash: it feeds the cone kinds and leaves Crash, CrashBetween and
    // HitObstacle alone.
    if (type == ObstacleType::Cone) {
        _HitCone();
        return;
    }
    _Crash(totalDistance);
    CountAbout(type, {QuestType::HitObstacle});
}

void QuestManager::CrashedIntoCar(CarType type, int totalDistance) {
    _Crash(totalDistance);
    CountAbout(type, {QuestType::CrashIntoSpecificCar});
}

void QuestManager::PassedSpeedBump(bool isAccelerating, bool throughEmptyBlock) {
    if (isAccelerating) AddProgress(1, {QuestType::HitBumpWithGas});
    if (throughEmptyBlock) AddProgress(1, {QuestType::PassBumpEmptyBlock});
}

void QuestManager::Fixed(Consumables part) {
    AddProgress(1, {QuestType::FixYourCar});
    CountAbout(part, {QuestType::FixSpecificPart});
}

void QuestManager::HornForCar(CarType type) { CountAbout(type, {QuestType::HornForSpecificCar}); }
void QuestManager::AmbulanceAvoided() { AddProgress(1, {QuestType::AvoidAmbulance, QuestType::AvoidAmbulanceOneGame}); }
void QuestManager::_HitCone() { AddProgress(1, {QuestType::HitCone, QuestType::HitConeOneGame}); }
void QuestManager::NearMiss() { AddProgress(1, {QuestType::NearMiss, QuestType::NearMissOneGame}); }
void QuestManager::Horn() { AddProgress(1, {QuestType::Horn, QuestType::HornOneGame}); }
void QuestManager::UsedSecondChance() { AddProgress(1, {QuestType::UseSecondChance}); }
void QuestManager::StopBehindRedLight() {
    AddProgress(1, {QuestType::StopAtRedLight, QuestType::StopAtRedLightOneGame});
}
void QuestManager::PassedRedLight() { AddProgress(1, {QuestType::PassRedLight}); }
void QuestManager::Jumped() { AddProgress(1, {QuestType::Jump, QuestType::JumpOneGame}); }
void QuestManager::GotTicket() { AddProgress(1, {QuestType::GetTickets, QuestType::GetTicketsOneGame}); }
void QuestManager::FleePolice() { AddProgress(1, {QuestType::FleePolice}); }
void QuestManager::GereftanPolice() { AddProgress(1, {QuestType::GereftanPolice}); }
void QuestManager::PayTheBegger() { AddProgress(1, {QuestType::PayTheBegger}); }
void QuestManager::ScaredPeople() { AddProgress(1, {QuestType::ScarePeople, QuestType::ScarePeopleOneGame}); }
void QuestManager::HadFlatTyre() { AddProgress(1, {QuestType::HaveFlatTyre}); }
void QuestManager::BoughtSomethingFromStore() { AddProgress(kProgressOfAPurchase, {QuestType::BuySomething}); }

}  // namespace game
