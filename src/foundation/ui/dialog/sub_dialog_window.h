#pragma once

#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// The window of the numbered dialog: an emblem, up to two lines, and one button or two. It starts hidden.
class SubDialogWindow : public Component {
public:
    struct Parts {
        Label& MessageLine1Top;
        Label& MessageLine1Center;
        Label& MessageLine2;
        Button& CenterPositiveButton;
        Button& SidePositiveButton;
        Button& SideNegativeButton;
        Image& EmblemDisc;
        Image& Emblem;
    };

    explicit SubDialogWindow(const Parts& parts);

    /// `icon` as for a button of the theme.
    void SetEmblem(const std::string& icon, theme::Role role, float scale = 1);
    /// Without a second line the first is centred.
    void Show(const std::string& line1, const std::string& line2, bool twoButtons);
    void Hide() { GetNode().SetActive(false); }

    /// True for the yes or OK button.
    Event<bool> OnSubDialogButtonClickedEvent;

private:
    Parts parts_;
};

SubDialogWindow& BuildSubDialogWindow(Node& parent);

}  // namespace game
