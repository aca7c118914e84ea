/*
 * Lays out equal cells in a content rectangle that grows as places are requested, and draws a
 * thumb showing how much of it is in view. One index along the scroll axis, 1 for vertical and 0
 * for horizontal, lets the same arithmetic serve both directions. NextPlace and Clear keep the
 * cell count and the content's length in step, and LateUpdate derives the thumb from the measured
 * sizes.
 */
#include <algorithm>

#include "foundation/ui/theme/parts.h"

namespace game::theme {
namespace {

/// Around the cells, so that the mask does not cut their lips and frames.
constexpr float kPadding = 8;
constexpr float kThumbWidth = 6;

}  // namespace

ScrollList::ScrollList(Axis axis, Vec2 cellSize, int lanes, float gap)
    : axis_(axis), cellSize_(cellSize), lanes_(lanes), gap_(gap) {
    content_ = &AddRect(GetNode(), "Content").Get<Rect>();
    // On the new, empty content this just sets its anchors, before the scroll view receives it.
    Clear();
    view_ = &GetNode().Add<engine::ScrollView>(*content_, axis);
    thumb_ = &AddImage(GetNode(), "Thumb", {}, {.Tint = kMist.WithAlpha(0.6f), .Radius = kRound}).GetNode().Get<Rect>();
    thumb_->Opacity = 0;
}

Place ScrollList::NextPlace() {
    const int line = count_ / lanes_;
    const int lane = count_++ % lanes_;
    const int along = axis_ == Axis::Vertical ? 1 : 0;
    const float start = kPadding + line * (cellSize_[along] + gap_);
    const float middle = start + cellSize_[along] / 2;
    content_->Size[along] = start + cellSize_[along] + kPadding;
    return axis_ == Axis::Vertical ? InRow(lane, lanes_, cellSize_, gap_, {0, -middle}, anchor::kTop)
                                   : InColumn(lane, lanes_, cellSize_, gap_, {-middle, 0}, anchor::kRight);
}

void ScrollList::Clear() {
    Content().DestroyChildren();
    count_ = 0;
    // The content spans the list's other direction and hangs from its top or right edge, so it
    // grows downwards or leftwards. The fresh place also replaces the length built up by
    // NextPlace.
    content_->SetPlace(axis_ == Axis::Vertical ? Place{anchor::kTopLeft, anchor::kTopRight, anchor::kTop}
                                               : Place{anchor::kBottomRight, anchor::kTopRight, anchor::kRight});
}

void ScrollList::LateUpdate() {
    const int along = axis_ == Axis::Vertical ? 1 : 0;
    const float window = GetNode().Get<Rect>().ActualSize()[along];
    const float whole = content_->ActualSize()[along];
    // The spare unit keeps a tiny difference in size from showing the thumb. Returning while it is
    // hidden also keeps an empty content's zero length out of the division below.
    thumb_->Opacity = whole > window + 1 ? 1 : 0;
    if (thumb_->Opacity == 0) return;

    // The thumb is to the window as the window is to the content: 400 over 1000 gives 160, and a
    // progress of 0.5 moves it by 120. The minimum of 40 keeps it visible in very long lists.
    const float length = std::max(40.0f, window * window / whole);
    const float travelled = (window - length) * view_->Progress();
    thumb_->SetPlace(axis_ == Axis::Vertical ? Inside(anchor::kTopLeft, {0, travelled}, {kThumbWidth, length})
                                             : Inside(anchor::kBottomRight, {travelled, 0}, {length, kThumbWidth}));
}

ScrollList& AddScrollList(Node& parent, std::string name, const Place& place, ScrollList::Axis axis, Vec2 cellSize,
                          int lanes, float gap) {
    return AddRect(parent, std::move(name), place).Add<ScrollList>(axis, cellSize, lanes, gap);
}

}  // namespace game::theme
