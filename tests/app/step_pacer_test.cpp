/*
 * Feeds made-up picture times to a pacer and counts the steps it returns at even rates, under
 * jitter and after a stall.
 */
#include "app/step_pacer.h"

#include <gtest/gtest.h>

namespace game {

TEST(StepPacer, GivesSixtyStepsASecondAtAnyRateOfPictures) {
    for (const int rate : {12, 25, 144}) {
        StepPacer pacer(0);
        int steps = 0;
        for (int picture = 1; picture <= rate * 10; ++picture) steps += pacer.TakeSteps(1.0 * picture / rate);
        EXPECT_EQ(steps, 600) << rate;
    }
}

TEST(StepPacer, RidesOutJitterAndForgetsAStall) {
    StepPacer pacer(0);
    for (int picture = 1; picture <= 60; ++picture) {
        // The times swing by 2 ms, so gaps alternate between about 12.7 and 20.7 ms.
        ASSERT_EQ(pacer.TakeSteps(picture / 60.0 + (picture % 2 ? 0.002 : -0.002)), 1);
    }
    EXPECT_EQ(pacer.TakeSteps(30), StepPacer::kMostSteps);
    // The rest of the stall was dropped, not owed.
    EXPECT_EQ(pacer.TakeSteps(30), 0);
    EXPECT_NEAR(pacer.SecondsToWait(30, 30), 1.0 / 30, 1e-6);
}

}  // namespace game
