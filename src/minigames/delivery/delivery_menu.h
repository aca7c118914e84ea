#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The menu of the delivery version: one page that tells the rules and starts a ride.
class Menu_NissanVersion : public Component {
public:
    void OnPlay();
    /// Leaves the version for the choice of versions; so does the back key.
    void OnBack();

private:
    void LateUpdate() override;
};

/// The page, over the street with a courier at the kerb.
Menu_NissanVersion& BuildDeliveryMenu(Node& root);

}  // namespace game
