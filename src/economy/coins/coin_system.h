#pragma once

#include "economy/coins/coin_board.h"
#include "economy/coins/coin_store.h"

namespace game {

/// The hub of all that shows coins: the two boards and the shop window. It lasts for the whole run.
class CoinSystem : public Component, public Singleton<CoinSystem> {
public:
    CoinSystem(CoinBoard& menuBoard, CoinBoard& matchBoard, CoinStore& store);

    /// Shows or hides the menu board. Hiding it also closes the shop.
    void SetStateCoinBoard(bool show);
    /// Shows the match board until five game seconds after the last such call.
    void ShowGamePlayCoin();

    /// Opens the shop on its free coins, whichever page is asked for, with the menu board above it.
    void ShowStore(CoinStore::CoinStoreState page);
    void ShowStoreCoin();
    /// Also holds the game still until `HideStore`.
    void ShowStoreCoinWithPause();
    void HideStore();

    CoinBoard& MyCoinBoard;
    CoinBoard& MyCoinGamePlay;
    CoinStore& MyCoinStore;

private:
    bool canShowCoinBoard_ = false;  ///< Whether the menu board stays when the shop closes.
    bool pauseGame_ = false;
    float timeScale_ = 1;  ///< From before the pause.
};

/// The hub with its boards, the shop window and the older panel, on canvases of their own.
CoinSystem& BuildCoinSystem(Node& parent);

}  // namespace game
