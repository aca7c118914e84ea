#pragma once

#include <array>

#include "foundation/vocabulary.h"

namespace game {

class PersianInputField;
namespace theme {
class Card;
}

enum class Gender { Man, Women };

/// Asks for the player's name and gender. It opens with the stored ones.
class LoginPageMenu : public Component {
public:
    /// `cards` are in the order of `Gender`.
    LoginPageMenu(Image& ground, PersianInputField& inputName, const std::array<theme::Card*, 2>& cards,
                  Button& signIn);

    /// Opens it over a ground of that colour, for a change of name outside the menu.
    void Open(Color ground);

    /// 0 is a man, and any other number a woman.
    void GenderSet(int number);
    /// Does nothing without a name. Goes on to the menu's logo page, or in any other scene just closes.
    void SignIn();

    Event<> OnSignedIn;

private:
    void OnEnable() override;
    void Update() override;

    Image& ground_;
    PersianInputField& inputName_;
    std::array<theme::Card*, 2> cards_;
    Button& signIn_;
    Gender currentGender_ = Gender::Man;
};

/// Hidden; the animator on its node follows "Show".
LoginPageMenu& BuildLoginPage(Node& canvas);

}  // namespace game
