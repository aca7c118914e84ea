/*
 * Builds the login page and wires it to its component. The widgets come first because
 * `LoginPageMenu` keeps references to them; then the cards, the button and the text field are
 * subscribed to it.
 */
#include "art/pictures.h"
#include "foundation/text/texts.h"
#include "foundation/ui/widgets/persian_input_field.h"
#include "menus/login_page.h"
#include "menus/menu_parts.h"

namespace game {
namespace {

constexpr int kLongestName = 16;

// `index` is the card's place in the row of two, while `rider` picks the portrait and is
// independent of it.
theme::Card& AddGenderCard(Node& panel, int index, std::string name, int rider, std::string caption) {
    theme::Card& card = theme::AddCard(panel, std::move(name), theme::InRow(index, 2, {192, 180}, 20, {0, 8}));
    theme::AddPortrait(card.GetNode(), "Portrait", At({0, 22}, {116, 116}), art::RiderPortrait(rider));
    theme::AddText(card.GetNode(), "Caption", BottomBand(44, 8), std::move(caption));
    return card;
}

}  // namespace

LoginPageMenu& BuildLoginPage(Node& canvas) {
    Node& root = AddPanelSheet(canvas, "LoginPage");
    // Wider than the screen, since the page slides.
    Image& ground = AddImage(root, "Ground", Fill(-60), {.Tint = engine::kClear});
    ground.GetNode().Add<engine::Control>();
    AddPicture(root, "Logo", At({350, 190}, {520, 260}), art::kLogo);

    Node& panel = theme::AddPanel(root, "Panel", At({-350, -50}, {468, 540}));
    theme::AddTileBand(panel, TopBand(32, 14, 16));
    theme::AddHeading(panel, At(anchor::kTop, {0, -6}, {380, 76}), Text("menu.login.title"), "account");
    PersianInputField& name = AddPersianInputField(panel, "Name", TopBand(80, 70, 32), Text("menu.login.hint"));
    name.myTextBox.MaxCharacters = kLongestName;
    // The order must follow `Gender`: a card's index is the number that its tap passes to
    // `GenderSet`, where 0 is a man.
    const std::array cards{&AddGenderCard(panel, 0, "Man", 0, Text("menu.login.man")),
                           &AddGenderCard(panel, 1, "Woman", 3, Text("menu.login.woman"))};
    Button& signIn = theme::AddButton(panel, "SignIn", BottomBand(104, 44, 32), Text("menu.login.go"), "check");

    auto& page = root.Add<LoginPageMenu>(ground, name, cards, signIn);
    for (int i = 0; i < std::ssize(cards); ++i) {
        // `i` is captured by value because the loop goes on changing it, whereas `page` is a
        // reference to the component itself.
        cards[i]->Tappable().OnClick.Subscribe(page, [&page, i] { page.GenderSet(i); });
    }
    signIn.OnClick.Subscribe(page, &LoginPageMenu::SignIn);
    // The submitted text is ignored, since `SignIn` reads the field itself.
    name.myTextBox.OnSubmit.Subscribe(page, [&page](const std::string&) { page.SignIn(); });
    return page;
}

}  // namespace game
