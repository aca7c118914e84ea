/*
 * Draws one milestone in one of three states: still short of the goal, ready to claim, or claimed.
 */
#include "progression/milestones/extra_reward_window.h"

#include "engine/ui/controls.h"
#include "foundation/text/math_helper.h"

namespace game {

ExtraRewardWindow::ExtraRewardWindow(const Parts& parts) : parts_(parts) {
    parts.Claim.OnClick.Subscribe(*this, &ExtraRewardWindow::OnClickCorrect);
}

void ExtraRewardWindow::Init(int current, int max, bool corrected) {
    // Widened to 64 bits so that the product with the bar width cannot overflow. `max` must be
    // above 0: 250,000 of 500,000 gives a bar 175 wide.
    const std::int64_t reached = std::clamp(current, 0, max);
    parts_.CurrentValueText.SetText(MathHelper::GetStringWithComma(max - reached));
    parts_.GreenBar.Size.x = static_cast<float>(reached * kBarWidth / max);
    ShowOnly(corrected ? parts_.TickObj : reached == max ? parts_.Claim.GetNode() : parts_.NonFullObj);
}

void ExtraRewardWindow::OnClickCorrect() {
    if (!OnCorrect.HasSubscribers()) return;
    OnCorrect.Raise();
    ShowOnly(parts_.TickObj);
}

// Compares addresses, so `state` must be one of these three nodes, or all of them end up hidden.
void ExtraRewardWindow::ShowOnly(const Node& state) {
    for (Node* node : {&parts_.Claim.GetNode(), &parts_.NonFullObj, &parts_.TickObj}) node->SetActive(node == &state);
}

}  // namespace game
