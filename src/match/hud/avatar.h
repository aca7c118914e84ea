#pragma once

#include "engine/ui/rect.h"
#include "foundation/vocabulary.h"

namespace game {

/// The rider's card on the start screen: picture, the player's name and nickname.
class Avatar : public Component, public Singleton<Avatar> {
public:
    Avatar(Animator& animator, Image& picture, Label& name, Label& nickname);

    void Refresh();
    void Show();
    void Hide();

    /// The card ("Avatar") was tapped.
    void ChangeUserName() { OnChangeUserName.Raise(UserNAMEbACKcOLOR); }
    /// Asks for the name page, on a ground of this colour. Call `Refresh` when the name has changed.
    Event<Color> OnChangeUserName;
    Color UserNAMEbACKcOLOR = Rgb(0x050E1A, 0.8f);

private:
    void Start() override { Refresh(); }

    Animator& animator_;
    Image& picture_;
    Label& name_;
    Label& nickname_;
};

inline constexpr Vec2 kAvatarSize{340, 104};
Avatar& BuildAvatar(Node& parent, const engine::Place& place);

/// The rider of the match, as a position in `DataBase::Drivers`: the chosen one, or the VIP match's own.
int RiderOfMatch();

}  // namespace game
