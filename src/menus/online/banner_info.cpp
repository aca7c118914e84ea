// What the saved state holds of a banner. Its keys come from the feed and carry no user prefix.
#include "engine/io/preferences.h"
#include "menus/online/promotion_feed.h"

namespace game::PelkoPT {
namespace {

std::string ShowCountKey(const BannerInfo& banner) { return banner.bannerTitle + "showCount"; }
std::string ClaimedKey(const BannerInfo& banner) { return banner.rewardID + "cla"; }

}  // namespace

bool BannerInfo::CanShow(double now) const {
    if (bannerType == Type::FreeCoin && !IsClaimed()) return true;
    if (repeat > 0 && engine::Prefs().GetInt(ShowCountKey(*this)) >= repeat) return false;
    return !LastTimeShowed || repeatTime == 0 || now >= *LastTimeShowed + repeatTime;
}

void BannerInfo::SetShow(double now) {
    const std::string key = ShowCountKey(*this);
    engine::Prefs().SetInt(key, engine::Prefs().GetInt(key) + 1);
    LastTimeShowed = now;
}

bool BannerInfo::IsClaimed() const { return engine::Prefs().GetInt(ClaimedKey(*this)) == 1; }

void BannerInfo::Claim() { engine::Prefs().SetInt(ClaimedKey(*this), 1); }

}  // namespace game::PelkoPT
