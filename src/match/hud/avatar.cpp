/*
 * Fills the rider's card from the player's data and shows or hides it through one animator bool.
 * `Show` refreshes only on the change from hidden to shown, so calling it at every step costs one
 * bool test. A name changed while the card is up therefore needs a direct `Refresh`.
 */
#include "match/hud/avatar.h"

#include "art/pictures.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/user.h"
#include "foundation/text/texts.h"
#include "progression/nicknames/nickname_settings.h"

namespace game {

int RiderOfMatch() {
    // Overrides the chosen rider for this answer only; the choice in `DataBase` stays as it is.
    constexpr int kVipRider = 3;
    return MainManager::Instance().IsVIPGame ? kVipRider : DataBase::Instance().CurrentDriverId();
}

Avatar::Avatar(Animator& animator, Image& picture, Label& name, Label& nickname)
    : animator_(animator), picture_(picture), name_(name), nickname_(nickname) {}

void Avatar::Refresh() {
    picture_.SetPicture(art::RiderPortrait(RiderOfMatch()));
    name_.SetText(User::Name().empty() ? Text("hud.nameless") : User::GiveMeFarsiName());
    nickname_.SetText(NickNameSettings::Instance().CurrentNickname().title);
}

void Avatar::Show() {
    if (animator_.GetBool("Show")) return;
    animator_.SetBool("Show", true);
    Refresh();
}

void Avatar::Hide() { animator_.SetBool("Show", false); }

}  // namespace game
