/*
 * Checks what happens when the rider leaves the bike: fetching a parcel, strolling beside the road
 * and the camera's move to its new place. The parcel's state is the thread through the first part,
 * going from OnGround to OnPlayerHand to InCab, and the helpers wait on it instead of on fixed
 * times. Pay and the passenger count are read once the rider is back on the bike.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "foundation/data/necessary_info.h"
#include "match/camera/camera_system.h"
#include "match/on_foot/driver_controller.h"
#include "match/ride_test.h"

namespace game {
namespace {

using Shipment = DriverController::ShipmentState;

class OnFootTest : public test::RideTest {
protected:
    static DriverController& Rider() { return DriverController::Instance(); }

    // Counts its swipes from lane 0, where a freshly opened ride starts. The assertion at the end
    // leaves only this helper when it fails, so the calling test still runs on.
    void GetOffForParcel(int lane) {
        Open();
        StartEngine();
        for (int change = 0; change < lane; ++change) Run("swipe right \n wait 1");
        PlacePassenger(5, true);
        Run("press Brake \n until ride.car == PassengerWithShipmentWaiting \n release Brake");
        Run("until button GetOut \n tap GetOut \n wait 0.3");
        ASSERT_EQ(Rider().CurrentShipment(), Shipment::OnGround);
    }

    void WalkUntil(const std::string& arrow, Shipment state) {
        Run("press " + arrow);
        // The limit of 600 steps turns a parcel that can't be reached into a failed assertion
        // instead of an endless loop.
        for (int step = 0; step < 600 && Rider().CurrentShipment() != state; ++step) Step();
        ASSERT_EQ(Rider().CurrentShipment(), state);
        Run("release " + arrow);
    }
};

TEST_F(OnFootTest, AParcelCanBeFetchedFromEveryLaneAndPaysOnce) {
    for (int lane = 0; lane < 4; ++lane) {
        SCOPED_TRACE(lane);
        GetOffForParcel(lane);
        // From lanes 0 and 1 the parcel is reached by walking right, from 2 and 3 by walking left,
        // and the way back is the opposite one.
        const bool liesRight = lane < 2;
        Run("expect node.ParcelArrow.shown == true");
        WalkUntil(liesRight ? "WalkRight" : "WalkLeft", Shipment::OnPlayerHand);
        Run("expect not button GetIn \n expect node.ParcelArrow.shown == false \n expect ride.coins == 0");

        WalkUntil(liesRight ? "WalkLeft" : "WalkRight", Shipment::InCab);
        // The extra second gives a second payment time to show before the coins are compared with
        // a single fee.
        Run("until ride.car == Idle within 1 \n wait 1 \n expect ride.passengers == 1");
        EXPECT_EQ(Match().MatchCoin, NecessaryInfo::Instance().ShipmentPassengerDriverCoin);
        EXPECT_FALSE(Rider().GetNode().IsShown());
    }
}

TEST_F(OnFootTest, GettingBackOnWithoutItPaysNothingAndAStrollKeepsToItsBoundsInStride) {
    GetOffForParcel(1);
    Run("tap GetIn \n wait 1 \n expect ride.passengers == 0 \n expect ride.coins == 0");

    // The road is cleared first so that the bike stops with no passenger near, which makes this
    // getting off a mere stroll.
    Run("clear-road \n press Brake \n until button GetOut \n tap GetOut \n release Brake \n wait 0.3");
    const Animator& figure = Rider().GetNode().FindChild("Rider")->Get<Animator>();
    Run("press WalkRight \n wait 6");
    EXPECT_FLOAT_EQ(Rider().RiderX(), 9);
    // The rider has reached the bound at 9 but the button is still held, so the walking animation
    // must go on although he no longer advances.
    EXPECT_TRUE(figure.GetBool("Walk"));
    Run("release WalkRight \n wait 0.1");
    EXPECT_FALSE(figure.GetBool("Walk"));
    EXPECT_EQ(Rider().CurrentShipment(), Shipment::Off);
    // The way back uses the keyboard, so both kinds of input are checked against the bounds, 9 and
    // -4.
    Run("key Left down \n wait 6");
    EXPECT_FLOAT_EQ(Rider().RiderX(), -4);
    EXPECT_TRUE(figure.GetBool("Walk"));
    Run("key Left up");
}

TEST_F(OnFootTest, TheViewGlidesOntoItsPlaceFromWhereTheRidesCameraStood) {
    Open();
    StartEngine();
    Run("press Brake \n until button GetOut");
    // Copied before getting off, as the starting point of the glide.
    const Vec3 ridden = Match().MyCameraSystem.GameMainCamera.GetNode().Position();
    const Node& camera = *Rider().GetNode().FindChild("Camera");
    const Node& place = *Rider().GetNode().FindChild("CameraPos");
    Run("tap GetOut \n release Brake");
    // Right after the tap the camera must still be nearer to the old view than to its goal; a cut
    // would put it at the goal at once.
    EXPECT_LT(glm::distance(camera.Position(), ridden), glm::distance(camera.Position(), place.Position()));
    Run("wait 1");
    EXPECT_LT(glm::distance(camera.Position(), place.Position()), 0.01f);
}

}  // namespace
}  // namespace game
