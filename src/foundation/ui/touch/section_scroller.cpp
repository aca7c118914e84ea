/*
 * Scrolls a row of pages by moving the one holder node that carries them. `Grab` notes where
 * finger and holder are, `Drag` moves the holder along, and `LetGo` picks a destination towards
 * which `Update` glides. `Init` comes before any of this, as it sets how far the holder may go.
 */
#include "foundation/ui/touch/section_scroller.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr float kLongestTapSeconds = 0.2f;

}  // namespace

SectionObj::SectionObj(UiObject& target) {
    target.OnDetouchOrMouseUpEvent.Subscribe(*this, [this](Vec3, int) {
        // `LetGo` leaves `canSelect_` alone, so it makes no difference whether the page or the
        // scroller hears of the up first.
        if (scroller_ && scroller_->canSelect_) scroller_->OnSectionSelect(id_);
    });
}

SectionScroller::SectionScroller(UiObject& target) : holder_(GetNode().AddChild("ParentObj")) {
    target.OnTouchOrMouseDownEvent.Subscribe(*this, &SectionScroller::Grab);
    target.OnTouchingOrHoldEvent.Subscribe(*this, &SectionScroller::Drag);
    target.OnDetouchOrMouseUpEvent.Subscribe(*this, &SectionScroller::LetGo);
    target.OnCancelEvent.Subscribe(*this, &SectionScroller::LetGo);
}

void SectionScroller::Init(const std::vector<SectionObj*>& pages) {
    // Four pages at 500 give −1500; one page or none gives 0, and the row stays put.
    lowestX_ = std::min(SpaceDistance * static_cast<float>(1 - std::ssize(pages)), 0.0f);
    for (int id = 0; id < std::ssize(pages); ++id) {
        SectionObj& page = *pages[id];
        page.scroller_ = this;
        page.id_ = id;
        page.GetNode().SetParent(holder_, Node::Keep::LocalPose);
        page.GetNode().SetLocalPosition({SpaceDistance * static_cast<float>(id), 0, 0});
    }
}

void SectionScroller::Update() {
    if (!moving_) return;
    SetHolderX(engine::MoveTowards(HolderX(), destination_, ScrollSpeed * Time().Delta()));
    moving_ = HolderX() != destination_;
}

void SectionScroller::Grab(Vec3 point, int) {
    if (touched_) return;
    touched_ = canSelect_ = true;
    moving_ = false;
    startX_ = HolderX();
    grabOffset_ = point.x - startX_;
    // A timer left from an earlier short tap would otherwise end this one too soon.
    CancelCalls("EndTap");
    After(
        kLongestTapSeconds, [this] { canSelect_ = false; }, "EndTap");
}

void SectionScroller::Drag(Vec3 point, int) {
    if (!touched_) return;
    SetHolderX(std::clamp(point.x - grabOffset_, lowestX_, 0.0f));
    if (std::abs(HolderX() - startX_) > MaxMoveToSelect) canSelect_ = false;
}

void SectionScroller::LetGo(Vec3, int) {
    const float moved = HolderX() - startX_;
    const float pages = HolderX() / SpaceDistance;
    // The holder's x is 0 or less, so `trunc` goes back towards the first page. From page 1 at
    // −500, a drag to −600 gives −1 − 1 = −2, and one to −400 gives 0.
    const float page = std::abs(moved) > MinMoveToScroll ? std::trunc(pages) - (moved < 0 ? 1.0f : 0.0f)
                                                         : static_cast<float>(engine::RoundToInt(pages));
    // Keeps a drag that ends at the last page from aiming one beyond it.
    destination_ = std::max(page * SpaceDistance, lowestX_);
    moving_ = true;
    touched_ = false;
}

}  // namespace game
