// The digit wheels with which the player names a price, and the dialog around them.
#pragma once

#include <functional>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// One wheel.
class NumberScript : public Component {
public:
    enum class ActiveState { Active, DownDeactive, UpDeactive, BothDeactive };

    NumberScript(Button& up, Button& down, Label& numberText, int addValue);

    const int AddValue;     ///< Its place value: 1, 10, 100 and so on.
    Event<int> OnAddValue;  ///< Plus or minus `AddValue`.

    void DeactiveMode(int digit, ActiveState state);

private:
    Button& up_;
    Button& down_;
    Label& numberText_;
};

/// A number within a range, on one wheel for each digit of the range's top.
class ChooneNumbersSystem : public Component {
public:
    /// Adds the wheel of a place value to `parent`: a rectangle 100 wide with its pivot on its right side.
    using WheelTemplate = std::function<NumberScript&(Node& parent, int addValue)>;

    ChooneNumbersSystem(Node& wheelParent, WheelTemplate prefab);

    /// Replaces the wheels.
    void Init(int min, int max, int number);
    int MyNumber() const { return number_; }

private:
    void Start() override;
    /// A step that would leave the range is not taken.
    void Add(int step);
    void RefreshNumbers();

    Node& wheelParent_;
    WheelTemplate prefab_;
    std::vector<NumberScript*> numbers_;  ///< The ones first.
    int number_ = 0;
    int minNumber_ = 0;
    int maxNumber_ = 0;
};

/// The price dialog. It neither opens nor closes by itself.
class ChooneSystem : public Component {
public:
    ChooneSystem(ChooneNumbersSystem& numbers, Animator& animator) : MyNumberSystem(numbers), MyAnimator(animator) {}

    ChooneNumbersSystem& MyNumberSystem;
    Animator& MyAnimator;  ///< Its bool "Show" opens and closes the dialog.
    Event<int> OnOkClick;

    void Init(int min, int max, int number) { MyNumberSystem.Init(min, max, number); }
    void OnButtonClick() { OnOkClick.Raise(MyNumberSystem.MyNumber()); }
};

/// A modal page with room for six wheels, closed at first. Its buttons are "PriceOk", "Up1", "Down1", "Up10" and so on.
ChooneSystem& BuildPriceDialog(Node& parent);

}  // namespace game
