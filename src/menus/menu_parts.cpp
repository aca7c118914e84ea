/*
 * Provides the building blocks that the menu pages share: sheets that move in and out, headings,
 * buttons, postcards and pop-ups. Each helper adds nodes under the one it is given and returns the
 * part that the caller still has to wire or fill.
 */
#include "menus/menu_parts.h"

#include "art/pictures.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/texts.h"
#include "menus/back_key.h"

namespace game {

Sheet AddSheet(Node& parent, std::string name, engine::ShowMotion motion) {
    Node& root = AddRect(parent, std::move(name));
    return {root, engine::AddShowMotion(root, std::move(motion))};
}

Node& AddPanelSheet(Node& parent, std::string name) {
    Node& root = AddRect(parent, std::move(name));
    root.SetActive(false);
    // The node is switched off only when the motion reports that the sheet has gone, so the slide
    // out stays visible. To bring the sheet back, a caller has to activate the node and set "Show"
    // as well.
    engine::AddShowMotion(root, {.SlideFrom = {40, 0}, .OnHidden = [&root] { root.SetActive(false); }});
    return root;
}

Node& AddSideColumn(Node& page) {
    AddImage(page, "Shade", {.AnchorMin = {1, 0}, .AnchorMax = {1, 1}, .Size = {1160, 600}},
             {.Tint = theme::kDeep.WithAlpha(0.5f), .Softness = 260});
    return AddRect(page, "Column", Inside(anchor::kRight, {32, 0}, {420, 720}));
}

Button& AddBackButton(Node& page, std::string name) {
    return theme::AddRoundButton(page, std::move(name), Inside(anchor::kTopRight, {28, 18}, theme::kRoundSize),
                                 "arrow-right-bold");
}

Label& AddTitle(Node& page, std::string title, const std::string& icon) {
    return theme::AddHeading(page, Inside(anchor::kTop, {0, 20}, {460, 76}), std::move(title), icon);
}

theme::PushButton& AddDockButton(Node& page, std::string name, int slot, const std::string& icon, std::string caption,
                                 theme::Role role) {
    // Slots are 100 apart and a button is 78 wide, so slot 0 starts at 26, slot 2 at 226, and 22
    // remain between neighbours.
    const Place place = Inside(anchor::kBottomLeft, {26 + 100.f * slot, 48}, {78, 78});
    return theme::AddRoundButton(page, std::move(name), place, icon, role, std::move(caption));
}

Node& AddPostcard(Node& parent, std::string name, const Place& place, const std::string& picture, std::string title) {
    Node& card = theme::AddPaper(parent, std::move(name), place);
    // The wide inset of 54 keeps the picture off the strip where the title stands.
    AddImage(card, "Picture", Fill(9, 9, 9, 54), {.Picture = picture, .Fit = engine::PictureFit::Cover, .Radius = 13});
    theme::AddText(card, "Title", BottomBand(50, 3, 10), std::move(title), theme::Inked(theme::kBody, theme::kNavy));
    return card;
}

Button& AddTitleScreen(Node& page, std::string buttonName, std::string slogan) {
    Node& logo = AddPicture(page, "Logo", At({-290, 120}, {620, 310}), art::kLogo).GetNode();
    engine::AddBob(logo, {0, 10, 0}, 3.2f);
    Node& ribbon = theme::AddPaper(page, "Slogan", At({-290, -66}, {440, 58}));
    theme::AddText(ribbon, "Text", Fill(16, 2, 16, 2), std::move(slogan), theme::Inked(theme::kBody, theme::kNavy));
    Node& invitation = theme::AddPlate(page, "Invitation", Inside(anchor::kBottom, {-290, 60}, {400, 72}));
    theme::AddIconText(invitation, "Text", Fill(20, 8, 20, 8), Text("menu.touch"), "cursor-pointer",
                       theme::Inked(theme::kBody, theme::kYellow));
    engine::AddPulse(invitation, 1.06f, 1.3f);
    // Added after the logo and the texts, so that it comes last among them and takes the touch for
    // the whole page.
    Button& button = AddRect(page, std::move(buttonName)).Add<Button>();
    button.Shortcut = engine::Key::Enter;
    return button;
}

theme::Page AddPopUp(Node& parent, std::string name, std::string title, theme::PageOptions options) {
    // Set here whatever the caller passed, because showing the node is all that a user of the
    // pop-up does.
    options.ShowsItself = true;
    const theme::Page page = theme::AddPage(parent, std::move(name), std::move(title), std::move(options));
    // Binds to the root node itself and not to the local `page`, which no longer exists when the
    // back key or the button calls this.
    const auto hide = [&root = page.Root] { root.SetActive(false); };
    hide();
    page.Root.Add<BackKey>(hide);
    // A page may come without a close button, and then the pointer is null.
    if (page.Close) page.Close->OnClick.Subscribe(page.Root, hide);
    return page;
}

// The loading test must come first: while a scene loads, `TakeBackForPage` is not even called and
// the press is not taken.
bool TakeBackForMenu() { return !SceneLoader::Instance().IsLoading() && TakeBackForPage(); }

}  // namespace game
