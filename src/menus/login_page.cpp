/*
 * Lets the player enter a name and pick a gender, and stores both. Enabling the page loads the
 * stored values, the cards change the gender held here, and nothing is written back until
 * `SignIn`.
 */
#include "menus/login_page.h"

#include "foundation/data/user.h"
#include "foundation/ui/theme.h"
#include "foundation/ui/widgets/persian_input_field.h"
#include "menus/menu_scene.h"

namespace game {

LoginPageMenu::LoginPageMenu(Image& ground, PersianInputField& inputName, const std::array<theme::Card*, 2>& cards,
                             Button& signIn)
    : ground_(ground), inputName_(inputName), cards_(cards), signIn_(signIn) {}

void LoginPageMenu::Open(Color ground) {
    ground_.Style.Tint = ground;
    GetNode().SetActive(true);
    GetNode().Get<Animator>().SetBool("Show", true);
}

void LoginPageMenu::OnEnable() {
    inputName_.SetInputText(User::Name());
    inputName_.myTextBox.Focus();
    GenderSet(User::Gender());
}

void LoginPageMenu::Update() { signIn_.Interactable = !inputName_.InputText().empty(); }

void LoginPageMenu::GenderSet(int number) {
    currentGender_ = number == 0 ? Gender::Man : Gender::Women;
    cards_[0]->SetSelected(currentGender_ == Gender::Man);
    cards_[1]->SetSelected(currentGender_ == Gender::Women);
}

void LoginPageMenu::SignIn() {
    // Submitting the text field calls this directly, past the button that `Update` disables, so
    // the empty name has to be caught here too.
    if (inputName_.InputText().empty()) return;
    User::SetName(inputName_.InputText());
    User::SetGender(static_cast<int>(currentGender_));
    if (MenuScene* menu = MenuScene::Find()) {
        menu->ChangePanel(UIPanel::LogoPage);
    } else {
        GetNode().SetActive(false);
    }
    // Raised last, so that a listener finds the new name and gender already stored.
    OnSignedIn.Raise();
}

}  // namespace game
