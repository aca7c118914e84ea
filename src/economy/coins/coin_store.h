#pragma once

#include <cstdint>
#include <optional>

#include "foundation/vocabulary.h"

namespace game {

class OfferCard;

/// The older coin panel, whose place `CurrencyShop` has taken. It still answers whether there are free coins, and has
/// rewards and stored flags of its own.
class CoinStore : public Component {
public:
    enum class CoinStoreState { ShopCoin, FreeCoin };
    enum class FreeCoin { Telegram, Instagram };

    CoinStore(Node& panel, OfferCard& video, OfferCard& telegram, OfferCard& instagram);

    /// Whether a menu should show its free-coin button.
    bool IsAvailbleFreeCoin() const;

    /// Each opens the shop window on its free coins.
    void ShowTab(CoinStoreState page);
    void ShowStoreTab() { ShowTab(CoinStoreState::ShopCoin); }
    void ShowFreeTab() { ShowTab(CoinStoreState::FreeCoin); }
    CoinStoreState CurrentBoard() const { return currentBoard_; }

    /// Hidden at first.
    Node& Panel() const { return panel_; }
    bool IsActive() const { return panel_.IsActive(); }

    /// Each opens the maker's page. A long enough visit is paid, once, when the game has the focus again.
    void OnClickTelegram() { Visit(FreeCoin::Telegram); }
    void OnClickInstagram() { Visit(FreeCoin::Instagram); }
    void OnVideoAdClick();

private:
    void Visit(FreeCoin gift);
    void OnFocus(bool focused);
    void RefreshMarks();

    Node& panel_;
    OfferCard& telegram_;
    OfferCard& instagram_;
    CoinStoreState currentBoard_ = CoinStoreState::ShopCoin;
    std::optional<FreeCoin> currentGift_;  ///< While a visit waits for the player's return.
    std::int64_t freeClickTime_ = 0;
};

CoinStore& BuildCoinStore(Node& canvas);

}  // namespace game
