#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class CurrencyShop_TabButton;

/// The window in which the player gets more coins. `CoinSystem` opens and closes it.
class CurrencyShop : public Component, public Singleton<CurrencyShop> {
public:
    enum class Tab { Free };

    /// Hides the window.
    CurrencyShop(Node& window, Node& freeTab, std::vector<CurrencyShop_TabButton*> tabButtons);

    void ShowTab(Tab tab);
    Tab CurrentTab() const { return currentTab_; }
    void OnCloseClick() { window_.SetActive(false); }
    bool IsOpen() const { return window_.IsActive(); }

    /// The player pressed the close button or the back key.
    Event<> OnLeave;

private:
    void Update() override;

    Node& window_;
    Node& freeTab_;
    std::vector<CurrencyShop_TabButton*> tabButtons_;
    Tab currentTab_ = Tab::Free;
};

/// A tab's tag, which swells and tilts when its tab is chosen. It moves on unscaled time.
class CurrencyShop_TabButton : public Component {
public:
    CurrencyShop_TabButton(CurrencyShop::Tab tab, Image& face) : myTab_(tab), face_(face) {}

    void Refresh(CurrencyShop::Tab current);
    void OnClick() { CurrencyShop::Instance().ShowTab(myTab_); }

private:
    void Update() override;

    CurrencyShop::Tab myTab_;
    Image& face_;
    float targetAngle_ = 0;
    float targetScale_ = 1;
};

CurrencyShop& BuildCurrencyShop(Node& canvas);

}  // namespace game
