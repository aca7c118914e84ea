// A clock of three flaps: hours, minutes and seconds.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/ui/theme.h"

namespace game {
namespace BankClock {

/// One field. The over-texts keep the old number while the flap falls and uncovers the under-texts.
class Digit : public Component {
public:
    /// The animator flips on the trigger "change" and then calls `AnimationFinished`. The lists are equally long.
    Digit(Animator& animator, std::vector<Label*> overTexts, std::vector<Label*> underTexts);

    /// Flips to `number`, unless it shows that already.
    void Show(int number);
    /// -1 until one was shown.
    int CurrentNumber() const { return currentNumber_; }
    void AnimationFinished();

private:
    /// A flip that is cut short must not leave half of the old number.
    void OnDisable() override { AnimationFinished(); }

    Animator& animator_;
    std::vector<Label*> overTexts_;
    std::vector<Label*> underTexts_;
    int currentNumber_ = -1;
};

/// Reads 0 each time it is shown, so show it first and then set it.
class Clock : public Component {
public:
    explicit Clock(const std::array<Digit*, 3>& digits) : digits_(digits) {}

    /// Less than 0 reads as 0.
    void ShowTime(int seconds);

private:
    void OnEnable() override { ShowTime(0); }

    std::array<Digit*, 3> digits_;
};

}  // namespace BankClock

/// About four times as wide as high suits it: 280×72. The numerals grow with its height.
BankClock::Clock& AddFlipClock(Node& parent, std::string name, const Place& place);

}  // namespace game
