// Small components that show how the screen and its texts behave. The game holds none of them.
#pragma once

#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

/// Writes the frame rate twice a second. Outside a debug run it hides its node.
class Fps : public Component {
public:
    explicit Fps(Label& text) : text_(text) {}

private:
    void Start() override;
    Routine Measure();

    Label& text_;
};

/// U, V, T, H and K each type a letter of a Persian word, and Space a blank, to watch the letters join.
class KeyboardTypeTest : public Component {
public:
    explicit KeyboardTypeTest(Label& text) : text_(text) {}

    std::string MyString;

private:
    void Update() override;

    Label& text_;
};

/// Shows its pictures in turn, ten a second.
class MoviePlayBackTest : public Component {
public:
    MoviePlayBackTest(Image& screen, std::vector<std::string> pictures)
        : screen_(screen), pictures_(std::move(pictures)) {}

private:
    void Start() override;
    void Change();

    Image& screen_;
    std::vector<std::string> pictures_;
    std::size_t shown_ = 0;
};

/// Shows the screen's width in pixels.
class TestPixel : public Component {
public:
    explicit TestPixel(Label& text) : text_(text) {}

private:
    void Update() override;

    Label& text_;
};

}  // namespace game
