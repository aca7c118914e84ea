#pragma once

#include <memory>
#include <vector>

#include "foundation/data/main_manager.h"
#include "foundation/voices/driver_voices.h"
#include "progression/league/league_rewards.h"
#include "road/road.h"
#include "road/road_match.h"
#include "road/sections.h"

namespace game {

class CameraSystem;
class CarControler;
class MatchEffects;
class RadioPlayer;

/// What the match asks of the police version's ride, which lives in a layer above it.
class PatrolRecord {
public:
    virtual float CurrentScore() const = 0;
    /// Coins for each point of the score.
    virtual float EachCarCoin() const = 0;
    /// Ends with the ride, so that a `Handle` to it turns null.
    virtual std::weak_ptr<const void> Life() const = 0;

protected:
    ~PatrolRecord() = default;
};

/// The match: its state and what each state means for time, sound and the camera, its coins, and the services that the
/// road, the bike and the displays ask of it. The rules of the road are in core_manager_road.cpp, and the chain of
/// pages that ends a match in core_manager_end.cpp. It knows no display: `DisplayLink` listens to its events.
class CoreManager final : public Component, public Singleton<CoreManager>, public RoadMatch {
public:
    enum class LeagueAlertsState { None, Alert, TotalDistance, TotalDistanceWithSpeed };

    /// Builds the bike of `MainManager::CurrentMacth` onto the road.
    CoreManager(const Road& road, CameraSystem& camera);

    const MainManager::MatchDetails MatchDetails;
    EnvironmentManager& MyEnvironmentManager;
    EnvironmentAdmin& MyEnvironmentAdmin;
    PassengerExitPlan& MyPassengerExitPlan;
    CameraSystem& MyCameraSystem;
    RadioPlayer& MyRadioPlayer;
    CarControler& MyCarController;

    // State

    GameState CurrentGameState() const override { return state_; }
    /// Applies the state's effects, also when it is the present one.
    void SetCurrentGameState(GameState state);
    Event<GameState> OnGameState;
    /// The no-brake drive and the police version: no fines and no second chance.
    static bool IsArcade();
    /// In those two, nothing crashes the bike for the first three seconds.
    bool DontCrash_Minigame_NoneBrake = false;

    // Earnings

    void AddCoin(int amount) override;
    int MatchCoin = 0;
    /// A near miss, by a move to the right or to the left.
    void Mooooiii(bool right);
    /// A shower of coins over the bike, from tier 1 to 3; any other shows none.
    void MakeCoinRainOnCar(int tier);
    void AddEasterNumber(int look) override { EasterEggNumber.push_back(look); }
    int EasterEggCount() const override { return static_cast<int>(EasterEggNumber.size()); }
    std::vector<int> EasterEggNumber;

    // The road

    const Section* CurrentSection() const override { return section_.get(); }
    const SectionRef& CurrentSectionRef() const { return section_; }
    SectionType CurrentSectionType() const { return section_ ? section_->Type : SectionType::None; }
    void CarOnBump(bool empty) override;
    void CarOnPit() override;
    void OnHornHurryUpCars() const;
    void ShowFirstEncounter(EOIType type) override { OnFirstEncounter.Raise(type); }
    void GoOtherSide() override;
    void GoGround() override;

    // The law

    void PlayerAbused(Abuse abuse) override;
    void ActiveVisualPolice() override { OnSiren.Raise(true); }
    void DeactiveVisualPolice() override { OnSiren.Raise(false); }
    void PlayerEmalGhanoon() override;

    // Passengers

    bool CanPassengerAlertToExit() const override;
    bool CanMakeAmbulance() const override { return NobodyWantsOff(); }
    bool CanMakeCrossRoad() const override { return NobodyWantsOff(); }
    void RefreshMirror(bool showed) override { OnRefreshMirror.Raise(showed); }
    void ShowPassengerIcon(bool isBox, Node& from, Node& to) override;
    /// Shows where to set this passenger down; null shows nothing.
    void ActivePassengerExitPlan(Passenger* passenger);
    void DeActivePassengerExitPlan();
    bool CurrentExitPlanRight = false;

    // The rider on foot

    bool CanGetOutDriver() const;
    /// Hide the seated rider and show `DriverCamera` in place of the main camera, and back.
    void ActiveDriverCamera() { SetOnFoot(true); }
    void DeactiveDriverCamera() { SetOnFoot(false); }
    Handle<Node> DriverCamera;

    // The lesson

    void StartTutorial() const { OnStartTutorial.Raise(); }
    /// Raised at the start too, for a player who has not had the lesson.
    Event<> OnStartTutorial;
    /// While the lesson has this set, swipes are left to it and the exit lies on the left.
    bool TutorialRuns = false;

    // What the bike reports

    void StartMovingCar();
    void CarCrashed() const { OnCarCrashed.Raise(); }
    void ShowTurnOffMessage() const { OnStalled.Raise(); }
    void MakeTireTrail() const;
    void ActiveAccidentParticle(Vec3 position, float zOffset);

    // The end of a match: second chance, eggs, quests, the buyer's message, results.

    void PlayerWasted() override;
    /// The crash has played out.
    void EndCrash();
    /// The second chance was taken,
    void TryAgain();
    /// or declined.
    void CheckEasterEggGiftAvailbe();
    /// The egg page, the quests panel and the phone chat call these, in that order, when they close.
    void GoGameOverStaff();
    void EndQuestDonePanel();
    void GoGameOverStaff2();
    /// A buyer of the bike for sale has a message due. It only asks: `EndQuestDonePanel` first restarts a wait that a
    /// clock set back has left in the future.
    static bool TelegramAvailbe();
    /// Each opens its page. The chain passes over a page whose event nobody has subscribed to.
    Event<> OnOpenEggPage;
    Event<> OnOpenQuestsPanel;
    Event<> OnOpenTelegram;
    /// The results must open afresh, even if they are showing.
    Event<> OnResetResults;

    // For the displays

    Event<bool> OnSiren;
    Event<bool> OnRefreshMirror;
    /// An exit plan has begun, or has ended.
    Event<bool> OnExitPlan;
    Event<bool> OnNearMiss;
    Event<> OnBumpDodged;
    Event<> OnStalled;
    Event<EOIType> OnFirstEncounter;
    Event<> OnPassengerBoarded;
    Event<bool> OnPassengerExiting;
    Event<> OnBikeFull;
    Event<> OnEngineCaught;
    /// In every step: whether the bike stands where the rider could get off.
    Event<bool> OnStandstill;

    // For the other versions and the metro

    /// The horn's button in the police version, where it works the siren.
    Event<> OnPoliceHornClick;
    /// The police version's ride while it runs, which sets it; null once that ride has ended.
    Handle<const PatrolRecord> PoliceSystemClass;
    /// A bump, a pit or a ramp has shaken the load.
    Event<> OnLoadJolted;
    /// The developer's key K.
    Event<> OnMetroKey;

    // The league's toast

    LeagueAlertsState CurrentLeagueAlertState = LeagueAlertsState::None;
    LeagueType CurrentLeagueType{};
    LeagueRewards::LeagueMatch LeagueAlertLeagueMatch{};
    int StartBaseLeagueScore = 0;

private:
    /// How far ahead of the bike the road is cleared for a second chance and on the way into or out of the metro.
    static constexpr float kClearedAhead = 50;

    void Start() override;
    void Update() override;

    void StartNoBrakeDrive();
    void SetOnFoot(bool onFoot);
    void JudgeOffence(Abuse candidate);
    void Jolt(DriverDiloges cry);
    void MoveToLevel(bool underground);
    bool NobodyWantsOff() const;
    /// False when no page answers to `open`.
    bool OpenPage(GameState state, const Event<>& open);

    GameState state_ = GameState::Play;
    SectionRef section_;
    bool exitPlanShown_ = false;
    MatchEffects& effects_;
};

}  // namespace game
