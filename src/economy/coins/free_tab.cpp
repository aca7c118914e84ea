/*
 * Runs the three ways to free coins and pays for the visits to pages. The video's place is a small
 * state machine: Refresh picks the state from whether an ad is ready, and Update leads back to
 * Refresh after a wait or a count-down. A visit goes from a click through BeginVisit to OnFocus,
 * which judges it when the player returns.
 */
#include "economy/coins/free_tab.h"

#include "economy/coins/coin_settings.h"
#include "economy/coins/offer_card.h"
#include "engine/audio/audio.h"
#include "engine/io/preferences.h"
#include "engine/ports.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/services/calendar.h"
#include "foundation/services/rewarded_video.h"
#include "foundation/text/math_helper.h"

namespace game {
namespace {

constexpr float kPollSeconds = 10;

/// "TelegramEarned" or "InstagramEarned", with no user's prefix.
std::string EarnedKey(CoinOffer page) { return NameOf(page) + "Earned"; }
bool IsEarned(CoinOffer page) { return engine::Prefs().GetInt(EarnedKey(page)) == 1; }

// Whatever is not Telegram gets Instagram's gift, so this must not be asked about the video, whose
// reward is WatchAdsGift.
int GiftOf(CoinOffer page) {
    const NecessaryInfo& tuning = NecessaryInfo::Instance();
    return page == CoinOffer::Telegram ? tuning.TelegramGift : tuning.InstagramGift;
}

void ShowOffer(OfferCard& card, CoinOffer page) {
    card.SetReward(GiftOf(page));
    card.SetTaken(IsEarned(page));
}

}  // namespace

CurrencyShop_FreeTab::CurrencyShop_FreeTab(const Parts& parts) : parts_(parts) {
    parts.Video.Go.OnClick.Subscribe(*this, &CurrencyShop_FreeTab::OnVideoAdClick);
    parts.Telegram.Go.OnClick.Subscribe(*this, &CurrencyShop_FreeTab::OnTelegramClick);
    parts.Instagram.Go.OnClick.Subscribe(*this, &CurrencyShop_FreeTab::OnInstagramClick);
    engine::Input().OnFocus.Subscribe(*this, &CurrencyShop_FreeTab::OnFocus);
}

void CurrencyShop_FreeTab::Refresh() {
    SetState(InterestialAdManager::Instance().IsAdAvailable() ? AdState::Availble : AdState::NotAvailble);
    parts_.Video.SetReward(NecessaryInfo::Instance().WatchAdsGift);
    ShowOffer(parts_.Telegram, CoinOffer::Telegram);
    ShowOffer(parts_.Instagram, CoinOffer::Instagram);
}

// The timer is overwritten at each change of state. In NotAvailble it counts up from 0 to
// kPollSeconds; in Timer it counts down from the given seconds. A Refresh during a count-down
// therefore ends it.
void CurrencyShop_FreeTab::SetState(AdState state, float timer) {
    currentState_ = state;
    currentTimer_ = timer;
    parts_.Video.Go.GetNode().SetActive(state == AdState::Availble);
    parts_.Ad_NotAvailble.SetActive(state == AdState::NotAvailble);
    parts_.Ad_Timer.SetActive(state == AdState::Timer);
}

void CurrencyShop_FreeTab::Update() {
    if (currentState_ == AdState::NotAvailble) {
        currentTimer_ += engine::kStepSeconds;
        if (currentTimer_ > kPollSeconds) Refresh();
    } else if (currentState_ == AdState::Timer) {
        currentTimer_ -= engine::kStepSeconds;
        parts_.Ad_TimerText.SetText(MathHelper::GetTimeString(engine::RoundToInt(currentTimer_)));
        if (currentTimer_ <= 0) Refresh();
    }
}

void CurrencyShop_FreeTab::OnVideoAdClick() {
    // The tab may be gone when the video ends, hence the handle and its test. The result is not
    // looked at: the tab is refreshed either way.
    PlayRewardedVideo(VideoReward::Coins, [tab = Handle(*this)](AdShowResult) {
        if (tab) tab->Refresh();
    });
}

void CurrencyShop_FreeTab::OnTelegramClick() { BeginVisit(CoinOffer::Telegram, CoinSettings::Shipped().TelegramURL); }

void CurrencyShop_FreeTab::OnInstagramClick() {
    BeginVisit(CoinOffer::Instagram, CoinSettings::Shipped().InstagramURL);
}

void CurrencyShop_FreeTab::BeginVisit(CoinOffer page, const std::string& url) {
    // Drops a visit that still waits, so at most one is open at a time, and a link that fails to
    // open leaves none.
    visit_.reset();
    if (engine::Host().Phone.OpenLink(url)) visit_ = Visit{page, DeviceSeconds()};
}

void CurrencyShop_FreeTab::OnFocus(bool focused) {
    if (!visit_) return;
    if (!focused) visit_->IsOut = true;
    // A gain of focus counts only after a loss. One that comes first leaves the visit waiting.
    if (!focused || !visit_->IsOut) return;

    // Taken out before it is judged, so each visit is judged once. A return that is too early
    // needs a new click.
    const Visit visit = *std::exchange(visit_, std::nullopt);
    // The time must be exceeded: with a SecondToConfirm of 5, a visit begun at 1000 is paid at
    // 1006 but not at 1005.
    if (DeviceSeconds() - visit.StartTime > CoinSettings::Shipped().SecondToConfirm && !IsEarned(visit.Page)) {
        engine::Prefs().SetInt(EarnedKey(visit.Page), 1);
        MainManager::Instance().AddCoin(GiftOf(visit.Page));
        engine::PlaySound("effects/coin_pour");
    }
    Refresh();
}

}  // namespace game
