/*
 * Builds the four hidden pages of the friend profile and hands them to a new UserManager. Each
 * helper lays out one page; the first three add its script there and return that, while the
 * waiting overlay is returned as a plain node. The gift page comes first, because the announcement
 * page is built with a reference to it. Clicks go straight from the buttons to the page scripts.
 */
#include "engine/animation/motions.h"
#include "engine/ui/graphics.h"
#include "foundation/text/texts.h"
#include "menus/menu_parts.h"
#include "menus/menu_settings.h"
#include "menus/profile/friend_gifts.h"
#include "menus/profile/user_manager.h"

namespace game {
namespace {

using theme::Role;

std::string Caption(std::string_view name) { return Text(fmt::format("menu.profile.{}", name)); }

// Pairs what the page script updates with the button that the builder still has to connect, since
// the script does not exist yet when the cards are made.
struct GiftSlot {
    GiftPartUi Ui;
    Button& Tap;
};

GiftSlot AddGiftSlot(Node& row, int gift) {
    // Gifts count from 1 and places in the row from 0, so gift 3 takes place 2 of 3.
    theme::Card& card = theme::AddCard(row, "FriendGift" + std::to_string(gift),
                                       theme::InRow(gift - 1, UserManager::kGiftCount, {268, 270}, 24, {0, -10}));
    Node& face = card.GetNode();
    Image& stage = AddImage(face, "Stage", TopBand(150, 12, 12), {.Radius = 16});
    // The rays are 300 square, wider than the 268 of the card, so the stage has to cut them off at
    // its edge.
    stage.GetNode().Get<Rect>().Masks = true;
    theme::AddRays(stage.GetNode(), At({0, -10}, {300, 300}), theme::kCream);
    Image& picture = AddImage(stage.GetNode(), "Prize", Fill(20, 10, 20, 6), {});
    Label& title = theme::AddText(face, "Title", TopBand(40, 166, 12), {}, theme::Inked(theme::kBody, theme::kMist));
    Label& name = theme::AddText(face, "Name", TopBand(50, 204, 12), {}, theme::Sized(theme::kNumber, 30));

    Node& used = AddRect(face, "Used", At({0, 40}, {190, 60}));
    used.SetLocalEuler({0, 0, 8});
    theme::AddHeading(used, Fill(), Caption("taken"), "check", Role::Success);

    Node& arrows = AddRect(face, "Next", Inside(anchor::kTop, {0, -34}, {52, 52}));
    theme::AddIcon(arrows, "Arrow", Fill(), "arrow-down-bold", theme::kYellow);
    engine::AddBob(arrows, {0, 8, 0}, 1.1f);
    // Title and name share a type, as do used and arrows, and stage and picture. Two of a pair
    // swapped would still compile and fill the wrong part.
    return {{title, name, used, arrows, stage, picture}, card.Tappable()};
}

UserManagerPlayerDetailPage& AddDetailPage(Node& pages) {
    const theme::Page page =
        AddPopUp(pages, "FriendGiftsPage", Caption("title"),
                 {.Size = {960, 560}, .Icon = "account-multiple", .CloseName = "CloseFriendGifts"});
    // Clear of the coin board.
    page.Close->GetNode().Get<Rect>().SetPlace(At(anchor::kTopLeft, {2, -38}, {76, 76}));

    Node& number = theme::AddWell(page.Body, "MyNumber", Inside(anchor::kTopRight, {0, 0}, {420, 64}), 32);
    theme::AddIconText(number, "Caption", Inside(anchor::kRight, {22, 0}, {150, 44}), Caption("my_number"),
                       "cellphone-android", theme::Inked(theme::kBody, theme::kMist));
    // The 180 kept free on the right is for the caption, which reaches 22 + 150 = 172 in from that
    // edge.
    Label& phoneNumber = theme::AddText(number, "Number", Fill(20, 4, 180, 4), {},
                                        theme::Inked(theme::Sized(theme::kNumber, 34), theme::kYellow));
    theme::AddText(page.Body, "Hint", Inside(anchor::kTopLeft, {0, 0}, {444, 64}), Caption("hint"),
                   theme::Right(theme::Sized(theme::kParagraph, 22)));

    // The 96 left at the bottom clears the refresh button, which ends at 2 + 80 = 82.
    Node& row = AddRect(page.Body, "Gifts", Fill(0, 120, 0, 96));
    // Slot 0 is gift 1, and the script gets its parts in the same order. The array is const, but
    // it holds references, so the buttons can still be subscribed to.
    const std::array slots{AddGiftSlot(row, 1), AddGiftSlot(row, 2), AddGiftSlot(row, 3)};
    auto& script = page.Root.Add<UserManagerPlayerDetailPage>(
        page.Root, phoneNumber, std::array<GiftPartUi, 3>{slots[0].Ui, slots[1].Ui, slots[2].Ui});
    for (int gift = 1; gift <= UserManager::kGiftCount; ++gift) {
        // The gift number is captured by value, because the loop variable is gone by the time of a
        // click. The script is captured by reference and is also the subscriber.
        slots[gift - 1].Tap.OnClick.Subscribe(script, [&script, gift] { script.OnGiftClick(gift); });
    }
    theme::AddButton(page.Body, "RefreshFriendGifts", Inside(anchor::kBottom, {0, 2}, {340, 80}), Caption("refresh"),
                     "refresh", Role::Second)
        .OnClick.Subscribe(script, &UserManagerPlayerDetailPage::OnRefreshClick);
    return script;
}

UserManagerGiftMessagePage& AddMessagePage(Node& pages, UserManagerPlayerDetailPage& detailPage) {
    const theme::Page page =
        AddPopUp(pages, "FriendGiftMessage", Caption("won_title"), {.Size = {760, 420}, .Icon = "gift"});
    // The 104 at the bottom leaves room for the collect button, which ends at 4 + 84 = 88.
    Node& bubble = theme::AddBubble(page.Body, "Bubble", Fill(0, 0, 0, 104), anchor::kBottom);
    Label& text = theme::AddText(bubble, "Text", Fill(24, 12, 24, 12), {},
                                 theme::Inked(theme::Sized(theme::kParagraph, 26), theme::kNavy));
    auto& message = page.Root.Add<UserManagerGiftMessagePage>(page.Root, text, detailPage);
    theme::AddButton(page.Body, "GetGift", Inside(anchor::kBottom, {0, 4}, {320, 84}), Caption("collect"), "gift")
        .OnClick.Subscribe(message, &UserManagerGiftMessagePage::GetGift);
    return message;
}

UserManagerUserInformationPage& AddInformationPage(Node& pages) {
    const theme::Page page = AddPopUp(pages, "FriendInformation", Caption("friend"),
                                      {.Size = {640, 400}, .Icon = "account", .CloseName = "CloseFriend"});
    // Rows start at 10, 102 and 194 for the indexes 0, 1 and 2. The lambda borrows the page and is
    // used just while this function runs.
    const auto row = [&page](int index, std::string name, std::string_view caption, const char* icon) -> Label& {
        return theme::AddStatRow(page.Body, std::move(name), TopBand(76, 10 + index * 92.f), Caption(caption), icon);
    };
    Label& name = row(0, "FriendName", "name", "account");
    Label& level = row(1, "FriendLevel", "level", "star");
    Label& gender = row(2, "FriendGender", "gender", "human-male-female");
    // The script takes its labels as name, level, gender, while its Show is called with name,
    // gender, level. All three labels have one type, so a mix-up would compile.
    return page.Root.Add<UserManagerUserInformationPage>(page.Root, name, level, gender);
}

Node& AddLoadingPage(Node& pages) {
    const theme::Page page = AddPopUp(pages, "ProfileLoading", {}, {.Size = {460, 200}});
    theme::AddIconText(page.Body, "Text", Fill(), Caption("wait"), "timer-sand", theme::Sized(theme::kBody, 28));
    // The root is enough, since SetLoading and IsLoading do no more than switch this node and read
    // its state.
    return page.Root;
}

}  // namespace

UserManager& BuildUserManager(Node& pages) {
    UserManagerPlayerDetailPage& detailPage = AddDetailPage(pages);
    // The braces are evaluated from top to bottom, so the pages are added in the order written.
    // Parts holds references; the pages themselves stay under `pages`.
    const UserManager::Parts parts{.MyDetailPage = detailPage,
                                   .MyGiftMessagePage = AddMessagePage(pages, detailPage),
                                   .MyInformationPage = AddInformationPage(pages),
                                   .LoadingPage = AddLoadingPage(pages)};
    return pages.AddChild("UserManager").Add<UserManager>(parts, MenuSettings::Instance().MaxPhoneNumber);
}

}  // namespace game
