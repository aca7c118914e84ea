/*
 * Plays turns of parking and keeps their score. ParkMiniGame holds the state of a turn: Wait, then
 * Idle while its node rolls, GotoPark while the clip swings the bike in, and at last Parked or
 * Crash. Each change goes through SetState, which sets the bike and raises OnState; MiniGamePark
 * listens there and either counts a win and asks for a new turn, or shows the result after a
 * crash. The end can come from a contact or from the clip's last event, and EndPark takes
 * whichever is first.
 */
#include "minigames/parking/parking.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/voices/driver_voices.h"
#include "minigames/common/minigame_tuning.h"
#include "minigames/common/player_bike.h"
#include "minigames/common/score_display.h"

namespace game {
namespace {

constexpr float kRollingX = 1.630005f;
constexpr float kParkedX = 5.2f;
constexpr float kManoeuvreSeconds = 1.1f;
constexpr float kNextTurnSeconds = 2.5f;
constexpr float kBlackSeconds = 1;

/// The least and greatest z of each pose. Only between the fifth and the sixth is there room for a bike.
constexpr Vec2 kPoses[ParkedRow::kCars] = {{-4.2f, -4.2f}, {0.7f, 0.7f},   {5.6f, 5.6f},   {10.4f, 10.4f},
                                           {15.0f, 15.6f}, {24.9f, 25.5f}, {30.1f, 30.1f}, {35.0f, 35.0f}};
constexpr int kBeforeGap = 4;
constexpr float kLongestCar = 4.4f;

/// Tells the vehicle of every contact.
class ParkAnimator : public Component {
public:
    explicit ParkAnimator(ParkMiniGame& vehicle) : vehicle_(vehicle) {}

private:
    void OnTriggerEnter(Collider&) override { vehicle_.EndPark(true); }

    ParkMiniGame& vehicle_;
};

}  // namespace

void ParkedRow::RefreshCars(float side) {
    Random().Shuffle(cars_);
    for (int i = 0; i < kCars; ++i)
        cars_[i]->SetPosition({side * kParkedX, 0, Random().Range(kPoses[i].x, kPoses[i].y)});
    // Reads back the places just drawn. Cars at 15.2 and 25.2 give a bay centred on 20.2 and 10 -
    // 4.4 = 5.6 long; the same 4.4 is taken off whichever cars the shuffle put beside the gap.
    const float from = cars_[kBeforeGap]->Position().z, to = cars_[kBeforeGap + 1]->Position().z;
    bay_.SetPosition({side * kParkedX, 0, (from + to) / 2});
    bay_.SetLocalScale({1, 1, to - from - kLongestCar});
}

ParkMiniGame::ParkMiniGame(Node& swing, PlayerBikeModel& bike, ParkedRow row)
    : bike_(bike), manoeuvre_(swing.Add<Animator>()), row_(std::move(row)) {
    using engine::Ease;
    constexpr float kEnd = kManoeuvreSeconds;
    // This and the next drive each write their own coordinate and read back the other, so the two
    // can run together. side_ is read while the clip plays, which lets one clip serve both kerbs.
    const auto across = [this, &swing](float x) { swing.SetLocalPosition({side_ * x, 0, swing.LocalPosition().z}); };
    const auto along = [&swing](float z) { swing.SetLocalPosition({swing.LocalPosition().x, 0, z}); };
    const auto yaw = [this, &swing](float degrees) { swing.SetLocalEuler({0, side_ * degrees, 0}); };
    manoeuvre_.AddState("Roll", engine::Clip().Move(swing, {{0, {}}}).Turn(swing, {{0, {}}}));
    // The node stands still during GotoPark, so the clip supplies all the movement: 3 units ahead
    // of the press whatever Speed was, and across from 1.63 to 5.2. A press at z 17 thus ends at
    // 20.
    manoeuvre_.AddState("Park", engine::Clip::Once(kEnd)
                                    .Drive(across, {{0, 0}, {0.85f * kEnd, kParkedX - kRollingX}})
                                    .Drive(along, {{0, 0}, {0.5f * kEnd, 2.4f, Ease::Out}, {kEnd, 3}})
                                    .Drive(yaw, {{0, 0}, {0.45f * kEnd, 60}, {kEnd, 0}})
                                    .Event(0, [this] { bike_.Lean(static_cast<int>(side_)); })
                                    .Event(0.5f * kEnd, [this] { bike_.Lean(0); })
                                    .Event(kEnd, [this] { EndPark(false); }));
    manoeuvre_.AddTransition("Roll", "Park").OnTrigger("Park");
    swing.Add<ParkAnimator>(*this);
    SetUpTurn(1);
}

void ParkMiniGame::SetUpTurn(float side) {
    side_ = side;
    manoeuvre_.Rewind();
    GetNode().SetPosition({side * kRollingX, 0, 0});
    // The bike model hears of this speed only in SetState, so a state has to be set after the turn
    // is laid out, as Refresh does with Play.
    Speed = static_cast<float>(Random().Int(2, 10));
    row_.RefreshCars(side);
}

void ParkMiniGame::Refresh() {
    SetUpTurn(Random().Value() < 0.5f ? 1 : -1);
    Play();
}

void ParkMiniGame::Park() {
    if (state_ != ParkState::Idle) return;
    manoeuvre_.SetTrigger("Park");
    SetState(ParkState::GotoPark);
}

void ParkMiniGame::EndPark(bool crash) {
    // Idle counts too, since a bike that is never parked can still run into something. After Crash
    // or Parked, later calls change nothing.
    if (state_ == ParkState::Idle || state_ == ParkState::GotoPark)
        SetState(crash ? ParkState::Crash : ParkState::Parked);
}

void ParkMiniGame::SetState(ParkState state) {
    state_ = state;
    // Halts the clip where the contact came, so that its last event does not follow; the other
    // states let it run again for the next turn.
    manoeuvre_.Speed = state == ParkState::Crash ? 0 : 1;
    if (state == ParkState::Crash) {
        bike_.Crash();
    } else {
        bike_.SetSpeed(state == ParkState::Idle || state == ParkState::GotoPark ? Speed : 0);
    }
    OnState.Raise(state);
}

void ParkMiniGame::Update() {
    if (state_ == ParkState::Idle) GetNode().Translate(GetNode().Forward() * Speed * Time().Delta());
}

MiniGamePark::MiniGamePark(ParkMiniGame& vehicle, ScoreDisplay& display, Node& moveButton, Node& blackScreen)
    : vehicle_(vehicle), display_(display), moveButton_(moveButton), blackScreen_(blackScreen) {
    vehicle.OnState.Subscribe(*this, [this](ParkState state) {
        if (state == ParkState::Crash || state == ParkState::Parked) EndPark(state == ParkState::Crash);
    });
    display.OnAgain.Subscribe(*this, &MiniGamePark::Reload);
    display.OnMenu.Subscribe(*this, &MiniGamePark::GoMenu);
    blackScreen.SetActive(false);
    RefreshScoreBoard();
}

void MiniGamePark::MoveClick() {
    moveButton_.SetActive(false);
    vehicle_.Play();
}

void MiniGamePark::EndPark(bool crash) {
    DriverVoices::Instance().Play(crash ? DriverDiloges::Minigame_ParkBad : DriverDiloges::Minigame_ParkGood);
    if (crash) {
        display_.ShowResult();
        return;
    }
    ++WinCount;
    RefreshScoreBoard();
    engine::PlaySound("effects/success");
    After(kNextTurnSeconds, [this] { vehicle_.Refresh(); });
}

void MiniGamePark::RefreshScoreBoard() {
    const MinigameTuning::Parking& tuning = MinigameTuning::Instance().ParkDobl;
    display_.Refresh(WinCount, engine::RoundToInt(double{tuning.Ratio} * WinCount), tuning.EveryWinCoin);
}

void MiniGamePark::Reload() {
    // Pay is given no amount, so it comes before the restart and before a count of zero reaches
    // the display.
    display_.Pay();
    display_.Restart();
    blackScreen_.SetActive(true);
    After(kBlackSeconds, [this] { blackScreen_.SetActive(false); });
    WinCount = 0;
    vehicle_.Refresh();
    RefreshScoreBoard();
}

void MiniGamePark::GoMenu() {
    display_.Pay();
    SceneLoader::Instance().Load(Scenes::Menu);
}

}  // namespace game
