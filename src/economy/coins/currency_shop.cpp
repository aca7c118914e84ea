/*
 * Opens the shop window on a tab and animates the tabs' tags. ShowTab passes the new tab to each
 * button's Refresh, which sets the colour and the targets, and the button's own Update then moves
 * the tag there step by step. Leaving is only announced through OnLeave: the listener has to call
 * OnCloseClick.
 */
#include "economy/coins/currency_shop.h"

#include "engine/audio/audio.h"
#include "foundation/ui/back_key.h"
#include "foundation/ui/theme/parts.h"

namespace game {
namespace {

constexpr float kSelectedScale = 1.3f;
constexpr float kSpeedRotate = 5;
constexpr float kNearEnough = 0.05f;

}  // namespace

CurrencyShop::CurrencyShop(Node& window, Node& freeTab, std::vector<CurrencyShop_TabButton*> tabButtons)
    : window_(window), freeTab_(freeTab), tabButtons_(std::move(tabButtons)) {
    OnCloseClick();
}

void CurrencyShop::ShowTab(Tab tab) {
    // Asked before the window is activated, so the sound marks an opening and not a change of tab.
    if (!IsOpen()) engine::PlaySound("effects/page");
    window_.SetActive(true);
    currentTab_ = tab;
    for (CurrencyShop_TabButton* button : tabButtons_) button->Refresh(tab);
    freeTab_.SetActive(tab == Tab::Free);
}

void CurrencyShop::Update() {
    // The back key is asked for only while the window is open, so a closed shop does not take it.
    if (IsOpen() && TakeBackForPage()) OnLeave.Raise();
}

void CurrencyShop_TabButton::Refresh(CurrencyShop::Tab current) {
    const bool selected = current == myTab_;
    face_.Style = theme::Glossy(selected ? theme::kYellow : theme::kMist, face_.Style.Radius);
    targetScale_ = selected ? kSelectedScale : 1;
    targetAngle_ = 0;
    if (!selected) return;
    // The range keeps clear of zero, so a chosen tag visibly leans, to either side with equal
    // chance.
    targetAngle_ = Random().Range(5.0f, 11.0f);
    if (Random().Value() < 0.5f) targetAngle_ = -targetAngle_;
    GetNode().BringToFront();
}

void CurrencyShop_TabButton::Update() {
    // The share of the remaining way covered in one step, so the motion slows as it nears its end.
    // If it were 0.1, a scale would go from 1 to 1.03, then to 1.057.
    constexpr float kShare = kSpeedRotate * engine::kStepSeconds;
    Node& tag = GetNode();
    if (const float scale = tag.LocalScale().x; std::abs(scale - targetScale_) > kNearEnough) {
        tag.SetLocalScale(engine::Lerp(scale, targetScale_, kShare));
    }
    if (const float angle = tag.LocalEuler().z; std::abs(angle - targetAngle_) > kNearEnough) {
        tag.SetLocalEuler({0, 0, engine::Lerp(angle, targetAngle_, 2 * kShare)});
    }
}

}  // namespace game
