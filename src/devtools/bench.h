// What the test scenes are put together from. They speak English, and name the keys that work with `--debug`.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/theme.h"

namespace game {

/// A plain floor that loose bodies land on, seen from `eye`.
Camera& AddBenchFloor(Node& root, Vec3 eye, Vec3 target);

/// A column of read-outs and buttons along one side of the screen.
class BenchPanel {
public:
    BenchPanel(Node& canvas, Vec2 side, float width);

    /// A grey line that says what the next ones are.
    void AddNote(std::string text);
    /// A line for a component to write to; too long a text is cut.
    Label& AddReadout(std::string name, int lines = 1);
    /// Scripts know it by its text.
    void AddButton(const std::string& text, std::function<void()> onClick);
    /// Takes a row of that height.
    Place NextRow(float height);

    Node& Root;

private:
    float used_ = 14;
};

}  // namespace game
