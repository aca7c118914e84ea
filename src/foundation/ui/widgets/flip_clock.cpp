/*
 * Splits a count of seconds into three fields and flips those whose number has changed. Show
 * writes the under-texts at once and sets the trigger; the over-texts catch up in
 * AnimationFinished. So 3725 seconds read 01, 02, 05.
 */
#include "foundation/ui/widgets/flip_clock.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::BankClock {

Digit::Digit(Animator& animator, std::vector<Label*> overTexts, std::vector<Label*> underTexts)
    : animator_(animator), overTexts_(std::move(overTexts)), underTexts_(std::move(underTexts)) {}

void Digit::Show(int number) {
    // Lets a caller repeat the same time without starting a flip.
    if (number == currentNumber_) return;
    currentNumber_ = number;
    for (Label* text : underTexts_) text->SetText(fmt::format("{:02}", number));
    animator_.SetTrigger("change");
}

void Digit::AnimationFinished() {
    for (std::size_t i = 0; i < overTexts_.size(); ++i) overTexts_[i]->SetText(underTexts_.at(i)->Text());
}

void Clock::ShowTime(int seconds) {
    seconds = std::max(seconds, 0);
    // Hours do not wrap at 24: 90000 seconds give 25.
    digits_[0]->Show(seconds / 3600);
    digits_[1]->Show(seconds % 3600 / 60);
    digits_[2]->Show(seconds % 60);
}

}  // namespace game::BankClock
