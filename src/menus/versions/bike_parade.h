#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The parade behind the alternate menu's intro: every ten seconds a bike drawn at random rolls onto the turntable.
class Menu_Car : public Component {
public:
    /// `animator` rolls `slot` on from its first state, and off on the bool "Hide".
    Menu_Car(Node& slot, Animator& animator) : slot_(slot), animator_(animator) {}

    void Active();
    /// Sends the bike away; `Deactive` follows.
    void Hide();
    void Deactive() { GetNode().SetActive(false); }

private:
    Routine startAgain();

    Node& slot_;
    Animator& animator_;
};

/// With its turntable, on a spot of the street stage. It waits for `Active`.
Menu_Car& BuildBikeParade(Node& spot);

}  // namespace game
