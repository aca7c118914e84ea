/*
 * Drives an Animator on one rectangle through triggers, parameters, blends and a page that slides
 * in and out. Each test builds its own motion, lets time pass with Wait or Step, then reads the
 * node's position, the current state or the count of clip events.
 */
#include "engine/animation/motions.h"
#include "engine/core/time.h"
#include "engine/ui/rect.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Animators : public test::EngineTest {
protected:
    Node& node = AddRect(AddCanvas(Root(), "Canvas"), "Moved");
    int events = 0;
    std::function<void()> count = [this] { ++events; };
};

TEST_F(Animators, ATriggerPlaysAClipOnceWithItsEventsAndComesBack) {
    auto& animator = node.Add<Animator>();
    animator.AddState("Rest");
    animator.AddState(
        "Hop",
        Clip::Once(1).Move(node, {{0, {0, 0, 0}}, {1, {0, 8, 0}, Ease::Linear}}).Event(0, count).Event(1, count));
    animator.AddTransition(Animator::kAnyState, "Hop").OnTrigger("Hop");
    animator.AddTransition("Hop", "Rest").AtEnd();

    animator.SetTrigger("Hop");
    // Linear from 0 to 8 in one second gives 4 halfway, with only the event at 0 raised.
    Wait(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 4, 1e-4f);
    EXPECT_EQ(events, 1);
    Wait(0.5f);
    EXPECT_EQ(node.LocalPosition().y, 8);
    Wait(3);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(Animators, ALoopRaisesItsEventsEachRoundAtItsOwnSpeed) {
    auto& animator = node.Add<Animator>();
    animator.AddState("Walk", Clip::Loop(1).Event(0.5f, count), "Pace");
    animator.SetFloat("Pace", 2);
    // At speed 2, three seconds hold six rounds of the one second clip, each with one event.
    Wait(3);
    EXPECT_EQ(events, 6);
}

TEST_F(Animators, ABlendStartsFromThePoseOfTheMoment) {
    auto& animator = node.Add<Animator>();
    animator.AddState("Low", Clip().Move(node, {{0, {0, 2, 0}}}));
    animator.AddState("High", Clip().Move(node, {{0, {0, 4, 0}}}));
    animator.AddTransition(Animator::kAnyState, "High").When("Level", 2).Blend(1);
    // Low must place the node at 2 first; half of a one second blend from 2 to 4 is then 3.
    Step();
    animator.SetInteger("Level", 2);
    Wait(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 3, 1e-3f);
    Wait(1);
    EXPECT_EQ(node.LocalPosition().y, 4);
}

TEST_F(Animators, AnAnimatorAtRestStillHearsOfWhatChangesLater) {
    auto& animator = node.Add<Animator>();
    animator.AddState("Rest");
    animator.AddState("Hop", Clip::Once(0.5f).Move(node, {{0, {0, 0, 0}}, {0.5f, {0, 8, 0}}}));
    animator.AddTransition("Rest", "Hop").When("Go", 1);
    Wait(1);
    animator.SetInteger("Go", 0);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Rest");
    animator.SetInteger("Go", 1);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Hop");

    Wait(1);
    animator.AddTransition("Hop", "Rest").AtEnd();
    Step();
    EXPECT_EQ(animator.CurrentState(), "Rest");
    // Go is still 1, so Rest gives way to Hop again, but one step later, not in the same one.
    Step();
    EXPECT_EQ(animator.CurrentState(), "Hop");
}

TEST_F(Animators, APageComesAndGoesWhilePausedAndCanHideItselfAtTheEnd) {
    Animator& page =
        AddShowMotion(node, {.SlideFrom = {100, 0}, .OnShown = count, .OnHidden = [this] { node.SetActive(false); }});
    // The page has to move on unscaled time, or one opened during a pause would never appear.
    Time().SetScale(0);
    for (int visit = 1; visit <= 2; ++visit) {
        // In the second round Show is set while the node is still hidden, and must take effect
        // once it is active.
        page.SetBool("Show", true);
        node.SetActive(true);
        Wait(1);
        EXPECT_EQ(events, visit);
        EXPECT_TRUE(node.Get<Rect>().Opacity == 1 && node.Get<Rect>().Touchable);
        EXPECT_EQ(node.LocalPosition(), Vec3(0));

        page.SetBool("Show", false);
        // Touches are cut off in the first step, while the page is still on its way out.
        Step();
        EXPECT_FALSE(node.Get<Rect>().Touchable);
        Wait(1);
        EXPECT_FALSE(node.IsActive());
    }
}

}  // namespace
}  // namespace engine
