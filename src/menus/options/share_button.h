#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// Hands a picture of the game and an invitation to the device's share sheet.
class ShareButton : public Component {
public:
    /// Does nothing while a share is under way. The picture is written to a new file of the data folder; when that
    /// fails, nothing is shared.
    void shareImage();

private:
    void Share() const;

    bool isProcessing_ = false;
};

}  // namespace game
