/*
 * Places boxes and balls by hand, steps the world and checks contacts, rays and falling bodies.
 * Contacts are read from the log of a Bumper, which writes a plus or minus and the other node's
 * name. Expected numbers follow from the sizes given: a box reaches half its size from its centre,
 * a ball its full radius.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace engine {
namespace {

struct Bumper : Component {
    void OnTriggerEnter(Collider& other) override { Log += "+" + other.GetNode().Name; }
    void OnTriggerExit(Collider& other) override { Log += "-" + other.GetNode().Name; }
    std::string Log;
};

class Physics : public test::EngineTest {
protected:
    Collider& AddBox(const std::string& name, Vec3 position, Vec3 size = Vec3(1), Node* parent = nullptr) {
        return (parent ? *parent : Root()).AddChild(name, position).Add<Collider>(size);
    }
    // A body moves by itself only once it is no longer kinematic.
    static RigidBody& LetGo(Collider& collider) {
        auto& body = collider.GetNode().Add<RigidBody>();
        body.SetKinematic(false);
        return body;
    }
};

TEST_F(Physics, BothSidesHearOfAContactOnceAndOfItsEnd) {
    Collider& bike = AddBox("bike", {0, 0, 0});
    // One sensing side is enough for both to hear. Cone and bin overlap too, but neither senses,
    // so cone's log names only the bike.
    bike.Senses = true;
    Node& cone = AddBox("cone", {0, 0, 0.9f}).GetNode();
    AddBox("bin", {0, 0, 1.5f});
    AddBox("diamond", {1, 0, -1}).GetNode().SetLocalEuler({0, 45, 0});  // Only the box around it overlaps.
    auto &ofBike = bike.GetNode().Add<Bumper>(), &ofCone = cone.Add<Bumper>();

    Step(3);
    EXPECT_EQ(ofCone.Log, "+bike");
    // Hiding a collider must end its contact, just as moving it away would.
    cone.SetActive(false);
    Step(3);
    EXPECT_EQ(ofBike.Log, "+cone-cone");
}

TEST_F(Physics, EdgesThatCrossTouchOnlyOnceTheyMeet) {
    // Two cubes turned so that an edge of each faces the other, across it: only the axis across both edges parts them.
    // The pair is tilted so that the boxes around them overlap.
    Node& tilted = Root().AddChild("tilted");
    tilted.SetLocalEuler({30, 0, 0});
    Collider& bike = AddBox("bike", {0, 0, 0}, Vec3(1), &tilted);
    bike.Senses = true;
    bike.GetNode().SetLocalEuler({0, 0, 45});
    auto& log = bike.GetNode().Add<Bumper>();
    // Each edge reaches 0.707 from its cube's centre, so the two meet at a distance of 1.414: 1.44
    // leaves a gap, and 1.26 overlaps.
    Node& post = AddBox("post", {0, 1.44f, 0}, Vec3(1), &tilted).GetNode();
    post.SetLocalEuler({45, 0, 0});

    Step();
    EXPECT_EQ(log.Log, "");
    post.SetLocalPosition({0, 1.26f, 0});
    Step();
    EXPECT_EQ(log.Log, "+post");
}

TEST_F(Physics, ARayFindsWhatItEntersNearestFirst) {
    AddBox("own", {0, 0, 0});
    AddBox("far", {0, 0, 20});
    AddBox("beside", {0.6f, 0, 3});
    Node& ball = Root().AddChild("ball", {0, 0, 10});
    ball.Add<Collider>(2.0f);
    ball.Layer = 8;
    Step();

    const auto hits = RaycastAll({});
    // The ray starts inside own, which it therefore never enters, and passes beside, whose near
    // face is at x = 0.1.
    ASSERT_EQ(hits.size(), 2u);
    // The ball's radius is 2, so its surface is at 10 - 2 = 8, just out of reach of the ray of 7.9
    // below.
    EXPECT_NEAR(hits[0].Distance, 8, 1e-3f);
    EXPECT_NEAR(hits[1].Point.z, 19.5f, 1e-3f);
    EXPECT_FALSE(Raycast({}, 7.9f));
    EXPECT_EQ(Raycast({}, kEndless, ~MaskOf(8))->Target->GetNode().Name, "far");
}

TEST_F(Physics, JoinedBodiesFallTogetherAndComeToRestOnTheGround) {
    AddBox("ground", {0, -1, 0}, {100, 2, 100}).Solid = true;
    RigidBody& trunk = LetGo(AddBox("trunk", {0, 3, 0}, Vec3(0.5f)));
    Collider& limb = AddBox("limb", {0.3f, 0, 0}, {0.6f, 0.2f, 0.2f}, &trunk.GetNode());
    limb.Centre = {0.3f, 0, 0};
    LetGo(limb).JoinTo(trunk, 60, 20);
    // The blast comes from behind, at z = -2, and so drives the pair towards positive z.
    trunk.AddExplosionForce(600, {0, 3, -2}, 30);

    Wait(5);
    // The ground's top is at 0, and half the trunk's edge is 0.25.
    EXPECT_NEAR(trunk.GetNode().Position().y, 0.25f, 0.1f);
    EXPECT_GT(trunk.GetNode().Position().z, 2);
    EXPECT_LT(glm::length(trunk.Velocity), 0.05f);
    EXPECT_LT(glm::distance(limb.GetNode().LocalPosition(), Vec3(0.3f, 0, 0)), 0.03f);
}

TEST_F(Physics, ALoadRidesItsCarrierAndLeavesWithItsSpeed) {
    Node& cart = Root().AddChild("cart");
    AddBox("bed", {0, 0, 0}, {1, 0.2f, 1}, &cart).Solid = true;
    RigidBody& box = LetGo(AddBox("box", {0, 0.5f, 0}, Vec3(0.4f), &cart));
    box.Carrier = cart;
    // Half a unit a step, at 60 steps a second, is a speed of 30.
    for (int i = 0; i < 120; ++i) cart.Translate({0, 0, 0.5f}), Step();
    // The bed's top is at 0.1, and the box adds half its own height of 0.4.
    EXPECT_LT(glm::distance(box.GetNode().LocalPosition(), Vec3(0, 0.3f, 0)), 0.03f);

    box.Carrier = nullptr;
    // Must come before the cart is hidden, or the box would be hidden with it.
    box.GetNode().SetParent(Root());
    cart.SetActive(false);
    Step();
    EXPECT_NEAR(box.Velocity.z, 30, 0.5f);
}

}  // namespace
}  // namespace engine
