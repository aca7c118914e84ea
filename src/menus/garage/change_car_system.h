#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

enum class CarType;

/// The garage's stage: slot R shows a bike, and slot O holds the one that rolls in next.
class MenuChangeCarSystem : public Component {
public:
    struct Parts {
        /// The trigger "Change" rolls R off and O on, and "Out" sends R away. Each ends in the call of its name below.
        Animator& MyAnimator;
        Node& RCarTransform;
        Node& OCarTransform;
        std::vector<Node*> AcidentCars;
        Node& Shadow;
    };

    explicit MenuChangeCarSystem(Parts parts) : parts_(std::move(parts)) {}

    Animator& MyAnimator() const { return parts_.MyAnimator; }

    /// Each puts a new model of that bike into a slot, in the place of what it held.
    void NewToR(CarType type);
    void SetTransformO(CarType type);
    /// O's model takes the place of R's.
    void ChangeCarModels();
    /// Empties both slots.
    void Destroy2();

    void OnEndAnimation() { OnEndAnimationEvent.Raise(); }
    void EndOut() { OnEndOut.Raise(); }
    Event<> OnEndAnimationEvent;
    Event<> OnEndOut;

private:
    void OnEnable() override;

    Parts parts_;
    Handle<Node> incoming_;
};

/// The turntable and the workshop around it, on a spot of the street stage.
MenuChangeCarSystem& BuildChangeCarSystem(Node& spot);

}  // namespace game
