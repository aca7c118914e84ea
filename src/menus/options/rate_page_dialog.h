#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Asks the player to rate the game in its app store. It opens on `MainManager::OnShowRatePage`.
class RatePageDialog : public Component {
public:
    RatePageDialog();

    void OnClickOk();
    void OnClickCancel() { GetNode().SetActive(false); }

    /// The game now counts as rated in this version.
    Event<> OnRated;
};

RatePageDialog& BuildRatePageDialog(Node& parent);

}  // namespace game
