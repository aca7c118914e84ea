/*
 * Makes the flat outlines and painted shapes from which hazards and markers are put together.
 */
#include "art/props/road_marks.h"

#include <algorithm>

namespace game::art {

Shape OnRoad(const Outline& outline, Color color, int layer) {
    // Each layer lies 0.008 above the one before, so that paint on paint does not flicker: layer 2
    // is at 0.046.
    return std::move(Plate(outline, color).Turned({90, 0, 0}).At(kUp * (kPaintY + layer * 0.008f)));
}

Outline Span(Vec2 from, Vec2 to) { return {from, {from.x, to.y}, to, {to.x, from.y}}; }

Outline Chevron(float width, float length) {
    const float x = width / 2, y = length / 2;
    return {{0, y}, {x, -0.1f * y}, {x, -y}, {0, 0.1f * y}, {-x, -y}, {-x, -0.1f * y}};
}

Outline Star(float radius, float inner, int points) {
    Outline star = Arc({0, 0}, radius, 90, 450, points * 2);
    // The arc ends where it began, a full turn on, so the doubled point has to go.
    star.pop_back();
    for (std::size_t i = 1; i < star.size(); i += 2) star[i] *= inner;
    return star;
}

Shape WarningStripes(Vec2 size, int stripes) {
    const Vec2 half = size / 2.f;
    const float pitch = size.x / stripes;
    const auto x = [&](float i) { return std::clamp(i * pitch - half.x, -half.x, half.x); };
    Shape board;
    // Starting at -1 fills the corner before the first whole stripe. The clamp trims that stripe
    // and the last one to triangles.
    for (int i = -1; i < stripes; ++i) {
        board.Face({{x(i), -half.y, 0}, {x(i + 1), half.y, 0}, {x(i + 2), half.y, 0}, {x(i + 1), -half.y, 0}},
                   i % 2 ? kChalk : kRed);
    }
    return std::move(board.Glowing(0.45f));
}

}  // namespace game::art
