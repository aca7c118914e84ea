#pragma once

#include <functional>

#include "foundation/vocabulary.h"

namespace game {

/// The alternate menu's choice among the owned bikes, by their pictures.
class Menu_SelectPage : public Component {
public:
    struct Parts {
        Image& Avatar;
        Label& Name;
        Animator& AvatarAnimator;  ///< Pops on the trigger "Change".
        Button& RightButton;
        Button& LeftButton;
        Button& SelectButton;
        Node& NotUsableNote;
    };

    explicit Menu_SelectPage(const Parts& parts) : parts_(parts) {}

    /// Opens at the bike of the last ride. `onSelect` is called once the chosen one is stored in its place.
    void Active(std::function<void()> onSelect);
    void OnRightClick() { Move(1); }
    void OnLeftClick() { Move(-1); }
    void OnSelectClick();

private:
    void Move(int step);
    void Refresh();

    Parts parts_;
    std::function<void()> onSelect_;
    int current_ = 0;
};

/// Hidden.
Menu_SelectPage& BuildBikePicker(Node& parent);

}  // namespace game
