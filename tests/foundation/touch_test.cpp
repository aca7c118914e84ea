/*
 * Sends touches through the input manager to colliders in front of an orthographic camera and
 * compares the notes that their events leave. The fixture builds the scene that the rays need, and
 * swipes and the section scroller are tested on top of it. Notes pile up until TakeNotes reads
 * them, so an unwanted event shows up in the next comparison.
 */
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "foundation/ui/touch/section_scroller.h"
#include "foundation/ui/touch/swipe_system.h"
#include "support/screen_test.h"

namespace game {
namespace {

/// A world unit is a pixel, and the origin lies in the middle of the screen.
class TouchTest : public test::ScreenTest {
protected:
    TouchTest() {
        auto& camera = Root().AddChild("Camera", {0, 0, -50}).Add<Camera>();
        camera.OrthographicSize = 360;
        Root().Add<InputManager>();
        InputManager::InputCamerasArr() = {camera};
    }

    UiObject& AddTarget(Vec3 position, float size, UiGroups group = UiGroups::General) {
        Node& node = Root().AddChild("Target", position);
        return node.Add<UiObject>(node.Add<Collider>(Vec3(size, size, 1)), group);
    }

    void Watch(UiObject& target) {
        Note(target.OnTouchOrMouseDownEvent, "down");
        Note(target.OnTouchingOrHoldEvent, "hold");
        Note(target.OnDetouchOrMouseUpEvent, "up");
        Note(target.OnCancelEvent, "cancel");
        Step();
    }
};

TEST_F(TouchTest, ATouchEndsInAnUpOrInOneCancel) {
    Watch(AddTarget(Vec3(0), 100));
    Tap(kMiddle);
    Step(3);
    EXPECT_EQ(TakeNotes(), "down up");

    Down(kMiddle);
    Step(2);
    // The corner lies outside the 100-pixel target, so the touch ends here with a cancel; the
    // later Up must add nothing.
    MoveTo({0, 0});
    EXPECT_EQ(TakeNotes(), "down hold hold cancel");
    Up({0, 0});

    Down(kMiddle);
    InputManager::SetActiveUIGroups({});
    Step(3);
    EXPECT_EQ(TakeNotes(), "down cancel");
}

// Hits come in order of distance from the camera at z -50, so the target at 0 answers before the
// one at 20, although it was added last.
TEST_F(TouchTest, ARayHitsEveryActiveTargetOnItsWayAndNoneWithoutACamera) {
    Note(AddTarget({0, 0, 20}, 100).OnTouchOrMouseDownEvent, "far");
    Note(AddTarget({0, 0, 10}, 100, UiGroups::None).OnTouchOrMouseDownEvent, "none");
    Note(AddTarget({0, 0, 0}, 100).OnTouchOrMouseDownEvent, "near");
    Step();
    Tap(kMiddle);
    EXPECT_EQ(TakeNotes(), "near far");

    Root().FindChild("Camera")->Destroy();
    Step();
    Tap(kMiddle);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TouchTest, ADragGivesAtMostOneSwipeAndASecondFingerNone) {
    AddSwipePanel(Page, engine::At({0, 0}, {800, 600}), 8).OnSwipe.Subscribe(Root(), [&](SwipeX way) {
        Note(way == SwipeX::Left ? "left" : "right");
    });
    Step();
    Down(kMiddle);
    MoveTo({740, 360});
    Down({700, 200}, 1);
    Up({300, 200}, 1);
    EXPECT_EQ(TakeNotes(), "");
    // From the middle, x 740 is 100 pixels away and not yet a swipe; 741 is. The swing back to 300
    // must not give a second one.
    MoveTo({741, 360});
    EXPECT_EQ(TakeNotes(), "right");
    Up({300, 360});

    Down(kMiddle);
    Up({690, 360});
    EXPECT_EQ(TakeNotes(), "");
    Strike(engine::Key::Left);
    EXPECT_EQ(TakeNotes(), "left");
}

TEST_F(TouchTest, TheScrollerSettlesOnAPageAndOnlyAShortTapSelects) {
    struct Shelf : SectionScroller {
        using SectionScroller::SectionScroller;
        void OnSectionSelect(int id) override { Selected.push_back(id); }
        std::vector<int> Selected;
    };
    auto& shelf = Root().AddChild("Shelf").Add<Shelf>(AddTarget({0, 0, 10}, 2000));
    std::vector<SectionObj*> pages;
    for (int i = 0; i < 3; ++i) {
        UiObject& target = AddTarget(Vec3(0), 400);
        pages.push_back(&target.GetNode().Add<SectionObj>(target));
    }
    shelf.Init(pages);
    Step();

    // Pages stand 500 apart: -20 springs back to page 0, -40 moves on to page 1, -600 ends on page
    // 2 and 40 returns to page 1.
    for (const auto& [drag, firstPageX] : {std::pair{-20, 0}, {-40, -500}, {-600, -1000}, {40, -500}}) {
        Down(kMiddle);
        MoveTo(kMiddle + Vec2(drag, 0));
        Up(kMiddle + Vec2(drag, 0));
        Wait(1);
        EXPECT_EQ(pages[0]->GetNode().Position().x, firstPageX) << drag;
    }
    Down(kMiddle);
    // Held for 0.3 seconds, the press is no tap and selects nothing, nor did the drags; the quick
    // tap selects page 1, where the scroller stands.
    Wait(0.3f);
    Up(kMiddle);
    Tap(kMiddle);
    EXPECT_EQ(shelf.Selected, std::vector{1});
}

}  // namespace
}  // namespace game
