#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The older way to a ride: it keeps the bike and the map of the last one. No button of the hub leads here.
class SelectMapPanel : public Component {
public:
    void OnSelectMapClick();
    void OnBackClick();
};

/// Hidden until its node is shown.
SelectMapPanel& BuildSelectMapPanel(Node& parent);

}  // namespace game
