/*
 * Builds the first page of the menu and wires its buttons. `BuildFirstPage` lays out the logo, the
 * start button, the tiles, the round buttons and the dock, and then adds the script, whose parts
 * are references to those nodes. Handlers are bound last, because they need the script: some call
 * its methods, some raise its events, and some open pop-ups that were built along with the page.
 * The script later shows and hides the nodes it was given, so the layout decides where a button
 * stands and the script whether it is seen.
 */
#include "art/pictures.h"
#include "economy/coins/eidy_offer_page.h"
#include "engine/engine.h"
#include "foundation/text/texts.h"
#include "menus/first_page.h"
#include "menus/menu_parts.h"
#include "menus/options/option_page.h"
#include "progression/quests/views/quest_list.h"

namespace game {
namespace {

using engine::Clip;
using theme::Role;

// Puts the page's prefix before the name, so "store" is looked up as "menu.first.store"; a new
// button needs a text under that key.
std::string Caption(std::string_view name) { return Text(fmt::format("menu.first.{}", name)); }

// Gives the logo a resting state and three short clips that come back to it.
Animator& AddAntics(Node& logo) {
    // Swings out, back past the middle by 0.6 of the way, and to rest. With 9 that is 9 at 0.15 s,
    // -5.4 at 0.35 s and 0 at 0.6 s.
    const auto swing = [&logo](Vec3 by) {
        return Clip::Once(0.6f).Turn(logo, {{0, Vec3(0)}, {0.15f, by}, {0.35f, -by * 0.6f}, {0.6f, Vec3(0)}});
    };
    auto& animator = logo.Add<Animator>();
    animator.AddState("Still");
    animator.AddState("1", swing({0, 0, 9}));
    // A full turn ends at 360, which looks the same as 0, so the return to "Still" shows no jump.
    animator.AddState("2", Clip::Once(0.7f).Turn(logo, {{0, Vec3(0)}, {0.7f, {0, 0, 360}}}));
    animator.AddState("3",
                      Clip::Once(0.5f).Stretch(
                          logo, {{0, Vec3(1)}, {0.15f, {1.2f, 0.75f, 1}}, {0.5f, Vec3(1), engine::Ease::Overshoot}}));
    // An antic starts from "Still" and returns there at its end, so there is no transition that
    // cuts one antic short for another.
    for (const char* antic : {"1", "2", "3"}) {
        animator.AddTransition("Still", antic).OnTrigger(antic);
        animator.AddTransition(antic, "Still").AtEnd();
    }
    return animator;
}

/// A round button of the left edge, below the coin board.
theme::PushButton& AddLure(Node& parent, std::string name, Vec2 slot, const std::string& icon, std::string caption,
                           Role role) {
    // The slot is a column and a row, counted from 0 at the top left. Slot {2, 1} lands at 36 + 2
    // * 136 = 308 across and 116 + 140 = 256 down.
    const Place place = Inside(anchor::kTopLeft, Vec2(36, 116) + slot * Vec2(136, 140), theme::kRoundSize);
    return theme::AddRoundButton(parent, std::move(name), place, icon, role, std::move(caption));
}

// The icon is left empty because the rider's portrait fills the face of the button.
Button& AddOffer(Node& page) {
    theme::PushButton& offer = AddLure(page, "Offer", {0, 1}, {}, Caption("offer"), Role::Second);
    theme::AddPortrait(offer.Face(), "Rider", Fill(), art::RiderPortrait(MenuFirstPageScript::kOfferedRider));
    // The discount is stored as a fraction and shown as a percentage: 0.5 becomes 50. Portrait and
    // badge read the same constants as `OnOfferClick`, so what is advertised is what the store is
    // told.
    theme::AddBadge(offer.Face(), "Discount", At(anchor::kTopRight, {4, -6}, {68, 34}),
                    Text("menu.first.discount", engine::RoundToInt(MenuFirstPageScript::kOffer * 100)));
    return offer;
}

Label& AddGreeting(Node& page) {
    Node& plate = theme::AddPlate(page, "Greeting", Inside(anchor::kTop, {0, 22}, {340, 56}));
    Label& label = theme::AddText(plate, "Text", Fill(20, 4, 20, 4), {}, theme::Sized(theme::kBody, 26));
    label.Foreign = true;
    return label;
}

// Returns the root of the pop-up, which the caller switches on to open it.
Node& AddQuestsPage(Node& pages) {
    const theme::Page page =
        AddPopUp(pages, "QuestsPage", Caption("quests"),
                 {.Size = {700, kQuestListSize.y + 88}, .Icon = "flag-checkered", .CloseName = "CloseQuests"});
    AddQuestList(page.Body, Fill());
    return page.Root;
}

}  // namespace

MenuFirstPageScript& BuildFirstPage(Node& canvas, Node& pages) {
    Node& root = AddPanelSheet(canvas, "FirstPage");

    Node& column = AddSideColumn(root);
    Node& logo = AddRect(column, "Logo", At({0, 215}, {440, 220}));
    // The antics move the picture inside the logo's node, while the taps are taken by the node
    // itself, so the area to tap stays still during an antic.
    Animator& antics = AddAntics(AddPicture(logo, "Picture", Fill(), art::kLogo).GetNode());
    // The pulse works on this wrapper and the button fills it, so the button swells along with its
    // parent.
    Node& throb = AddRect(column, "Throb", At({0, 10}, {410, 136}));
    engine::AddPulse(throb, 1.035f, 1.4f);
    theme::PushButton& start = theme::AddButton(throb, "Start", Fill(), Caption("start"), "motorbike");
    start.Shortcut = engine::Key::Enter;
    // Indices 0 to 3 fill a grid of two columns, which makes two rows of tiles.
    const auto tile = [&column](int index, std::string name, std::string_view text, const char* icon) -> Button& {
        return theme::AddButton(column, std::move(name), theme::InGrid(index, 2, {203, 84}, {14, 16}, 452),
                                Caption(text), icon, Role::Second);
    };

    Button& freeCoin = AddLure(root, "FreeCoin", {0, 0}, theme::kCoinPilePicture, Caption("free_coin"), Role::Success);
    Button& offer = AddOffer(root);
    // A bare parent for the two holiday buttons, so that the script shows or hides both with one
    // call.
    Node& holiday = AddRect(root, "Holiday");
    Button& league = AddLure(root, "League", {2, 0}, "trophy", Caption("league"), Role::Second);
    Button& friendGifts = AddLure(root, "FriendGifts", {2, 1}, "account-multiple", Caption("friends"), Role::Second);
    theme::PushButton& rate = AddLure(root, "Rate", {0, 2}, theme::kStarPicture, Caption("rate"), Role::Quiet);

    using Script = MenuFirstPageScript;
    // The script keeps references to these nodes, so they must exist first and must live as long
    // as it does. The rating button's pulse is handed over as an animator, which lets `Refresh`
    // turn it off without hiding the button.
    auto& page = root.Add<Script>(Script::Parts{.Greeting = AddGreeting(root),
                                                .FreeCoinButton = freeCoin.GetNode(),
                                                .OfferButton = offer.GetNode(),
                                                .EidiButtons = holiday,
                                                .LeagueButton = league.GetNode(),
                                                .GiftPhoneObj = friendGifts.GetNode(),
                                                .RateButtonObj = rate.GetNode(),
                                                .RateButtonAnimator = engine::AddPulse(rate.GetNode(), 1.1f),
                                                .ButtonAnimator = antics});
    // The page is named as the subscriber for methods and lambdas alike.
    const auto bind = [&page](Button& button, auto handler) { button.OnClick.Subscribe(page, handler); };
    // The event is captured by reference, so it must be a member of the page and not a temporary.
    const auto raise = [](Event<>& event) { return [&event] { event.Raise(); }; };

    bind(start, &Script::OnStartClick);
    bind(theme::MakeTappable(logo), &Script::Click);
    bind(tile(0, "Store", "store", "store"), &Script::OnStoreClick);
    // The capture builds the quests page once, while the menu is being built; a press merely shows
    // it.
    bind(tile(1, "Quests", "quests", "flag-checkered"), [&quests = AddQuestsPage(pages)] { quests.SetActive(true); });
    bind(tile(2, "MiniGames", "minigames", "gamepad-variant"), raise(page.OnMiniGamesClick));
    bind(tile(3, "Versions", "versions", "swap-horizontal"), &Script::OnChangeVersionClick);

    bind(AddDockButton(root, "Exit", 0, "power", Caption("exit")), &Script::OnCloseClick);
    // The option page, too, is built once here and shown on a press.
    bind(AddDockButton(root, "Options", 1, "settings", Caption("options")),
         [&options = BuildOptionPage(pages)] { options.Show(); });
    bind(AddDockButton(root, "Phone", 2, "cellphone-android", Caption("phone")), raise(page.OnMobileClick));
    bind(AddDockButton(root, "Gifts", 3, "gift", Caption("gifts")), raise(page.OnExtraGiftClick));
    bind(rate, &Script::OnRatClick);
    // Without the debug option the cheat button is not created at all. It takes the last dock
    // slot, so its absence leaves no gap between the others.
    if (engine::Options().Debug)
        bind(AddDockButton(root, "Cheat", 4, "cash-multiple", Caption("cheat")), &Script::OnCheat);

    bind(freeCoin, &Script::OnFreeCoinClick);
    bind(offer, &Script::OnOfferClick);
    bind(league, raise(page.OnLeagueClick));
    bind(friendGifts, raise(page.ShowPhoneGifts));
    // The holiday buttons take the column between the free coin and the league, in slots {1, 0}
    // and {1, 1}, which stay empty outside a holiday.
    bind(AddLure(holiday, "DailyGift", {1, 0}, "flower", Caption("daily_gift"), Role::Danger), raise(page.OnEidiClick));
    // The instance is looked up at the press, so the offer page need not exist yet when this menu
    // is built.
    bind(AddLure(holiday, "Eidy", {1, 1}, theme::kCoinPicture, Caption("eidy"), Role::Danger),
         [] { EidyOfferPage::Instance().Active(); });
    return page;
}

}  // namespace game
