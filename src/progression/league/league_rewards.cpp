/*
 * Reads the league's rules from `league.json` and counts the player's progress in its contests.
 * `LeagueSettings` holds what was read, and `LeagueRewards` is a copy of it that lives through
 * play. Game code reports through `CountForLeague` or `AddValue`, which raise a contest's
 * `CurrentValue` and tell listeners. Taken gifts and the running contests are looked up in stored
 * data at each question.
 */
#include "progression/league/league_rewards.h"

#include "engine/io/preferences.h"
#include "foundation/content/content.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

constexpr int kContestsInSeason = 3;
// Together with a gift's `Name` this forms its storage key. Changing either would make gifts
// already taken look untaken.
constexpr const char* kTakenKey = "Lea123gue434Sta42rReward";

}  // namespace

int LeagueSettings::LeagueMatch::LastValue() const { return engine::Prefs().GetInt(Name + "LastValue"); }

// Decided by the ending of the enum value's name, so renaming a `LeagueType` can change the
// answer.
bool LeagueSettings::LeagueMatch::IsAll() const { return NameOf(Type).ends_with("All"); }

LeagueSettings::LeagueMatch LeagueSettings::LeagueMatch::Read(const Json& json) {
    // One field gives both: the text is kept as the name for storage keys, and the enum value is
    // used for lookups.
    return {.Name = json["Type"],
            .Type = json["Type"],
            .FarsiTitle = json["FarsiTitle"].Text(),
            .AlertTitle = json["AlertTitle"].Text()};
}

bool LeagueSettings::StarRewardClass::Taked() const { return PlayerData::GetBool(kTakenKey + Name); }

void LeagueSettings::StarRewardClass::SetTaked() const { PlayerData::SetBool(kTakenKey + Name, true); }

LeagueSettings::StarRewardClass LeagueSettings::StarRewardClass::Read(const Json& json) {
    return {.Name = json["Name"], .RewardType = json["RewardType"], .StarNeeded = json["StarNeeded"].AtLeast(1)};
}

LeagueSettings LeagueSettings::Read(const Json& json) {
    return {.LeagueMatchs = json["LeagueMatchs"].NonEmpty(),
            .Rewards = json["Rewards"].NonEmpty(),
            .EntryCoin = json["EntryCoin"].AtLeast(0),
            .Speed = json["Speed"].AtLeast(0),
            .StarGifts = json["StarGifts"],
            .NotAvailbleLeagueAndUpdatemessage = json["NotAvailbleLeagueAndUpdatemessage"].Text()};
}

void LeagueSettings::CreateLeagueMatches() {
    for (LeagueMatch& contest : NewLeagueMatches()) {
        // The enum value serves as the position in the list, and types past its end are dropped:
        // with 10 entries, type 10 is skipped.
        if (const int i = ToInt(contest.Type); i < std::ssize(LeagueMatchs)) LeagueMatchs[i] = std::move(contest);
    }
}

std::vector<LeagueSettings::LeagueMatch> LeagueSettings::NewLeagueMatches() {
    std::vector<LeagueMatch> contests;
    // Both ends are included. Every number between them is cast back to a `LeagueType`, so the
    // values in that range must have no gaps.
    for (int i = ToInt(LeagueType::TotalDistanceOverSpeed40Match); i <= ToInt(LeagueType::JumpMatch); ++i) {
        const auto type = static_cast<LeagueType>(i);
        contests.push_back({.Name = NameOf(type), .Type = type});
    }
    return contests;
}

// Works on its own copy, so counting does not alter the loaded content.
LeagueRewards::LeagueRewards() : LeagueSettings(Content<LeagueSettings, "league.json">()) {}

void LeagueRewards::AddValue(LeagueType type, int value) {
    RefreshSpeed();
    const auto contest = std::ranges::find(LeagueMatchs, type, &LeagueMatch::Type);
    // A type that the list lacks is ignored, and no event is raised.
    if (contest == LeagueMatchs.end()) return;
    // The sum stops at the limit of an int instead of overflowing. Listeners are told afterwards,
    // so they can read the new total; the event itself carries only the amount added.
    contest->CurrentValue = engine::SaturatingAdd(contest->CurrentValue, value);
    OnAddValue.Raise(type, value);
}

void LeagueRewards::ClearCurrentValues() {
    for (LeagueMatch& contest : LeagueMatchs) contest.CurrentValue = 0;
}

int LeagueRewards::CurrentLeagueMatchActive(int number) {
    return engine::Prefs().GetInt("CurrentLeagueMatchActiveType" + std::to_string(number));
}

void LeagueRewards::RefreshSpeed() {
    for (int number = 1; number <= kContestsInSeason; ++number) {
        // Positions start at 0, so with 12 contests a stored 11 is known and 12 raises the flag.
        // One unknown contest among the three is enough, and this function never lowers the flag.
        if (CurrentLeagueMatchActive(number) >= std::ssize(LeagueMatchs))
            DontCanUseThisLeagueNotAvailbeInVersion = true;
    }
}

// Counts one event for two contests: the given type and the one that follows it in `LeagueType`,
// so the order of that enum matters here. Without a `LeagueRewards` instance nothing is counted.
void CountForLeague(LeagueType matchKind) {
    LeagueRewards* league = LeagueRewards::Find();
    if (!league) return;
    league->AddValue(matchKind, 1);
    league->AddValue(static_cast<LeagueType>(ToInt(matchKind) + 1), 1);
}

}  // namespace game
