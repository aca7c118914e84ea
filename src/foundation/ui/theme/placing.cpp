/*
 * Turns an index into a rectangle for rows, columns, grids and equal shares. All of them rest on
 * one signed offset from the middle of a run, positive for the first items, which therefore lie to
 * the right or at the top.
 */
#include "foundation/ui/theme.h"

namespace game::theme {
namespace {

/// How far the middle of item `index` lies before the middle of a run of `count`.
float Lead(int index, int count, float pitch) { return (static_cast<float>(count - 1) / 2 - index) * pitch; }

}  // namespace

Place InRow(int index, int count, Vec2 size, float gap, Vec2 centre, Vec2 from) {
    return At(from, centre + Vec2(Lead(index, count, size.x + gap), 0), size);
}

Place InColumn(int index, int count, Vec2 size, float gap, Vec2 centre, Vec2 from) {
    return At(from, centre + Vec2(0, Lead(index, count, size.y + gap)), size);
}

Place InGrid(int index, int columns, Vec2 size, Vec2 gap, float fromTop) {
    // With 3 columns, cells 100 high and gaps of 16, index 5 falls in row 1, its middle 50 + 116 =
    // 166 below the top.
    const float down = fromTop + size.y / 2 + static_cast<float>(index / columns) * (size.y + gap.y);
    return InRow(index % columns, columns, size, gap.x, {0, -down}, anchor::kTop);
}

Place Share(int index, int count, float gap) {
    // The gaps are taken evenly from all shares. With three shares and a gap of 12, each loses 8
    // in width and they shift by 4, 0 and -4, so the outer edges meet the parent's and 12 lies
    // between neighbours.
    const float share = 1.0f / count;
    return {.AnchorMin = {1 - (index + 1) * share, 0},
            .AnchorMax = {1 - index * share, 1},
            .Position = {Lead(index, count, gap * share), 0},
            .Size = {-gap * (1 - share), 0}};
}

}  // namespace game::theme
