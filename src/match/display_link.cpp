/*
 * Wires the widgets to the match and the bike once, in the constructor, and from then on runs by
 * events and by one poll per step. Presses and swipes travel from the HUD to the bike, some of
 * them through a check on the match first, while events of the match, the bike, the radio, the
 * road and the league travel to the widgets. What depends on a lasting state, such as the control
 * layout and the open page, is not sent by event but worked out afresh in `LateUpdate`. The
 * running league score is kept in the match, not here.
 */
#include "match/display_link.h"

#include "engine/io/input.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "foundation/ui/touch/swipe_system.h"
#include "match/bike/car_controler.h"
#include "match/core_manager.h"
#include "match/hud/game_play_hud.h"
#include "match/hud/gauges.h"
#include "match/hud/hud_section_preview.h"
#include "match/hud/mirror.h"
#include "match/hud/notices.h"
#include "match/pages/show_information_things.h"
#include "match/pages/system_hud.h"
#include "match/sound/car_audio_system.h"
#include "match/sound/radio_player.h"
#include "progression/league/league_alert.h"
#include "progression/quests/quest_manager.h"
#include "road/environment_admin.h"

namespace game {
namespace {

// Sections that need a board on entry. A type without a row here shows none, so a new kind of
// section with a board needs its own row.
constexpr std::pair<SectionType, TrafficBoardType> kBoards[] = {
    {SectionType::CrossRoad, TrafficBoardType::CrossRoad},
    {SectionType::NoHorn, TrafficBoardType::NoHorn},
    {SectionType::NoOverSpeed, TrafficBoardType::OverSpeed},
    {SectionType::NoStop, TrafficBoardType::NoPark},
};

// Keys that open an encounter card directly. They pass by the `Used` test and do not mark the
// card, so a card can be opened this way again and again.
constexpr std::pair<engine::Key, EOIType> kCardKeys[] = {
    {engine::Key::Space, EOIType::Ambulance},
    {engine::Key::Z, EOIType::Beggar},
    {engine::Key::X, EOIType::JumpRoad},
    {engine::Key::C, EOIType::Police},
};

// Maps the bike's state to a set of controls. States not named here fall to `ShowedDontTouchable`,
// and so will a newly added one until it gets a case.
GamePlayHUDState LayoutOf(CarState state) {
    switch (state) {
        case CarState::Off:
        case CarState::Starting: return GamePlayHUDState::Start;
        case CarState::Idle:
        case CarState::SpeedUp:
        case CarState::Braking: return GamePlayHUDState::Normal;
        case CarState::PassengerWithShipmentWaiting: return GamePlayHUDState::WaitForGetOutOrGo;
        case CarState::DriverOut: return GamePlayHUDState::DriverOut;
        default: return GamePlayHUDState::ShowedDontTouchable;
    }
}

}  // namespace

DisplayLink::DisplayLink(CoreManager& match, const Displays& displays)
    : Shown(displays), match_(match), bike_(match.MyCarController) {
    ConnectControls();
    ConnectHorn();
    ConnectNotices();
    ConnectPassengers();
    ConnectLeague();
    SystemHUD& pages = Shown.MySystemHUD;
    // This subscription also decides the course of the match's end: `OpenPage` passes over a page
    // that has no subscriber, so without it the quests panel would be skipped.
    match.OnOpenQuestsPanel.Subscribe(*this, [&pages] { pages.SetQuestDonePanelActive(true); });
    match.OnResetResults.Subscribe(*this, [&pages] { pages.SetCurrentGemeOverHUDState(GameOverHUDState::Hide); });
}

void DisplayLink::ConnectControls() {
    GamePlayHUD& hud = Shown.MyGamePlayHUD;
    hud.OnGasAccButtonDownEvent.Subscribe(bike_, &CarControler::AccelerationOn);
    hud.OnGasAccButtonUpEvent.Subscribe(bike_, &CarControler::AccelerationOff);
    hud.OnBrakeButtonDownEvent.Subscribe(bike_, &CarControler::BrakeOn);
    hud.OnBrakeButtonUpEvent.Subscribe(bike_, &CarControler::BrakeOff);
    hud.OnHandBrakeButtonDownEvent.Subscribe(bike_, &CarControler::HandBrakeOn);
    // A press on the hand brake can end in two ways, by release or by cancel, and both must let go
    // or the brake would stay on. The lambdas drop the event's bool, which `HandBrakeOff` does not
    // take.
    hud.OnHandBrakeUpButtonEvent.Subscribe(*this, [this](bool) { bike_.HandBrakeOff(); });
    hud.OnHandBrakeCancellButtonEvent.Subscribe(*this, [this](bool) { bike_.HandBrakeOff(); });
    hud.OnGetInDriverButtonUpEvent.Subscribe(bike_, &CarControler::GetInDriver);
    hud.OnGetOutDrivetButtonUpEvent.Subscribe(*this, [this] {
        // The place is judged at the moment of the press. On a crossroad, on a jump road or during
        // a police alert the rider stays seated and the player gets a notice instead.
        match_.CanGetOutDriver() ? bike_.GetOutDriver() : Shown.MyNotfication.Show(Text("match.no_place_to_get_off"));
    });
    match_.OnStandstill.Subscribe(
        *this, [&hud](bool standing) { standing ? hud.SetActiveGetOutButton() : hud.SetDeActiveGetOutButton(); });
    Shown.MySwipeSystem.OnSwipe.Subscribe(*this, [this](SwipeX way) {
        // The HUD's layout does not govern swipes, so they need their own gate: outside `Play`, or
        // while the lesson handles them, the bike must not change lane.
        if (match_.TutorialRuns || match_.CurrentGameState() != GameState::Play) return;
        bike_.OnChangeLineClick(way == SwipeX::Left ? CarControler::kLeft : CarControler::kRight);
    });
}

void DisplayLink::ConnectHorn() {
    Shown.MyGamePlayHUD.OnHornButtonDownEvent.Subscribe(*this, [this] {
        // In the police version the button belongs to the siren, so the press ends here: no horn
        // on the bike, no horn sound and no count for the quests.
        if (MainManager::Instance().IsPoliceGame) return match_.OnPoliceHornClick.Raise();
        bike_.OnHornClick_Down();
        bike_.MyAudio().PlayHornSound();
        QuestManager::Instance().Horn();
    });
    Shown.MyGamePlayHUD.OnHornButtonUpEvent.Subscribe(*this, [this] {
        bike_.OnHornClick_Up();
        bike_.MyAudio().StopHornSound();
    });
}

void DisplayLink::ConnectNotices() {
    GamePlayHUD& hud = Shown.MyGamePlayHUD;
    match_.OnStalled.Subscribe(hud.MyCloudMessage, &CloudMessage::Show);
    match_.OnEngineCaught.Subscribe(hud, &GamePlayHUD::HideTutorialOffer);
    match_.OnNearMiss.Subscribe(Shown.MyMoooi, &Mooii::Show);
    match_.OnBumpDodged.Subscribe(BumpNotfication::Instance(), &BumpNotfication::Show);
    match_.OnSiren.Subscribe(Shown.PoliceSirenAlarmVisual, &Node::SetActive);
    bike_.OnHelmet.Subscribe(*this, [this](bool on) { on ? Shown.HelmetIcon.Active() : Shown.HelmetIcon.Deactive(); });
    match_.MyRadioPlayer.OnSpeaking.Subscribe(*this,
                                              [&hud](bool on) { on ? hud.ShowRadioVector() : hud.HideRadioVector(); });
    match_.OnFirstEncounter.Subscribe(*this, [this](EOIType type) {
        // A card appears at the first encounter only. It is marked as used before it opens, so a
        // second encounter of the same type returns early.
        const auto card = ShowInformationThings::GetEOI(type);
        if (card.Used()) return;
        card.SetUsed();
        Shown.MyShowEOI.Active(type);
    });
    match_.MyEnvironmentAdmin.OnEnterSectonsEvent.Subscribe(*this, [this](const SectionRef&, SectionType entered) {
        for (const auto& [section, board] : kBoards) {
            if (section == entered) Shown.MySectionsPreview.ShowTrafficBoard(board);
        }
    });
}

void DisplayLink::ConnectPassengers() {
    Mirror& mirror = Shown.MyMirrorHUD;
    // The event's bool is not needed. The passengers are read from the bike when the event
    // arrives, so the mirror shows who is aboard at that moment.
    match_.OnRefreshMirror.Subscribe(*this, [this, &mirror](bool) { mirror.Referesh(bike_.MyPassengers()); });
    match_.OnPassengerBoarded.Subscribe(mirror, &Mirror::Show);
    match_.OnExitPlan.Subscribe(*this,
                                [&mirror](bool on) { on ? mirror.PassengerExiting() : mirror.PassengerExited(); });
    match_.OnPassengerExiting.Subscribe(
        *this, [](bool exiting) { exiting ? WaitingAlert::Instance().Show() : WaitingAlert::Instance().Hide(); });
    match_.OnBikeFull.Subscribe(*this, [this] { Shown.MyNotfication.Show(Text("match.bike_full")); });
}

void DisplayLink::ConnectLeague() {
    LeagueRewards::Instance().OnAddValue.Subscribe(*this, [this](LeagueType type, int added) {
        if (match_.CurrentLeagueAlertState != CoreManager::LeagueAlertsState::Alert) return;
        if (type != match_.CurrentLeagueType) return;
        // A reference into the match, so the addition below lasts. With a score of 40 and 5 added,
        // the toast runs from 40 to 45, and the next gain starts from 45. Gains that arrive
        // outside the `Alert` state or for another league type return above and leave the score
        // alone.
        int& score = match_.StartBaseLeagueScore;
        Shown.MyGamePlayHUD.MyLeagueAlert.Show({match_.LeagueAlertLeagueMatch, score, score + added});
        score += added;
    });
}

// Also called from `Start`, so the right layout and page are set before the first regular step.
void DisplayLink::LateUpdate() {
    const GameState state = match_.CurrentGameState();
    const bool playing = state == GameState::Play;
    // The no-brake drive counts as playing but has no controls, so it gets the `Hide` layout while
    // the pause display below still follows `playing`.
    const bool steered = playing && !MainManager::Instance().MiniGameNoneBrake;
    Shown.MyGamePlayHUD.SetCurrentGamePlayHUDState(steered ? LayoutOf(bike_.CurrentCarState())
                                                           : GamePlayHUDState::Hide);
    Shown.MyGamePlayHUD.ShowSpeed(bike_.Speed());

    SystemHUD& pages = Shown.MySystemHUD;
    // Each page gets its value in every step, `Hide` included, so a change of state closes the old
    // page without anyone having to ask for it.
    pages.SetCurrentPauseHUDState(playing                     ? PauseHUDState::Resume
                                  : state == GameState::Pause ? PauseHUDState::Pause
                                                              : PauseHUDState::Hide);
    pages.SetCurrentRepechageHUDState(state == GameState::Repechage ? RepechageHUDState::Show
                                                                    : RepechageHUDState::Hide);
    pages.SetCurrentGemeOverHUDState(state == GameState::GameOver ? GameOverHUDState::Show : GameOverHUDState::Hide);
    ReadCardKeys();

    // The no-brake drive hides every control, so it says how it is steered once the road is in sight.
    if (steeringHinted_ || !playing || !MainManager::Instance().MiniGameNoneBrake) return;
    // Returns without setting the flag, so the hint is tried again in the next step. Once loading
    // is over the flag is set and the hint is not repeated.
    if (SceneLoader::Instance().IsLoading()) return;
    steeringHinted_ = true;
    Shown.MyNotfication.Show(Text("match.no_brake_hint"));
}

void DisplayLink::ReadCardKeys() const {
    for (const auto& [key, card] : kCardKeys) {
        if (engine::Input().KeyPressedInEveryBuild(key)) Shown.MyShowEOI.Active(card);
    }
}

}  // namespace game
