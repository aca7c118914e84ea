#pragma once

#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// The corner at the screen's top left that the boards take, in canvas units. Scenes keep it free.
inline constexpr Vec2 kCoinBoardRoom{300, 96};

/// A "+N" or "-N" that floats away from a board, on a chip: its own rectangle, which it fits to the amount. It is
/// hidden between uses.
class CoinBoardPlusNumber : public Component {
public:
    enum class ColorBase { Red, Green };

    /// `text` fills the chip less its round ends. `motion` plays the state "Float" and must call `End`.
    CoinBoardPlusNumber(Label& text, Animator& motion) : text_(text), motion_(motion) {}

    /// Shows this amount and floats it away. One that is still up floats again from the start, with the new amount.
    void Active(int number, ColorBase color);
    void End() { GetNode().SetActive(false); }

private:
    Label& text_;
    Animator& motion_;
};

enum class CoinBoardState { Hide, Show };

/// A counter that follows the balance. It counts on unscaled time, since coins also change on paused pages.
class CoinBoard : public Component {
public:
    struct Parts {
        Animator& Motion;  ///< Follows the bool "Show".
        Animator& Coin;    ///< Hops on the trigger "Hop".
        Label& CoinText;
        /// Each change takes the first one that is not up, so changes in quick succession are all seen at once. When
        /// all are up, a change floats none and is only counted.
        std::vector<CoinBoardPlusNumber*> PopUps;
    };

    /// The match's board also shows pop-ups while hidden, since it is shown only after the change.
    CoinBoard(Parts parts, bool gamePlayBoard);

    void ShowCoinBoard();
    void HideCoinBoard();
    CoinBoardState CurrentCoinBoardState() const { return state_; }
    bool IsActive() const { return GetNode().IsActive(); }

    /// The value that it counts towards.
    int MyCoinValue() const { return coinValue_; }
    /// Starts counting from the last such value.
    void SetMyCoinValue(int value);

private:
    void Start() override;
    void Update() override;
    void ChangeCoin(int balance);
    void PopUp(int change);
    void Write(int value);

    Parts parts_;
    bool gamePlayBoard_;
    CoinBoardState state_ = CoinBoardState::Hide;
    int coinValue_ = 0;
    int startCoinValue_ = 0;
    float countingTime_ = 0;
    bool isCounting_ = false;
};

/// Hidden at first. `onMore`, when given, is called by a "+" button at its end.
CoinBoard& BuildCoinBoard(Node& canvas, std::string name, bool gamePlayBoard, std::function<void()> onMore = {});

}  // namespace game
