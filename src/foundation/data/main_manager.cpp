/*
 * Keeps the balance, the next match's set-up, the play time and the graphics setting together, and
 * reads the stored ones from `PlayerData` on each call, so there is no cached copy to keep in
 * step. Construction copies the selected bike and rider out of `PlayerInformation` and `DataBase`,
 * so it needs both. Gifts, earnings and purchases all end in `SetCoin`, which limits the balance,
 * tells the listeners and then stores it. Play time is a stored total plus the time since a mark
 * that `MeasureTime` moves.
 */
#include "foundation/data/main_manager.h"

#include <fmt/format.h>

#include <limits>

#include "engine/io/input.h"
#include "engine/ports.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphics.h"
#include "foundation/data/data_base.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/player_information.h"
#include "foundation/data/statistics_data.h"
#include "foundation/data/user.h"
#include "foundation/services/ad_service.h"
#include "foundation/services/service_urls.h"
#include "foundation/storage/player_data.h"
#include "foundation/text/strings.h"

namespace game {
namespace {

constexpr int kStartingCoins = 1000;
// In 64 bits, so that sums can pass the range of int before they are cut back to it.
constexpr std::int64_t kMostCoins = std::numeric_limits<int>::max();

/// The engine's quality level for each graphics setting.
constexpr std::array kQualityLevels{6, 2, 5};
constexpr int kDefaultGraphics = 1;

/// From this version on the tutorial goes by the number of matches, before it by the player's level.
constexpr int kTutorialByPlayCountVersion = 125;

/// In the order of their numbers at the server.
constexpr std::array<std::string_view, 3> kKnownAdProviders{"tapsell", "dgad", "tapligh"};

}  // namespace

MainManager::MainManager() {
    UseSelectedBikeAndRider();
    CurrentMacth.CurrentMap = MapManager::Instance().Maps.front();
    engine::Screen().NeverSleep = true;
    ApplyQuality();

    InterestialAdManager::Instance().OnAdCompleted.Subscribe(
        *this, [this](AdShowResult result, const std::string& name) {
            // The number passed on is the position in the list, so "dgad" gives 1. A provider
            // outside the list raises nothing, even for a rewarded video.
            const auto provider = std::ranges::find(kKnownAdProviders, name);
            if (IsRewarded(result) && provider != kKnownAdProviders.end()) {
                OnAdVideoWatched.Raise(static_cast<int>(provider - kKnownAdProviders.begin()));
            }
        });
}

void MainManager::Update() {
    if (engine::Input().DebugKeyPressed(engine::Key::C)) OnDailyGiftKey.Raise();
    if (LogTest) {
        using engine::FloatText;
        const CarItem& car = CurrentMacth.Car;
        LogTest->SetText(fmt::format("Tire : {}\nOil:{}\nPile:{}\nBreakePad :{}\n{}", FloatText(car.TireValue()),
                                     FloatText(car.OilValue()), FloatText(car.PileValue()),
                                     FloatText(car.BreakePadValue()), FloatText(car.Health())));
    }
}

// A player without a stored balance has the starting coins, and a negative stored one reads as 0.
int MainManager::Coin() const { return std::max(PlayerData::GetInt("Coin", kStartingCoins), 0); }

void MainManager::SetCoin(std::int64_t balance) {
    // A balance of -50 becomes 0, so a fine larger than the balance just empties it.
    const int coins = static_cast<int>(std::clamp<std::int64_t>(balance, 0, kMostCoins));
    if (engine::SceneTree().ActiveName() == "Map" && coins < PlayerData::GetInt("Coin")) OnShowGamePlayCoin.Raise();
    ChangeCoin.Raise(coins);
    PlayerData::SetInt("Coin", coins);
}

// The cap on the amount keeps the 64-bit sum from overflowing. A huge negative amount needs none,
// because `Coin()` is never below 0.
void MainManager::AddCoin(std::int64_t amount) { SetCoin(Coin() + std::min(amount, kMostCoins)); }

void MainManager::EarnCoin(int amount) {
    AddCoin(amount);
    OnEarnedMoney.Raise(amount);
}

// Whole coins that cover the unrounded price also cover the rounded one: 2 coins do not pay 2.5,
// while 3 coins do and 2 are taken. A refusal changes nothing and raises no event.
bool MainManager::TrySpend(double price) {
    if (Coin() < price) return false;
    AddCoin(-std::int64_t{engine::RoundToInt(price)});
    return true;
}

void MainManager::UseSelectedBikeAndRider() {
    CurrentMacth.Car = PlayerInformation::Instance().SelectedCar();
    CurrentMacth.RagdollDriver = DataBase::Instance().CurrentDriverId();
}

Vec3 MainManager::GetMinigameCameraOffset(CarType type) const {
    const auto& offsets = NecessaryInfo::Instance().MinigameNoneBrakeOffset;
    const auto found = std::ranges::find(offsets, type, &NecessaryInfo::ModelOffset::Type);
    return found == offsets.end() ? Vec3(0) : found->Pos;
}

bool MainManager::TutorialShowed() const { return PlayerData::GetBool("TutorialShowed"); }

void MainManager::SetTutorialShowed() { PlayerData::SetBool("TutorialShowed", true); }

bool MainManager::CanPlayTutorial() const {
    if (IsPoliceGame || IsNissanGame || TutorialShowed()) return false;
    // With `kApplicationVersion` at "100" this branch decides, as 100 is below 125.
    if (ParseInt(kApplicationVersion).value() < kTutorialByPlayCountVersion) return User::Level() == 0;
    return StatisticsData::Instance().GetValue(StatisticsData::SDType::PlayCount) == 1;
}

int MainManager::GraphicState() const {
    const int state = PlayerData::GetInt("Graphic", kDefaultGraphics);
    return state >= 0 && state < std::ssize(kQualityLevels) ? state : kDefaultGraphics;
}

void MainManager::ChangeQualitySetting(int state) {
    // Stored first, because `ApplyQuality` reads the setting back from `PlayerData`.
    PlayerData::SetInt("Graphic", state);
    ApplyQuality();
}

void MainManager::ApplyQuality() const {
    const int state = PlayerData::GetInt("Graphic", kDefaultGraphics);
    // The two differ only when the stored number is outside the table. A stored 7 reads as 1 in
    // `GraphicState`, so the engine's level stays as it is and the table is not indexed with 7.
    if (state == GraphicState()) engine::Screen().QualityLevel = kQualityLevels[state];
}

float MainManager::TotalTimePlayed() const {
    return std::max(PlayerData::GetFloat("TP"), 0.f) + static_cast<float>(Time().Now() - lastGameOverTime_);
}

void MainManager::MeasureTime() {
    // The total must be stored before the mark moves, or the running interval would be lost. With
    // 100 stored, the mark at 40 and the time at 70, it stores 130 and then counts on from 70.
    PlayerData::SetFloat("TP", TotalTimePlayed());
    lastGameOverTime_ = Time().Now();
}

int MainManager::LastSuggestTime() const { return std::max(PlayerData::GetInt("LastSuggestTime"), 0); }

void MainManager::SetLastSuggestTime(int count) { PlayerData::SetInt("LastSuggestTime", count); }

bool MainManager::IsTimeToSuggestRate() const {
    const std::vector<int>& minutes = NecessaryInfo::Instance().TimesToSuggestRate;
    // The count of suggestions doubles as the position of the next threshold. With thresholds of
    // 10 and 30 minutes and one suggestion made, the next is due at 1800 seconds; after two there
    // are no more.
    const int next = LastSuggestTime();
    return next < std::ssize(minutes) && TotalTimePlayed() >= static_cast<float>(minutes[next]) * 60;
}

void MainManager::OpenRateWindow() const {
    const NecessaryInfo& info = NecessaryInfo::Instance();
    // Any store but this one takes the other branch, so a further `AppStore` value would open
    // Myket's page.
    if (info.TargetStore == NecessaryInfo::AppStore::CafeBazaar) {
        engine::Host().Phone.StartIntent({.Action = "android.intent.action.EDIT", .Data = info.CafeBazaarRatePageUrl});
    } else {
        engine::Host().Phone.OpenLink(info.MyketRatePageUrl);
    }
}

bool MainManager::HasConnection() const { return engine::Host().Net.CanResolve(ServiceUrl("time")); }

void MainManager::ClearLog() {
    if (LogText) LogText->SetText({});
}

}  // namespace game
