/*
 * Builds bikes, riders and passengers under the engine's root, drives them through animator
 * parameters such as State and CrashF, lets simulated time pass and then measures where joints and
 * nodes ended up. The figures are checked as poses in the world, so bike, rider and animation are
 * tested together. Parameters must be set before the wait, since the pose is only measured after
 * the animators have had steps to act.
 */
#include "art/people/riding.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "support/engine_test.h"

namespace game::art {
namespace {

using CastTest = test::EngineTest;

TEST_F(CastTest, EveryRiderHoldsTheGripsAndStandsOnThePegsOfEveryBike) {
    for (const CarType type : AllOf<CarType>()) {
        for (int index = 0; index < kRiderCount; ++index) {
            SCOPED_TRACE(NameOf(type) + " with rider " + std::to_string(index));
            // A float at 5000 resolves about 0.0005, so rounding is small beside the limits of
            // 0.07 and 0.11 below.
            Node& place = Root().AddChild("Bike", {0, 0, 5000});
            const Bike bike = BuildBike(place, type);
            const Figure rider = BuildRider(Root().AddChild("Rider"), index);
            SeatRider(rider, bike);
            bike.Steering.SetLocalEuler({0, -12, 0});
            bike.BodyAnimator.SetInteger("State", 2);
            bike.BodyAnimator.SetFloat("Speed", 20);
            bike.BodyAnimator.SetBool("ChangeLineLeft", true);
            Wait(0.3f);

            EXPECT_LT(glm::distance(rider[Joint::LeftHand].Position(), bike.LeftGrip.Position()), 0.07f);
            EXPECT_LT(glm::distance(rider[Joint::RightHand].Position(), bike.RightGrip.Position()), 0.07f);
            EXPECT_LT(glm::distance(rider[Joint::LeftFoot].Position(), bike.LeftPeg.Position()), 0.11f);
            // The bike stands at x 0, so a head at negative x comes from the lean alone.
            EXPECT_LT(rider[Joint::Head].Position().x, -0.2f) << "he leans with the bike";
            place.Destroy();
        }
    }
}

TEST_F(CastTest, ARiderTakenOffTheBikeIsLeftToPhysicsUntilHeIsBack) {
    const Bike bike = BuildBike(Root().AddChild("Bike"), CarType::Honda);
    const Figure rider = BuildRider(Root().AddChild("Rider"), 0);
    SeatRider(rider, bike);
    rider.Root.SetParent(Root());
    // Nothing may write the pose while the rider is off the bike, hence the exact comparison two
    // steps later. Putting him back under the body is enough to seat him again; SeatRider isn't
    // called a second time.
    rider[Joint::Hips].SetLocalPosition({0, 5, 0});
    Step(2);
    EXPECT_EQ(rider[Joint::Hips].LocalPosition().y, 5);

    rider.Root.SetParent(bike.Body);
    Step();
    EXPECT_LT(glm::distance(rider[Joint::Hips].Position(), bike.Seat.Position()), 0.15f);
}

TEST_F(CastTest, ACrashedBikeLiesUntilItsStateChanges) {
    const Bike bike = BuildBike(Root().AddChild("Bike"), CarType::Rex);
    bike.BodyAnimator.SetInteger("State", 3);
    bike.BodyAnimator.SetBool("CrashF", true);
    Wait(0.1f);
    // The flag drops while State stays 3, so the bike has to stay down on the state alone for the
    // next three seconds.
    bike.BodyAnimator.SetBool("CrashF", false);
    Wait(3);
    EXPECT_LT(bike.Seat.Position().y, 0.4f);

    bike.BodyAnimator.SetInteger("State", 0);
    Step(2);
    // The bike stands at the origin, so the seat's world and local positions agree once nothing
    // between them is moved or turned any more.
    EXPECT_LT(glm::distance(bike.Seat.Position(), bike.Seat.LocalPosition()), 0.01f);
}

TEST_F(CastTest, AJumpFliesItsArcAndLandsOnce) {
    Node& flier = Root().AddChild("Flier");
    int landings = 0;
    // With 2 and 4 the peak of 4 comes after one second. The wait then runs well past the landing,
    // so that a second arc or a repeated callback would show.
    AddJumpArc(flier, 2, 4, [&] { ++landings; }).SetTrigger("Jump");
    Wait(1);
    EXPECT_NEAR(flier.Position().y, 4, 0.05f);
    EXPECT_EQ(landings, 0);

    Wait(4);
    EXPECT_EQ(flier.Position().y, 0);
    EXPECT_EQ(landings, 1);
}

TEST_F(CastTest, FetchingAParcelIsAnnouncedOnceAndEndsInCarrying) {
    const Figure rider = BuildRider(Root().AddChild("Rider"), 1);
    int announced = 0;
    // The listener itself sets PickedUp, and the rider needs that answer as well as Walk to end in
    // CarryWalk. A second announcement would raise the count.
    rider.Events.OnPickedUp.Subscribe(rider.Root, [&] {
        ++announced;
        rider.Motion.SetBool("PickedUp", true);
    });
    rider.Motion.SetBool("Walk", true);
    rider.Motion.SetTrigger("PickUp");
    Wait(3);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(rider.Motion.CurrentState(), "CarryWalk");
}

TEST_F(CastTest, FiguresOfAKindShareTheirMeshesAndStayWithinBudget) {
    for (const PassengerType type : AllOf<PassengerType>()) {
        SCOPED_TRACE(NameOf(type));
        const Figure one = BuildPassenger(Root().AddChild("One"), type);
        // This compares the mesh pointers, not their contents: a second figure of the same type
        // must reuse the first one's mesh.
        EXPECT_EQ(one.Renderer.Shape, BuildPassenger(Root().AddChild("Other"), type).Renderer.Shape);
        EXPECT_LT(one.Renderer.Shape->TriangleCount(), 1600);
        EXPECT_LT(one.Renderer.FarShape->TriangleCount(), 550);
    }
}

}  // namespace
}  // namespace game::art
