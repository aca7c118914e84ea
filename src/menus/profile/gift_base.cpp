#include "menus/profile/gift_base.h"

#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "menus/profile/user_manager.h"
#include "progression/milestones/extra_rewards.h"

namespace game {
namespace {

enum Tab { kFriends, kMilestones };

}  // namespace

GiftBase::GiftBase(theme::TabBar& tabs, UserManager& profile, ExtraRewards& milestones)
    : tabs_(tabs), profile_(profile), milestones_(milestones) {
    tabs_.OnSelected.Subscribe(*this, [this](int tab) {
        PhoneGift(tab == kFriends);
        ExtraGift(tab == kMilestones);
    });
    GetNode().SetActive(false);
}

void GiftBase::Active(bool) {
    GetNode().SetActive(true);
    tabs_.Select(kFriends);
    PhoneGift(true);
    ExtraGift(false);
}

void GiftBase::PhoneGift(bool show) {
    if (show) {
        profile_.ShowGiftViewPage();
    } else {
        profile_.DeactiveGiftViewPage();
    }
}

void GiftBase::ExtraGift(bool show) {
    if (show) {
        milestones_.ShowPage();
    } else {
        milestones_.Close();
    }
}

void GiftBase::Close() {
    GetNode().SetActive(false);
    PhoneGift(false);
    ExtraGift(false);
}

void GiftBase::Update() {
    tabs_.At(kFriends).Interactable = profile_.CurrentLoginState() == LoginState::Online &&
                                      UserManager::CreatedPhone() && UserManager::RegisteredPhone();
    // Each tab's page closes by its own button or the back key, and the tabs go with it.
    if (!profile_.IsGiftViewPageShown() && !milestones_.IsShown()) Close();
}

GiftBase& BuildGiftBase(Node& pages, UserManager& profile) {
    // Each tab is a page of its own, which can also open alone; the tabs lie over both, hanging from the panel's lower
    // edge, which stays put on every screen.
    ExtraRewards& milestones = BuildExtraRewards(pages);
    Node& root = AddRect(pages, "GiftsPage");
    theme::TabBar& tabs = theme::AddTabs(root, "GiftTabs", At({0, -322}, {440, 72}),
                                         {{"FriendGiftsTab", Text("menu.profile.friends_tab"), "account-multiple"},
                                          {"MilestonesTab", Text("menu.profile.milestones_tab"), "trophy"}});
    return root.Add<GiftBase>(tabs, profile, milestones);
}

}  // namespace game
