// The suspect car of the police version: it stands at the kerb until it is checked, and a stolen one then flees
// down the road, swerving round what lies ahead, until the patrol's shots wreck it.
#pragma once

#include <vector>

#include "art/cars/car.h"
#include "foundation/vocabulary.h"

namespace game {

struct LineManager;

enum class StolledCarType { NotStolled, Stolled, Drugs };

class StolledCar : public Component {
public:
    enum class StolledCarState {
        Off,      ///< Stands and waits to be checked.
        Escape,   ///< Flees.
        Locked,   ///< Flees with the patrol close behind, aiming at it.
        Crashed,  ///< Stands wrecked.
    };

    /// One of the bodies that it can show.
    struct Cars {
        Node& CarObj;
        art::Car Model;
        Node& WheelLeft;  ///< What the aiming mark follows.
    };

    /// Hidden, with its bodies and marks built under its node. `fleeAt` gives the speed that it flees at, in units a
    /// second, and is asked in every step.
    StolledCar(const LineManager& lines, std::function<float()> fleeAt);

    /// Shows it standing in `lane` at `z`, whole, in a body drawn at random.
    void Active(int lane, float z, StolledCarType type);
    void GoEscape();
    void GoLock();
    void GoCrash();
    void GoLeftLine();
    void GoRightLine();

    const Cars& ShownCar() const { return MyCars[CurrentCarIndex]; }
    StolledCarState CurrentState = StolledCarState::Off;
    StolledCarType CurrentType = StolledCarType::NotStolled;
    float CurrentHealth = 1;  ///< 1 whole, 0 wrecked.
    float CurrentSpeed = 0;
    int CurrentLine = 0;
    std::vector<Cars> MyCars;
    int CurrentCarIndex = 0;

    Node& AnalyseArrow;  ///< Over it while it waits to be checked,
    Node& ChaseArrow;    ///< and while it flees.
    Node& WreckSmoke;    ///< Rises from its bonnet once it is wrecked.

private:
    void Update() override;

    void ChangeLane(int lane);
    /// The lane change under way, or a swerve when something stands just ahead.
    void Steer();

    const LineManager& lines_;
    std::function<float()> fleeAt_;
    Node& rayPoint_;
    Collider& collider_;
    AudioSource& crashSfx_;
    bool clLerp_ = false;
    float startX_ = 0, targetX_ = 0, lerpT_ = 0;
};

}  // namespace game
