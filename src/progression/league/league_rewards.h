#pragma once

#include <string>
#include <vector>

#include "foundation/data/bike_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

class Json;

/// What a league can be played for. Each "Match" kind counts one ride, and the "All" kind after it the total.
enum class LeagueType {
    PassengerPickUpMatch,
    PassengerPickUpAll,
    PassengerDropMatch,
    passengerDropAll,
    TotalDistanceMatch,
    TotalDistanceAll,
    MooiiMatch,
    MooiiAll,
    TotalDistanceOverSpeed30Match,
    TotalDistanceOverSpeed30All,
    TotalDistanceOverSpeed40Match,
    TotalDistanceOverSpeed40All,
    TotalDistanceOverSpeed50Match,
    TotalDistanceOverSpeed50All,
    TotalDistanceOverSpeed60Match,
    TotalDistanceOverSpeed60All,
    TotalDistanceOverSpeed70Match,
    TotalDistanceOverSpeed70All,
    JumpMatch,
    JumpAll,
    ScarePeapleMatch,
    ScarePeapleAll,
};

/// The league's contests and prizes, from content/league.json. Texts are in display form.
struct LeagueSettings {
    struct LeagueMatch {
        std::string Name;
        LeagueType Type;
        std::string FarsiTitle;
        std::string AlertTitle;
        int CurrentValue = 0;  ///< In memory only.

        int LastValue() const;
        bool IsAll() const;
        static LeagueMatch Read(const Json& json);
    };

    /// A bike that is won with stars.
    struct StarRewardClass {
        std::string Name;
        CarType RewardType;
        int StarNeeded;

        bool Taked() const;
        void SetTaked() const;
        static StarRewardClass Read(const Json& json);
    };

    static LeagueSettings Read(const Json& json);
    /// For a designer: makes the entries 10 to 18 blank contests of the types with those numbers.
    void CreateLeagueMatches();
    /// The contests that `CreateLeagueMatches` puts in, in order: one of each type from 10 to 18, named after it and
    /// with no titles, each for the entry of its type's number. What stood there before is not kept.
    static std::vector<LeagueMatch> NewLeagueMatches();

    std::vector<LeagueMatch> LeagueMatchs;
    std::vector<int> Rewards;  ///< Coins by rank; never empty.
    int EntryCoin;
    int Speed;  ///< The shown speed above which distance counts as fast.
    std::vector<StarRewardClass> StarGifts;
    std::string NotAvailbleLeagueAndUpdatemessage;
};

/// Counts what happens in a ride for each kind of league. It is one of the lasting objects, and its counters start
/// afresh in every scene.
class LeagueRewards : public Component, public Singleton<LeagueRewards>, public LeagueSettings {
public:
    using LeagueType = game::LeagueType;

    LeagueRewards();

    /// Adds to the first contest of that type and raises `OnAddValue`; does nothing when there is none.
    void AddValue(LeagueType type, int value);
    void ClearCurrentValues();
    /// The stored kind of the season's contest 1, 2 or 3, as a position in `LeagueMatchs`.
    static int CurrentLeagueMatchActive(int number);

    /// With the amount that was added.
    Event<LeagueType, int> OnAddValue;
    /// The season has a contest that this version does not know.
    bool DontCanUseThisLeagueNotAvailbeInVersion = false;

private:
    void RefreshSpeed();
};

/// Counts one event for a "Match" kind and for its total: `CountForLeague(LeagueType::JumpMatch)`. Does nothing where
/// there are no league counters.
void CountForLeague(LeagueType matchKind);

}  // namespace game
