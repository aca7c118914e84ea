/*
 * Runs the tyre change as a chain of steps, each ended by a call from the tool that was in use.
 * Such a call switches the old tool off, readies the next and goes through GoTo, which moves the
 * camera and tells the listeners. Apart from that, touches are noted through Select and UnSelect,
 * and the update uses their time to show a hint to a player who has paused. Only the opening ends
 * by the clock.
 */
#include "minigames/flat_tire/flat_tire.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect.h"
#include "foundation/ui/touch/input_manager.h"
#include "minigames/flat_tire/camera_manager.h"
#include "minigames/flat_tire/hints.h"
#include "minigames/flat_tire/jack.h"
#include "minigames/flat_tire/nuts.h"
#include "minigames/flat_tire/tyres.h"

namespace game {
namespace {

using enum FlatTire::MiniGameState;

constexpr float kOpeningSeconds = 1;
constexpr float kHintMinTime = 3;
// Steps without an entry leave the camera where it is, so the wheel stays in view from UseWrench
// until the jack is needed again.
constexpr std::pair<FlatTire::MiniGameState, int> kCameraPoses[] = {
    {Start, 0}, {PickUpJack, 1}, {UseJack, 2}, {UseWrench, 3}, {UseJackToDownedCar, 2}, {EndMiniGame, 4}};

}  // namespace

void FlatTire::Start() {
    InputManager::SetActiveUIGroups({UiGroups::General});
    InputManager::InputCamerasArr() = {Parts.MyCameraManager.MyCamera};
    GoTo(MiniGameState::Start);
    After(kOpeningSeconds, [this] {
        GoTo(PickUpJack);
        Parts.MyJack.ActivePosBox();
        Parts.MyJackFake.GetNode().SetActive(true);
    });
}

// The state is stored before the event is raised, so a listener that asks for CurrentState gets
// the new step.
void FlatTire::GoTo(MiniGameState state) {
    state_ = state;
    for (const auto& [step, pose] : kCameraPoses) {
        if (step == state) Parts.MyCameraManager.ChangeCamera(pose);
    }
    OnStep.Raise(state);
}

void FlatTire::JackFakeInPos() {
    Parts.MyJackFake.GetNode().SetActive(false);
    GoTo(UseJack);
    Parts.MyJack.Active(FlatTyreMiniGame::State::JackUp);
}

void FlatTire::JackUpAndCarUp() {
    Parts.MyJack.SwitchOff();
    GoTo(UseWrench);
    Parts.MyWrench.Active();
    Parts.MyGhoti.ChangeLoc(Ghoti::LocState::Inpos);
}

// The same four nuts serve both halves. They are turned round to closing here, with their hardness
// at zero, before the player puts them back.
void FlatTire::EndOpeningNuts() {
    GoTo(DropFlatTyre);
    for (FlatTureNut* nut : Parts.MyNuts) {
        nut->CurrentType = FlatTureNut::OpenClose::Closing;
        nut->HardnessValue = 0;
    }
    Parts.FlatTireBad.Drop();
    Parts.MyGhoti.ChangeLoc(Ghoti::LocState::Out);
    Parts.FlatTyrePos.SetActive(true);
    Parts.MyWrench.Dective();
}

void FlatTire::FlatTyreInPos() {
    Parts.FlatTireBad.GetNode().SetActive(false);
    Parts.FlatTyrePos.SetActive(false);
    Parts.MyNewTire.GetNode().SetActive(true);
    GoTo(UseNewTire);
}

void FlatTire::NewTireOnLent() {
    Parts.MyGhoti.ChangeLoc(Ghoti::LocState::Inpos);
    Parts.MyWrench.Active();
    GoTo(PickUpNutAndPutPosWithAchar);
}

void FlatTire::EndNutsClosing() {
    GoTo(UseJackToDownedCar);
    Parts.MyWrench.Dective();
    Parts.MyGhoti.ChangeLoc(Ghoti::LocState::Out);
    Parts.MyJack.Active(FlatTyreMiniGame::State::JackDown);
}

void FlatTire::CarDowned() {
    GoTo(EndMiniGame);
    Parts.MyJack.SwitchOff();
    Parts.MyJack.GetNode().SetActive(false);
}

// A touch takes both hints away at once, and none returns while something is held.
void FlatTire::Select() {
    Parts.MyFinger.Dective();
    Parts.MyJackHint.Deactive();
    selected_ = true;
    lastTouch_ = Time().Now();
}

// The wait counts from the release, so a long drag does not bring a hint the moment it ends.
void FlatTire::UnSelect() {
    selected_ = false;
    lastTouch_ = Time().Now();
}

// Pixels count from the top left with y down, canvas units from the centre with y up. On a 1920 by
// 1080 screen at a canvas scale of 1.5, pixel (1260, 240) becomes (300, -300), then (300, 300),
// then (200, 200).
Vec2 FlatTire::WorldToScree(const Node& thing) const {
    const Vec2 pixel = Parts.MyCameraManager.MyCamera.WorldToScreen(thing.Position());
    return (pixel - Vec2(engine::Screen().Size) / 2.0f) * Vec2(1, -1) / engine::CanvasScale();
}

// Compares places on the screen, so a difference in depth does not keep two things apart.
bool FlatTire::AreNear(const Node& a, const Node& b, float distance) const {
    return glm::distance(WorldToScree(a), WorldToScree(b)) < distance;
}

void FlatTire::Update() {
    // The finger's way is fixed when it appears, so it waits for the camera to arrive.
    if (selected_ || Time().Now() - lastTouch_ <= kHintMinTime || Parts.MyCameraManager.IsMoving()) return;
    const auto pointFromTo = [this](const Component& from, const Component& to) {
        Parts.MyFinger.Active(TutFinger::State::TwoPos, WorldToScree(from.GetNode()), WorldToScree(to.GetNode()));
    };
    if (state_ == PickUpJack) pointFromTo(Parts.MyJackFake, Parts.MyJack);
    if (state_ == UseJack) Parts.MyJackHint.Active(true);
    // A wrench already on a nut needs no finger, and the other steps have no hint here.
    if (state_ != UseWrench || Parts.MyWrench.IsOnNut()) return;
    // Points at the first nut that still sits on its screw; once all are off, no finger is shown.
    const auto next = std::ranges::find(Parts.MyNuts, FlatTureNut::State::OnScrew, &FlatTureNut::CurrentState);
    if (next != Parts.MyNuts.end()) pointFromTo(Parts.MyWrench, **next);
}

}  // namespace game
