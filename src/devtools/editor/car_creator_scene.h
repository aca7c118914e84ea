#pragma once

#include <array>
#include <functional>
#include <vector>

#include "foundation/data/car_item.h"
#include "foundation/vocabulary.h"

namespace game {

/// Makes a four-wheeled vehicle out of a heap of loose, named parts.
class CarCreatorScene : public Component {
public:
    /// What a vehicle of one state of health starts from.
    struct Template {
        DrivingParameters Driving;
        std::function<void(Animator&)> Controller;  ///< Gives the body's animator its states.
    };

    /// Which wheels the engine turns.
    enum class Def { Forward, Back };

    struct Vehicle {
        Node& Root;
        Node& Body;
        Animator& BodyAnimator;
        std::array<Node*, 2> ForwardWheel;         ///< Left, then right; likewise below.
        std::array<Node*, 2> CarWheelDiffrencial;  ///< The driven pair.
        std::array<Node*, 2> CarWheel;
        std::vector<MeshRenderer*> Renderers;
        DrivingParameters Driving;
    };

    /// `templates` go by `HealthState`.
    CarCreatorScene(Node& parts, Node& body, std::array<Template, 3> templates)
        : parts_(parts), body_(body), templates_(std::move(templates)) {}

    /// Finds the wheels and bumpers among the parts by the letters of their names: w with l or r and f or b for a
    /// wheel, b with f, or bb, for a bumper.
    void Search();
    /// Builds the vehicle where the parts lie. Throws when `Search` has not found four wheels.
    Vehicle Make();

    CarType Type = CarType::Honda;
    HealthState SetState = HealthState::Normal;
    Def def = Def::Back;
    std::vector<Node*> InBodyThings;

private:
    Node& parts_;
    Node& body_;
    std::array<Template, 3> templates_;
    Node* frontBumper_ = nullptr;
    Node* backBumper_ = nullptr;
    std::array<Node*, 2> frontWheels_{};
    std::array<Node*, 2> backWheels_{};
};

}  // namespace game
