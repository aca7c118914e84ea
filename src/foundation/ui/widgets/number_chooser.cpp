/*
 * Keeps a number and shows it on one wheel for each decimal place. A wheel's buttons only raise
 * plus or minus its place value; the system adds that to the number if the range allows and then
 * refreshes all wheels, since a step on one can change the digits and buttons of others.
 */
#include "foundation/ui/widgets/number_chooser.h"

#include <cstdint>
#include <cstdlib>

#include "engine/ui/controls.h"

namespace game {
namespace {

constexpr float kWheelPitch = 100;
constexpr float kWheelY = -34;

}  // namespace

NumberScript::NumberScript(Button& up, Button& down, Label& numberText, int addValue)
    : AddValue(addValue), up_(up), down_(down), numberText_(numberText) {
    up_.OnClick.Subscribe(*this, [this] { OnAddValue.Raise(AddValue); });
    down_.OnClick.Subscribe(*this, [this] { OnAddValue.Raise(-AddValue); });
}

void NumberScript::DeactiveMode(int digit, ActiveState state) {
    // The state names the button that is off, so DownDeactive leaves up working.
    up_.Interactable = state == ActiveState::Active || state == ActiveState::DownDeactive;
    down_.Interactable = state == ActiveState::Active || state == ActiveState::UpDeactive;
    numberText_.SetText(std::to_string(digit));
}

ChooneNumbersSystem::ChooneNumbersSystem(Node& wheelParent, WheelTemplate prefab)
    : wheelParent_(wheelParent), prefab_(std::move(prefab)) {}

void ChooneNumbersSystem::Init(int min, int max, int number) {
    minNumber_ = min;
    maxNumber_ = max;
    number_ = number;

    wheelParent_.DestroyChildren();
    numbers_.clear();
    // Counts the digits of max without its sign, in 64 bits because the lowest int has no positive
    // int. 250 gives three wheels.
    const auto count = std::ssize(std::to_string(std::abs(std::int64_t{max})));
    // Wheels are placed by their right edges, centred on the parent: three of them get 150, 50 and
    // -50, the ones first.
    float right = static_cast<float>(count) * kWheelPitch / 2;
    // The place value is 64 bits wide because the step after a tenth wheel reaches 10,000,000,000,
    // which an int cannot hold.
    for (std::int64_t placeValue = 1; std::ssize(numbers_) < count; placeValue *= 10, right -= kWheelPitch) {
        NumberScript& wheel = prefab_(wheelParent_, static_cast<int>(placeValue));
        wheel.GetNode().SetLocalPosition({right, kWheelY, 0});
        wheel.OnAddValue.Subscribe(*this, &ChooneNumbersSystem::Add);
        numbers_.push_back(&wheel);
    }
    RefreshNumbers();
}

void ChooneNumbersSystem::Start() {
    // Builds the wheels from the stored range if no Init came before; with the defaults that is a
    // single 0.
    if (numbers_.empty()) Init(minNumber_, maxNumber_, number_);
}

void ChooneNumbersSystem::Add(int step) {
    const std::int64_t sum = std::int64_t{number_} + step;
    // A step is taken whole or not at all: with a top of 100, 95 + 10 stays 95.
    if (sum >= minNumber_ && sum <= maxNumber_) number_ = static_cast<int>(sum);
    RefreshNumbers();
}

void ChooneNumbersSystem::RefreshNumbers() {
    using enum NumberScript::ActiveState;
    const std::int64_t number = number_;
    for (NumberScript* wheel : numbers_) {
        const int step = wheel->AddValue;
        const auto state = number + step > maxNumber_ ? UpDeactive : number - step < minNumber_ ? DownDeactive : Active;
        // Dividing by the place value and taking the last digit gives this wheel's figure: 250
        // with step 10 gives 25, then 5.
        wheel->DeactiveMode(static_cast<int>(std::abs(number) / step % 10), state);
    }
}

}  // namespace game
