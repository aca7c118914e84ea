// Changing a tyre by hand: place the jack, crank, take four nuts off, swap the wheels, put the nuts back, crank down.
// The steps only go forwards, and nothing is stored. All is seen from +x, so things move in y and z.
#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

class FlatTireObejct;
class FlatTureNut;
class FlatTyreCameraManager;
class FlatTyreJackModel;
class FlatTyreMiniGame;
class FlatTyreScrew;
class FlatTyreWrench;
class Ghoti;
class JackHint;
class NewTire;
class TutFinger;

/// The order of the steps, the one thing in hand, and the hints for a player who hesitates.
class FlatTire : public Component, public Singleton<FlatTire> {
public:
    enum class MiniGameState {
        Start,
        PickUpJack,
        UseJack,
        UseWrench,
        DropFlatTyre,
        UseNewTire,
        PickUpNutAndPutPosWithAchar,  ///< Nuts from the tin onto the studs, and tightened with the wrench.
        UseJackToDownedCar,
        EndMiniGame,
    };

    struct Things {
        FlatTyreCameraManager& MyCameraManager;
        TutFinger& MyFinger;
        JackHint& MyJackHint;
        FlatTyreJackModel& MyJackFake;
        FlatTyreMiniGame& MyJack;
        FlatTyreWrench& MyWrench;
        Ghoti& MyGhoti;
        std::array<FlatTureNut*, 4> MyNuts;
        std::array<FlatTyreScrew*, 4> MyScrews;
        FlatTireObejct& FlatTireBad;
        NewTire& MyNewTire;
        Node& MyLent;       ///< The hub.
        Node& FlatTyrePos;  ///< Where the flat tyre is put away.
    };

    explicit FlatTire(const Things& things) : Parts(things) {}

    const Things Parts;
    MiniGameState CurrentState() const { return state_; }
    Event<MiniGameState> OnStep;

    bool Selected() const { return selected_; }
    void Select();
    void UnSelect();

    /// In canvas units from the screen's centre.
    Vec2 WorldToScree(const Node& thing) const;
    /// Whether two things are seen less than `distance` canvas units apart.
    bool AreNear(const Node& a, const Node& b, float distance) const;

    // Each tool reports the end of its step.
    void JackFakeInPos();
    void JackUpAndCarUp();
    void EndOpeningNuts();
    void FlatTyreInPos();
    void NewTireOnLent();
    void EndNutsClosing();
    void CarDowned();

private:
    void Start() override;
    void Update() override;
    void GoTo(MiniGameState state);

    MiniGameState state_ = MiniGameState::Start;
    bool selected_ = false;
    double lastTouch_ = 0;
};

FlatTire& BuildFlatTire(Node& root);

}  // namespace game
