#pragma once

#include <cstdint>
#include <optional>

#include "foundation/vocabulary.h"

namespace game {

class OfferCard;
enum class CoinOffer;

/// The shop's page of free coins: for each video, and once on a device for a visit to each of the maker's pages. Its
/// timers run on unscaled time, since the shop may pause the game.
class CurrencyShop_FreeTab : public Component {
public:
    enum class AdState { Availble, NotAvailble, Timer };

    struct Parts {
        OfferCard& Video;
        Node& Ad_NotAvailble;
        Node& Ad_Timer;
        Label& Ad_TimerText;
        OfferCard& Telegram;
        OfferCard& Instagram;
    };

    explicit CurrencyShop_FreeTab(const Parts& parts);

    void Refresh();
    /// Shows a count-down in the place of the video's button, and refreshes at its end.
    void StartTimer(float seconds) { SetState(AdState::Timer, seconds); }

    void OnVideoAdClick();
    /// Each opens a page. The visit is paid if the game loses the focus and gets it back late enough.
    void OnTelegramClick();
    void OnInstagramClick();

private:
    struct Visit {
        CoinOffer Page;
        std::int64_t StartTime;
        bool IsOut = false;
    };

    void OnEnable() override { Refresh(); }
    void Update() override;
    void SetState(AdState state, float timer = 0);
    void BeginVisit(CoinOffer page, const std::string& url);
    void OnFocus(bool focused);

    Parts parts_;
    AdState currentState_ = AdState::Availble;
    float currentTimer_ = 0;
    std::optional<Visit> visit_;
};

}  // namespace game
