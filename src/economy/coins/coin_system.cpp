/*
 * Keeps the menu board, the match board and the shop window in step. Opening the shop also brings
 * up the menu board; closing goes through HideStore, which ends a pause and takes the board down
 * unless SetStateCoinBoard asked for it to stay. BuildCoinSystem ties the shop's OnLeave to
 * HideStore, so the close button and the back key take that path too.
 */
#include "economy/coins/coin_system.h"

#include "economy/coins/currency_shop.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

constexpr float kMatchBoardSeconds = 5;
constexpr float kOlderPanelAsideX = -1503;

}  // namespace

CoinSystem::CoinSystem(CoinBoard& menuBoard, CoinBoard& matchBoard, CoinStore& store)
    : MyCoinBoard(menuBoard), MyCoinGamePlay(matchBoard), MyCoinStore(store) {}

void CoinSystem::SetStateCoinBoard(bool show) {
    // Set before HideStore runs, since that reads it to decide whether the board goes as well.
    canShowCoinBoard_ = show;
    if (show) {
        MyCoinBoard.ShowCoinBoard();
    } else {
        HideStore();
    }
}

void CoinSystem::ShowGamePlayCoin() {
    MyCoinGamePlay.ShowCoinBoard();
    // Drops the hiding planned by an earlier call: with calls at 0 and 3 seconds, the board goes
    // at 8 and not at 5.
    CancelCalls();
    After(kMatchBoardSeconds, [this] { MyCoinGamePlay.HideCoinBoard(); });
}

void CoinSystem::ShowStore(CoinStore::CoinStoreState) {
    CurrencyShop::Instance().ShowTab(CurrencyShop::Tab::Free);
    MyCoinBoard.ShowCoinBoard();
}

void CoinSystem::ShowStoreCoin() {
    ShowStore(CoinStore::CoinStoreState::ShopCoin);
    Rect& olderPanel = MyCoinStore.Panel().Get<Rect>();
    // Only x is replaced; the height is read back and kept.
    olderPanel.SetPosition({kOlderPanelAsideX, olderPanel.Position().y});
}

void CoinSystem::ShowStoreCoinWithPause() {
    // A second call must not take the pause for the scale to return to.
    if (!std::exchange(pauseGame_, true)) timeScale_ = Time().Scale();
    Time().SetScale(0);
    ShowStoreCoin();
}

void CoinSystem::HideStore() {
    // The scale returns only if a pause was taken here, so HideStore can be called with no pause
    // on and leave the game's speed alone.
    if (std::exchange(pauseGame_, false)) Time().SetScale(timeScale_);
    CurrencyShop::Instance().OnCloseClick();
    MyCoinStore.Panel().SetActive(false);
    if (!canShowCoinBoard_) MyCoinBoard.HideCoinBoard();
}

CoinSystem& BuildCoinSystem(Node& parent) {
    Node& node = parent.AddChild("CoinSystem");
    Node& boards = AddCanvas(node, "Boards", theme::order::kCoinBoard);
    // One order below the boards, so the menu board stays in view over the shop.
    Node& pages = AddCanvas(node, "Pages", theme::order::kCoinBoard - 1);

    CoinBoard& matchBoard = BuildCoinBoard(boards, "MatchCoins", true);
    // Looks the system up when pressed, because it does not exist yet while its boards are being
    // built.
    CoinBoard& menuBoard = BuildCoinBoard(boards, "MenuCoins", false, [] { CoinSystem::Instance().ShowStoreCoin(); });
    auto& system = node.Add<CoinSystem>(menuBoard, matchBoard, BuildCoinStore(pages));
    BuildCurrencyShop(pages).OnLeave.Subscribe(system, &CoinSystem::HideStore);
    return system;
}

}  // namespace game
