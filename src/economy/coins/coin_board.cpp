/*
 * Counts the shown amount towards the balance over one second, and floats each change off the
 * board. MainManager's event enters at ChangeCoin, which compares the new balance with the current
 * target, may start a pop-up, a hop and a sound, and then hands the balance to SetMyCoinValue.
 * After that, Update writes an eased amount at each step until the second is over. The difference
 * must be taken before the target moves, or it would come out as zero.
 */
#include "economy/coins/coin_board.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "foundation/data/main_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/text/math_helper.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

constexpr float kCountingSeconds = 1;

}  // namespace

void CoinBoardPlusNumber::Active(int number, ColorBase color) {
    const bool gain = color == ColorBase::Green;
    // The colour alone decides the sign, so the number must come without one, as PopUp passes it.
    text_.SetText((gain ? "+" : "-") + std::to_string(number));
    text_.Style.Ink = gain ? theme::kLime : theme::kCoral;
    // The chip hugs the amount, with round ends as wide as it is high.
    Rect& chip = GetNode().Get<Rect>();
    // Measured after the new text is set. A text 60 wide on a chip 44 high gives 104, which leaves
    // 22 for each end.
    chip.Size.x = text_.Measure().x + chip.Size.y;
    GetNode().SetActive(true);
    motion_.Play("Float");
}

CoinBoard::CoinBoard(Parts parts, bool gamePlayBoard) : parts_(std::move(parts)), gamePlayBoard_(gamePlayBoard) {}

void CoinBoard::Start() {
    MainManager::Instance().ChangeCoin.Subscribe(*this, &CoinBoard::ChangeCoin);
    // Goes past ChangeCoin, so the opening balance is counted up to without a pop-up or a sound.
    SetMyCoinValue(MainManager::Instance().Coin());
}

void CoinBoard::ShowCoinBoard() {
    state_ = CoinBoardState::Show;
    // Puts the true balance up at once; a count still under way writes over it at the next step.
    Write(MainManager::Instance().Coin());
    parts_.Motion.SetBool("Show", true);
}

void CoinBoard::HideCoinBoard() {
    state_ = CoinBoardState::Hide;
    parts_.Motion.SetBool("Show", false);
}

void CoinBoard::SetMyCoinValue(int value) {
    // Starts from the last target, not from what is on screen. If a count from 100 to 150 is cut
    // short by a change to 170, the text jumps to 150 and goes on from there.
    startCoinValue_ = std::exchange(coinValue_, value);
    countingTime_ = 0;
    isCounting_ = true;
}

void CoinBoard::ChangeCoin(int balance) {
    const int change = balance - coinValue_;
    if (change == 0) return;

    if (state_ == CoinBoardState::Show || gamePlayBoard_) {
        PopUp(change);
        parts_.Coin.SetTrigger("Hop");
    }
    // Both boards hear every change; one of them makes the sound.
    if (change < 0 && !gamePlayBoard_ && SceneLoader::Instance().AvailbeScene == Scenes::Store) {
        engine::PlaySound("effects/spend");
    }
    SetMyCoinValue(balance);
}

void CoinBoard::PopUp(int change) {
    const auto free = std::ranges::find_if(
        parts_.PopUps, [](const CoinBoardPlusNumber* popUp) { return !popUp->GetNode().IsActive(); });
    if (free == parts_.PopUps.end()) return;
    using enum CoinBoardPlusNumber::ColorBase;
    (*free)->Active(change > 0 ? change : -change, change > 0 ? Green : Red);
}

void CoinBoard::Update() {
    if (!isCounting_) return;
    countingTime_ += engine::kStepSeconds;
    isCounting_ = countingTime_ < kCountingSeconds;
    // The last step uses exactly 1, so the text ends on the target itself, whatever the summed
    // time came to.
    const double eased =
        isCounting_ ? MathHelper::GetEaseFlow(countingTime_ / kCountingSeconds, VeshEaseMode::CubicInOut) : 1;
    Write(engine::RoundToInt(startCoinValue_ + eased * (coinValue_ - startCoinValue_)));
}

void CoinBoard::Write(int value) { parts_.CoinText.SetText(MathHelper::GetStringWithComma(value)); }

}  // namespace game
