/*
 * Loads the ladder of nicknames and answers where the stored level stands on it. Each question
 * reads `User::Level` afresh, so the answers change as soon as a new level is stored.
 */
#include "progression/nicknames/nickname_settings.h"

#include <climits>

#include "foundation/content/content.h"
#include "foundation/data/user.h"

namespace game {
namespace {

struct RunCopy {
    NickNameSettings Settings = Content<NickNameSettings, "nicknames.json">();
};

}  // namespace

NickNameSettings::PasserClassLevel NickNameSettings::PasserClassLevel::Read(const Json& json) {
    return {.Type = json["Type"], .MinLevel = json["MinLevel"].AtLeast(0)};
}

NickNameSettings& NickNameSettings::Instance() { return engine::PerRun<RunCopy>().Settings; }

NickNameSettings NickNameSettings::Read(const Json& json) {
    NickNameSettings settings{.firstLevelUpPoints = json["firstLevelUpPoints"].Between(1, 100'000),
                              .Passengers = json["Passengers"]};
    for (const Json& rung : json["nicknames"].NonEmpty().Items()) {
        // Points must rise strictly from rung to rung, so the range between two neighbours is
        // never empty. The upper limit of `INT_MAX - 1` leaves room for the `+ 1`, here and for
        // `lastNickname`.
        const int least = settings.nicknames.empty() ? 0 : settings.nicknames.back().points + 1;
        settings.nicknames.push_back({rung["title"].Text(), rung["points"].Between(least, INT_MAX - 1)});
    }
    const Json last = json["lastNickname"];
    settings.lastNickname = {last["title"].Text(), last["points"].AtLeast(settings.nicknames.back().points + 1)};
    return settings;
}

const NickName& NickNameSettings::CurrentNickname() const {
    return IsLastLevel() ? nicknames.back() : nicknames[User::Level()];
}

const NickName& NickNameSettings::NextNickname() const {
    return HasNextRung() ? nicknames[User::Level() + 1] : lastNickname;
}

int NickNameSettings::PointsNeededToNextNickname() const { return HasNextRung() ? NextNickname().points : -1; }

// With 5 rungs, levels 0 to 3 have a next one. Level 4 is the top: it has none, yet `IsLastLevel`
// is false until 5.
bool NickNameSettings::HasNextRung() const { return User::Level() < std::ssize(nicknames) - 1; }

bool NickNameSettings::IsLastLevel() const { return User::Level() >= std::ssize(nicknames); }

void NickNameSettings::calculate() {
    for (int i = 0; i < std::ssize(nicknames); ++i) {
        // With a first step of 100 the points run 0, 100, 202, 306, so the steps are 100, 102 and
        // 104.
        nicknames[i].points = i == 0 ? 0 : nicknames[i - 1].points + firstLevelUpPoints + 2 * (i - 1);
    }
}

}  // namespace game
