#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/data/car_item.h"
#include "foundation/data/map_manager.h"
#include "foundation/data/menu_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

inline constexpr std::string_view kApplicationVersion = "100";

/// What the whole game shares for a run: the coins, the set-up of the next match, play time and the graphics setting.
class MainManager : public Component, public Singleton<MainManager> {
public:
    struct MatchDetails {
        CarItem Car;  ///< A copy of the chosen bike, so its wear is that bike's.
        MapManager::Map CurrentMap;
        int RagdollDriver = 0;  ///< The rider, as a position in `DataBase::Drivers`.
    };

    MainManager();

    // Coins. The balance never leaves the range from 0 to the largest int.

    int Coin() const;
    void SetCoin(std::int64_t balance);
    /// A gift, or with a negative amount a fine. The quests do not hear of it.
    void AddCoin(std::int64_t amount);
    /// Adds earnings, then raises `OnEarnedMoney`.
    void EarnCoin(int amount);
    /// Takes the price, rounded half to even, if the balance covers it unrounded. Says whether it did.
    [[nodiscard]] bool TrySpend(double price);

    /// With the new balance, just before it is stored: `Coin()` still gives the old one.
    Event<int> ChangeCoin;
    Event<int> OnEarnedMoney;
    /// The balance is about to fall during a match, where the coin display is otherwise hidden.
    Event<> OnShowGamePlayCoin;

    // The next match. It begins as the selected bike and rider on the first map.

    MatchDetails CurrentMacth;
    bool IsPoliceGame = false;
    bool IsNissanGame = false;  ///< The delivery version.
    bool IsVIPGame = false;
    bool IsFootball = false;
    bool MiniGameNoneBrake = false;
    CarMusicMode CarMusicModes = CarMusicMode::All;
    int CurrentSkipQuest = 0;  ///< The quest slot whose skipping the player is asked to confirm.

    /// Puts the selected bike and rider into `CurrentMacth`.
    void UseSelectedBikeAndRider();
    /// Where the no-brake drive's camera sits on the bike's body; zero for a model without an entry.
    Vec3 GetMinigameCameraOffset(CarType type) const;

    bool TutorialShowed() const;
    void SetTutorialShowed();
    bool CanPlayTutorial() const;

    /// 0 is low, 1 normal and 2 high.
    int GraphicState() const;
    void ChangeQualitySetting(int state);

    /// In seconds, the running interval included.
    float TotalTimePlayed() const;
    /// Adds the running interval to the stored play time.
    void MeasureTime();

    /// How often the rating page has been suggested.
    int LastSuggestTime() const;
    void SetLastSuggestTime(int count);
    bool IsTimeToSuggestRate() const;
    void ShowRatePage() { OnShowRatePage.Raise(); }
    Event<> OnShowRatePage;
    /// Opens the game's rating page in its app store.
    void OpenRateWindow() const;

    /// Whether the time service's host can be looked up. Blocks, for a second or so at most.
    bool HasConnection() const;
    /// Whether the game offers videos at all; the repair pages ask before they offer theirs.
    bool HaveAds() const { return true; }

    /// A known provider's video was watched to its end; with the provider's number at the server.
    Event<int> OnAdVideoWatched;
    /// The key C was pressed.
    Event<> OnDailyGiftKey;

    /// A developer's labels: the wear of the next match's bike, and a log.
    Handle<Label> LogTest;
    Handle<Label> LogText;
    void ClearLog();

private:
    void Update() override;

    void ApplyQuality() const;

    double lastGameOverTime_ = 0;
};

}  // namespace game
