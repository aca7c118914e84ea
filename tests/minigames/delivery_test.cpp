/*
 * Plays the delivery ride in the real Map scene and checks the load on the bike. Boxes are added
 * and lost through Nissan_BoxManager, by direct calls or by keys, and what falls off is counted
 * among the children of LooseBoxes. The ride is started anew for each test, with the road cleared
 * so that traffic cannot knock boxes off or stop the bike.
 */
#include "minigames/delivery/box_manager.h"

#include "driver/game_test.h"
#include "engine/scene/scene_manager.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

class Delivery : public test::GameTest {
protected:
    void SetUp() override {
        Start("Menu_NissanVersion");
        Run("until button Play \n tap Play \n until scene == Map \n until button Gas \n clear-road");
    }

    void RideOff() {
        // The gas is needed twice: the first press brings the bike to Idle, and only after a
        // release does the second one make it ride.
        Run("press Gas \n until ride.car == Idle \n release Gas \n wait 0.2 \n press Gas \n until ride.speed > 10");
    }

    static Nissan_BoxManager& Load() { return Nissan_BoxManager::Instance(); }
    static Node& Named(std::string_view name) { return *engine::SceneTree().FindRoot("Map")->FindChild(name); }
    static int ThingsOnTheRoad() { return static_cast<int>(Named("LooseBoxes").Children().size()); }
};

TEST_F(Delivery, LossesComeOneASecondAndADeliveryCountsAsOne) {
    for (int i = 0; i < 4; ++i) Load().Make();
    EXPECT_TRUE(Load().Pop());
    Run("wait 0.9");
    EXPECT_FALSE(Load().Pop());
    Run("wait 0.2");
    EXPECT_TRUE(Load().Pop());
    // ForcePop does not wait for the second to pass, so a delivery can directly follow a loss. Of
    // four boxes, two losses and this delivery leave one.
    EXPECT_TRUE(Load().ForcePop());
    EXPECT_FALSE(Load().Pop());
    EXPECT_EQ(Load().Count(), 1);

    EXPECT_TRUE(Load().ForcePop());
    EXPECT_FALSE(Load().ForcePop());
    // Once the second has passed, only the empty bed can be the reason for the refusal.
    Run("wait 1.1");
    EXPECT_FALSE(Load().Pop());
    EXPECT_EQ(ThingsOnTheRoad(), 2 * 4) << "each box that left, with its marker";

    Run("wait 4");
    EXPECT_EQ(ThingsOnTheRoad(), 0) << "the markers go with their boxes";
}

TEST_F(Delivery, PageUpLoadsABoxAndPageDownLosesOneWithoutADebugRun) {
    Run("key PageUp \n key PageUp \n wait 0.1 \n expect text " + Text("delivery.load", 2));
    // Two boxes were loaded and two losses asked for at once, of which one counts.
    Run("key PageDown \n key PageDown \n wait 0.1");
    EXPECT_EQ(Load().Count(), 1) << "a second loss within the second is no loss";
}

TEST_F(Delivery, ANewBoxDropsStraightOntoTheBedOfARidingBike) {
    RideOff();
    Run("swipe right \n wait 1");
    Load().Make();
    Step();
    Node& box = Named("LoadBed").FindAll<Nissan_Box>().front()->GetNode();
    const Vec3 start = box.LocalPosition();
    // The position is relative to the bed, so the bike's own motion does not show in it. A box
    // left behind by the moving bike would drift in x within these eight steps.
    Step(8);
    EXPECT_NEAR(box.LocalPosition().x, start.x, 0.05f);
    Run("wait 2");
    EXPECT_LT(glm::length(box.LocalPosition()), 1.f) << "still on the bed";
}

TEST_F(Delivery, RidingPastAPostWithALoadPaysNothingAndTheRiderSaysSo) {
    Load().Make();
    Load().Make();
    RideOff();
    // Both boxes stay on the bike and the coins stay at the 1000 of the start: riding past is not
    // a delivery.
    Run("place NissanBoxExit 0 40 \n until sounds contains passenger_dont_pay within 8 \n expect coins == 1000");
    EXPECT_EQ(Load().Count(), 2);
}

TEST_F(Delivery, TheOneRideBikeLeavesNothingStored) {
    // The value has to be in the store before the second Start, as if an earlier ride had ended
    // without tidying up.
    Store.Values["HLXK-NissanMode5-7-OilValue"] = 40.0;
    Start("Menu_NissanVersion");
    const auto courierKeys = [this] {
        return std::ranges::count_if(
            Store.Values, [](const auto& entry) { return entry.first.find("NissanMode") != std::string::npos; });
    };
    Run("until button Play \n tap Play \n until scene == Map \n until button Gas \n clear-road");
    RideOff();
    Run("until ride.distance > 60");
    EXPECT_FALSE(Store.Values.contains("HLXK-NissanMode5-7-OilValue")) << "left over from a ride that was killed";
    // The ride writes wear of its own under the same prefix, which shows that the zero after
    // leaving through the pause menu comes from clearing it.
    EXPECT_GT(courierKeys(), 0) << "the ride's own wear";

    Run("tap Pause \n until button PauseMenu \n tap PauseMenu \n until button DialogYes \n tap DialogYes \n until scene == Menu \n wait 0.5");
    EXPECT_EQ(courierKeys(), 0);
}

}  // namespace
}  // namespace game
