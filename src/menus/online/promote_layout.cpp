/*
 * Builds the node trees of the banner and the store and ties them to their components.
 * `BuildPromoteSystem` puts both pages on one canvas and hands them to the system as a bridge. The
 * builders lay out the nodes first, then pass references to them in a `Parts` and subscribe the
 * component to its button. Texts that come from the feed are left empty here and marked `Foreign`;
 * the components fill them in when they are shown.
 */
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"
#include "menus/online/promote_system.h"

namespace game::PelkoPT {
namespace {

using theme::Role;

/// A picture in a cream frame, or a plain ground with a sign for as long as it has none.
Image& AddFramedPicture(Node& parent, std::string name, const Place& place) {
    Node& frame = theme::AddPaper(parent, std::move(name), place);
    // `ShowPicture` looks this node up by its name among the children of the picture's parent, so
    // it must stay a sibling of "Picture" and keep the name.
    Node& missing = AddImage(frame, "Missing", Fill(8), {.Tint = theme::kSlate, .Radius = 13}).GetNode();
    theme::AddIcon(missing, "Placeholder", At({0, 0}, {90, 90}), "icons/image", theme::kMist);
    return AddImage(frame, "Picture", Fill(8), {.Fit = engine::PictureFit::Cover, .Radius = 13});
}

PromoteBanner& AddBanner(Node& parent) {
    const theme::Page page = AddPopUp(parent, "PromoteBanner", {}, {.Size = {880, 560}, .CloseName = "CloseBanner"});
    Image& picture = AddFramedPicture(page.Body, "Poster", TopBand(310));
    Label& words = theme::AddText(page.Body, "Words", Fill(300, 326, 0, 0), {}, theme::Right(theme::kParagraph));
    words.Foreign = true;
    theme::PushButton& button =
        theme::AddButton(page.Body, "BannerButton", Inside(anchor::kBottomLeft, {0, 36}, {280, 84}), {}, "open-in-new");
    button.Caption().Foreign = true;
    // `obj` is the root of the page, so showing or closing this banner switches the whole pop-up.
    auto& banner = page.Root.Add<PromoteBanner>(PromoteBanner::Parts{page.Root, picture, words, button});
    button.OnClick.Subscribe(banner, &PromoteBanner::OnClick);
    return banner;
}

// The signature is that of `PromoteStore::Parts::buttonPrefab`, through which the store makes its
// tiles. A tile has no poster, title or link until `Init` is called on it.
PromoteStoreButton& AddGameButton(Node& parent, std::string name, const Place& place) {
    theme::Card& card = theme::AddCard(parent, std::move(name), place);
    Node& tile = card.GetNode();
    Image& poster = AddFramedPicture(tile, "Poster", TopBand(172, 10, 10));
    Label& title = theme::AddText(tile, "Title", TopBand(42, 188, 12), {}, theme::Sized(theme::kBody, 28));
    title.Foreign = true;
    Label& action = theme::AddBadge(tile, "Action", BottomBand(44, 14, 60), {}, Role::Second);
    action.Foreign = true;
    Label& fresh =
        theme::AddBadge(tile, "New", At(anchor::kTopLeft, {50, -18}, {96, 38}), Text("online.promotion.new"));
    Button& button = card.Tappable();
    auto& game =
        tile.Add<PromoteStoreButton>(PromoteStoreButton::Parts{button, poster, title, action, fresh.GetNode()});
    button.OnClick.Subscribe(game, &PromoteStoreButton::OnClick);
    return game;
}

PromoteStore& AddStore(Node& parent) {
    const PromotionSettings& settings = PromotionSettings::Instance();
    const theme::Page page = AddPopUp(parent, "PromoteStore", Text("online.promotion.store_title"),
                                      {.Size = {1180, 610}, .Icon = "gamepad-variant", .CloseName = "CloseStore"});

    Node& top = theme::AddWell(page.Body, "Top", TopBand(176));
    Image& picture = AddFramedPicture(top, "Poster", Inside(anchor::kRight, {10, 0}, {420, 160}));
    Label& words = theme::AddText(top, "Words", Fill(300, 12, 446, 12), {}, theme::Right(theme::kParagraph));
    words.Foreign = true;
    theme::PushButton& button =
        theme::AddButton(top, "StoreBannerButton", Inside(anchor::kLeft, {16, 0}, {270, 84}), {}, "open-in-new");
    button.Caption().Foreign = true;
    // Here `obj` is only the well at the top: `PromoteStore` switches the page itself.
    auto& banner = top.Add<PromoteBanner>(PromoteBanner::Parts{top, picture, words, button});
    button.OnClick.Subscribe(banner, &PromoteBanner::OnClick);

    // Tiles share the row equally after 14 is taken off for each one beyond the first. With 4 to a
    // row that is (1076 - 42) / 4 = 258.5. The settings bound `LineCount` to 1 to 6, so the
    // divisor is not zero.
    const float width = (1116 - 40 - 14.f * static_cast<float>(settings.LineCount - 1)) / settings.LineCount;
    theme::ScrollList& games =
        theme::AddScrollList(page.Body, "Games", Fill(0, 190, 0, 0), theme::ScrollList::Axis::Vertical,
                             {width, settings.ButtonSizeY}, settings.LineCount);
    return page.Root.Add<PromoteStore>(PromoteStore::Parts{page.Root, banner, games, AddGameButton});
}

}  // namespace

// The views come first because the bridge holds references to them; the system's constructor then
// hides both.
PromoteSystem& BuildPromoteSystem(Node& lasting) {
    Node& canvas = AddCanvas(lasting, "Promotion", theme::order::kItemPage);
    PromoteBanner& banner = AddBanner(canvas);
    PromoteStore& store = AddStore(canvas);
    return canvas.Add<PromoteSystem>(PromoteBridge{banner, store});
}

}  // namespace game::PelkoPT
