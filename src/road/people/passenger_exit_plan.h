#pragma once

#include "engine/render/mesh.h"
#include "foundation/vocabulary.h"

namespace game {

class Passenger;

/// The strip along an outer lane that shows where to set a passenger down. It keeps pace with the bike and turns from
/// green through yellow to red as the fare falls.
class PassengerExitPlan : public Component {
public:
    PassengerExitPlan(Node& left, Node& right, engine::MaterialRef surface);

    void Active(bool right, Passenger& passenger);
    /// Hides the strip; `CurrentPassenger` stays.
    void Hide();
    void Deactive() { Hide(); }

    Passenger* CurrentPassenger = nullptr;

private:
    void LateUpdate() override;

    Node& left_;
    Node& right_;
    engine::MaterialRef surface_;
};

PassengerExitPlan& BuildPassengerExitPlan(Node& node);

}  // namespace game
