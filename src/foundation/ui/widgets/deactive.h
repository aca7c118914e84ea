#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Hides a node, for a button or the end of a clip to call: `close.OnClick.Subscribe(hider, &deactive::Deactive)`.
class deactive : public Component {
public:
    explicit deactive(Node& target) : I(target) {}

    Node& I;

    void Deactive() { I.SetActive(false); }
};

}  // namespace game
