#pragma once

#include "foundation/vocabulary.h"

namespace game {

class ExtraRewards;
class UserManager;
namespace theme {
class TabBar;
}

/// The gifts page, in two tabs: the gifts that friends win for the player, and the milestones. The friends' tab can be
/// chosen only with an account and a registered number, so without one it is merely where the page opens.
class GiftBase : public Component, public Singleton<GiftBase> {
public:
    /// The tabs are in the order friends, milestones.
    GiftBase(theme::TabBar& tabs, UserManager& profile, ExtraRewards& milestones);

    /// Opens on the friends' tab. The argument is of no account.
    void Active(bool = false);
    void PhoneGift(bool show);
    void ExtraGift(bool show);
    void Close();

private:
    void Update() override;

    theme::TabBar& tabs_;
    UserManager& profile_;
    ExtraRewards& milestones_;
};

/// Hidden, with the milestones' page. Build it after the profile's pages, so that its tabs lie over them.
GiftBase& BuildGiftBase(Node& pages, UserManager& profile);

}  // namespace game
