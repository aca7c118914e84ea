// A row of pages in the 3D scene that a finger drags sideways and that settles on a page. Distances are world units.
#pragma once

#include <vector>

#include "foundation/ui/touch/ui_object.h"

namespace game {

class SectionScroller;

/// One page. A short tap on its touch target selects it.
class SectionObj : public Component {
public:
    explicit SectionObj(UiObject& target);

private:
    friend class SectionScroller;

    Handle<SectionScroller> scroller_;
    int id_ = 0;
};

class SectionScroller : public Component {
public:
    /// `target` takes the drags; it lies behind all the pages.
    explicit SectionScroller(UiObject& target);

    float SpaceDistance = 500;   ///< From one page to the next.
    float MaxMoveToSelect = 15;  ///< A touch that drags further is no tap.
    float MinMoveToScroll = 30;  ///< A drag further than this turns the page.
    float ScrollSpeed = 900;     ///< A second.

    /// Takes the pages under its holder; their ids count from 0.
    void Init(const std::vector<SectionObj*>& pages);

protected:
    void Update() override;

private:
    friend class SectionObj;

    virtual void OnSectionSelect(int id) = 0;

    void Grab(Vec3 point, int index);
    void Drag(Vec3 point, int index);
    void LetGo(Vec3 point, int index);
    float HolderX() const { return holder_.LocalPosition().x; }
    void SetHolderX(float x) { holder_.SetLocalPosition({x, 0, 0}); }

    Node& holder_;
    bool touched_ = false;
    bool canSelect_ = true;
    bool moving_ = false;
    float startX_ = 0;
    float grabOffset_ = 0;
    float lowestX_ = 0;
    float destination_ = 0;
};

}  // namespace game
