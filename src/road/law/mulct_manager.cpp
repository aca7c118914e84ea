/*
 * Charges each reported offence and makes overlapping fines take turns on the banner.
 * `PlayerAbused` looks up the offence, takes its price off the balance and hands the entry to
 * `ShowMulctUI`, which shows it or puts it in `showList_`. Delayed calls do the rest:
 * `HideMulctUI` lowers the banner and, if fines are waiting, has `ShowAgain` raise the next one.
 */
#include "road/law/mulct_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"
#include "foundation/data/main_manager.h"
#include "road/road_match.h"

namespace game {
namespace {

constexpr float kShownSeconds = 3;
// Of two fines at second 0, the first shows until 3 and the second from 5 to 8.
constexpr float kPauseSeconds = 2;

}  // namespace

MulctManager::MulctManager(Animator& banner, Label& abuseName, Label& abusePrice)
    : banner_(banner), abuseName_(abuseName), abusePrice_(abusePrice) {}

void MulctManager::Start() {
    CurrentMatch().OnPlayerAbusedPoliceEvent.Subscribe(*this, [this](Abuse abuse) {
        if (abuse != Abuse::Mooii) PlayerAbused(abuse);
    });
}

void MulctManager::PlayerAbused(Abuse abuse) {
    const AbuseInfo* fine = nullptr;
    for (const AbuseInfo& entry : NecessaryInfo::Instance().TrafficAbused) {
        if (entry.Type == abuse) fine = &PlayerAbuses.emplace_back(entry);
    }
    if (!fine) return;
    MainManager::Instance().AddCoin(-fine->Price);
    ShowMulctUI(*fine);
}

void MulctManager::ShowMulctUI(const AbuseInfo& fine) {
    // The animator's bool doubles as the busy flag, so no other state tells whether a fine is on
    // show.
    if (banner_.GetBool("Show")) {
        showList_.push_back(fine);
        return;
    }
    abuseName_.SetText(fine.FarsiName);
    abusePrice_.SetText(NecessaryInfo::Instance().FarsiCoinName + " " + std::to_string(fine.Price));
    banner_.SetBool("Show", true);
    engine::PlaySound("effects/fine");
    After(kShownSeconds, [this] { HideMulctUI(); });
}

void MulctManager::HideMulctUI() {
    banner_.SetBool("Show", false);
    if (!showList_.empty()) After(kPauseSeconds, [this] { ShowAgain(); });
}

void MulctManager::ShowAgain() {
    if (showList_.empty()) return;
    // Taken out before the pop, which destroys the element that a reference would still point to.
    const AbuseInfo next = std::move(showList_.front());
    showList_.pop_front();
    ShowMulctUI(next);
}

}  // namespace game
