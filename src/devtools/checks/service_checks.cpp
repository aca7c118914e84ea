/*
 * Calls the video, voice and time services on a button or a debug key, and writes answers to
 * labels. The video and time services answer through callbacks, which may run after the call has
 * returned. The focus log goes another way: the focus event appends to a stored text, and the
 * update reads that text back to the screen.
 */
#include "devtools/checks/service_checks.h"

#include <fmt/format.h>

#include "engine/io/input.h"
#include "engine/ports.h"
#include "engine/ui/graphics.h"
#include "foundation/data/enum_names.h"
#include "foundation/services/ad_service.h"
#include "foundation/services/calendar.h"
#include "foundation/services/world_time.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

using engine::Key;

// Writing, clearing and showing the log share this key. Under a new one the text already stored
// would no longer be found.
constexpr std::string_view kFocusLogKey = "afasfaf";

std::string Availability() { return InterestialAdManager::Instance().IsAdAvailable() ? "True" : "False"; }

std::string Stamped(const std::string& text) { return fmt::format("{} at {:.1f}", text, Time().Now()); }

std::string DayAndTime(std::int64_t seconds) {
    // The remainders drop whole days, hours and minutes: 90061 seconds give 1:1:1 after the day,
    // without leading zeros.
    return fmt::format("{}:{}:{}:{}", GregorianDate(seconds).Day, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void SceneController::CheckButton_Click() { available_.SetText(Stamped(Availability())); }

void SceneController::ShowButton_Click() {
    // The label may be gone when the answer comes, so the callback holds a handle and tests it
    // first.
    InterestialAdManager::Instance().ShowAd([label = Handle(result_)](AdShowResult result, const std::string&) {
        if (label) label->SetText(Stamped(NameOf(result)));
    });
}

AdTest::AdTest(Label& log, Label& availability, Label& focusLog)
    : log_(log), availability_(availability), focusLog_(focusLog) {
    engine::Input().OnFocus.Subscribe(*this, [](bool focused) {
        if (!focused) return;
        const std::string now = engine::FloatText(static_cast<float>(Time().Now()));
        PlayerData::SetString(kFocusLogKey, PlayerData::GetString(kFocusLogKey) + "Minimiz - Time :" + now + "\n");
    });
}

void AdTest::ShowAd() {
    InterestialAdManager& videos = InterestialAdManager::Instance();
    if (!videos.IsAdAvailable()) return;
    videos.ShowAd([label = Handle(log_)](AdShowResult result, const std::string&) {
        if (label) label->SetText(NameOf(result));
    });
}

void AdTest::Clear() { PlayerData::SetString(kFocusLogKey, ""); }

void AdTest::Update() {
    availability_.SetText("Ad Availbe =" + Availability());
    focusLog_.SetText(PlayerData::GetString(kFocusLogKey));
}

void audioTest::Update() {
    constexpr std::array kKeys{Key::Q, Key::W, Key::E, Key::R, Key::T};
    // `parts_` goes by the same index as `kKeys`, so both need the same length and order.
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        if (engine::Input().DebugKeyPressed(kKeys[i])) AudioManager::Instance().Play(parts_[i], kKeys[i] == Key::T);
    }
}

void TimeTest::Update() {
    if (!engine::Input().DebugKeyPressed(Key::Space)) return;
    localTime_.SetText(DayAndTime(engine::Host().Clock.LocalSeconds()));
    // The local time is already on show by now. The service's answer, or its error, goes to the
    // other label.
    WorldTime::Instance().FetchUctTime(
        *this, [this](std::int64_t utc) { serverTime_.SetText(DayAndTime(utc)); },
        [this](const std::string& error) { serverTime_.SetText(error); });
}

}  // namespace game
