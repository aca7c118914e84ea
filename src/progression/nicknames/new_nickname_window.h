#pragma once

#include "foundation/ui/widgets/window_base.h"

namespace game {

/// Bestows the next nickname: opening it raises the stored level, unless that is at the top. It also presents whoever
/// the player gets to know at the new level.
class NewNicknameWindow : public WindowBase {
public:
    struct View {
        Node& Window;
        Label& NicknameText;
        Label& LevelText;
        Rect& Award;  ///< Moves aside for the passenger.
        Node& NewPassengerObj;
        Image& PassengerImg;
        Label& PassengerName;
    };

    explicit NewNicknameWindow(const View& view) : WindowBase(view.Window), view_(view) {}

    void CloseButton_Click2() { Deactivate(); }

private:
    void Activating() override;
    void AnnouncePassenger(int level);

    View view_;
};

/// Closed at first. Its button is "NicknameOk".
NewNicknameWindow& BuildNewNicknameWindow(Node& parent);

}  // namespace game
