#pragma once

#include <vector>

namespace game {

struct Line {
    int Number;
    float X;  ///< Of its middle.
};

/// The lanes of the street, from the left.
struct LineManager {
    LineManager();

    int Count() const { return static_cast<int>(MyLine.size()); }
    /// Throws for a lane that does not exist.
    float X(int line) const { return MyLine.at(line).X; }
    int RandomLine() const;

    std::vector<Line> MyLine;
    int CurrentLine = 0;  ///< The bike's; the bike writes it.
};

}  // namespace game
