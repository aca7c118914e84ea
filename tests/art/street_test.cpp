/*
 * Lays out the street's tiles and checks them as a player would meet them: how much each view
 * draws, whether the lanes are clear, and how lights, pickups, hazards and cars change and
 * recover. The budget check moves a camera along the whole street and counts what the composed
 * frames contain. Quality level and road texture are shared settings, so the loops set them before
 * they build or read what depends on them.
 */
#include "art/city/street.h"

#include <set>
#include <tuple>

#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/surfaces.h"
#include "art/props/hazards.h"
#include "art/props/pickups.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "foundation/data/enum_names.h"
#include "support/engine_test.h"

namespace game::art {
namespace {

class StreetArtTest : public test::EngineTest {
protected:
    /// Every tile of the street, one after another. Returns where they end.
    float LayStreet(Node& road) {
        // It starts one tile short because next() moves on before it places, which puts the first
        // tile at 0. After the loop z is the start of the last tile, so its length is added for
        // the end.
        float z = -kTileLength;
        const auto next = [&]() -> Node& { return road.AddChild("Tile", {0, 0, z += kTileLength}); };
        for (int i = 0; i < kStreetTileCount; ++i) {
            BuildStreetTile(next(), i);
            // A crossroad follows the third tile of every six and an alley the fifth. Dividing by
            // 6 numbers them from 0, so tile 8 brings crossroad 1.
            if (i % 6 == 2) BuildCrossroadTile(next(), i / 6);
            if (i % 6 == 4) BuildAlleyTile(next(), i / 6);
        }
        return z + kTileLength;
    }
};

TEST_F(StreetArtTest, TheStreetKeepsToItsBudgetAllAlong) {
    Camera& camera = Root().AddChild("Camera").Add<Camera>();
    DressScene(Root(), camera);
    // The lowest level cuts the town into more pieces, to draw less beside and behind the camera.
    for (const auto& [quality, budget, calls] : {std::tuple{2, 38'000, 35u}, {6, 18'000, 45u}}) {
        engine::Screen().QualityLevel = quality;
        Node& road = Root().AddChild("Road");
        const float end = LayStreet(road);
        Step();
        int mostTriangles = 0;
        std::size_t mostCalls = 0;
        // The worst view counts, not the average, and the triangle and draw maxima may come from
        // different places.
        for (float z = 0; z < end; z += 5) {
            camera.GetNode().SetPosition({0, 2.9f, z});
            const engine::Frame frame = Game->Compose();
            int triangles = 0;
            for (const engine::MeshDraw& draw : frame.Views.at(0).Meshes) triangles += draw.Shape->TriangleCount();
            mostTriangles = std::max(mostTriangles, triangles);
            mostCalls = std::max(mostCalls, frame.Views[0].Meshes.size());
        }
        // The lower limit keeps the test honest: an empty view would meet any budget.
        EXPECT_GT(mostTriangles, budget / 2);
        EXPECT_LE(mostTriangles, budget);
        EXPECT_LE(mostCalls, calls);
        // The next round lays its road in the same place, and this one must not be counted with
        // it.
        road.SetActive(false);
    }
}

TEST_F(StreetArtTest, EachDistrictLaysARoadOfItsOwn) {
    std::set<std::string> pictures;
    for (const MapManager::Map& map : MapManager::Instance().Maps) {
        SetRoadTexture(map.TextureName);
        // Two maps that share a picture leave the set smaller than the list of maps.
        pictures.insert(RoadMaterial()->Picture);
    }
    EXPECT_EQ(pictures.size(), MapManager::Instance().Maps.size());
}

TEST_F(StreetArtTest, NoSceneryStandsInTheLanes) {
    constexpr float kHeadroom = 4.5f;
    LayStreet(Root());
    for (int i = 0; i < kTunnelTileCount; ++i) BuildTunnelTile(Root().AddChild("Tunnel"), i);
    for (const MeshRenderer* renderer : Root().FindAll<MeshRenderer>()) {
        // Meshes with bones are posed at run time, so their stored vertices don't say where they
        // stand.
        if (!renderer->Bones.empty()) continue;
        for (const engine::Vertex& vertex : renderer->Shape->Data().Vertices) {
            const Vec3 p = vertex.Position;
            // A vertex may lie beside the lanes, flat on the ground below 0.025, or above the
            // headroom. Its z plays no part.
            ASSERT_TRUE(std::abs(p.x) > kLaneWidth * kLaneCount / 2 || p.y < 0.025f || p.y > kHeadroom)
                << p.x << ", " << p.y << ", " << p.z;
        }
    }
}

TEST_F(StreetArtTest, TheLightsShowOnlyTheLampOfTheirState) {
    Node& tile = Root().AddChild("Tile");
    Animator& lights = BuildCrossroadTile(tile, 0).Lights;
    for (const auto& [state, lit] : {std::pair{1, "Green"}, {2, "Yellow"}, {0, "Red"}}) {
        lights.SetInteger("State", state);
        Step(2);
        for (const std::string lamp : {"Red", "Green", "Yellow"}) {
            // A lamp counts as lit when its node has a width above zero, so exactly one of the
            // three may have it.
            EXPECT_EQ(tile.FindChild(lamp)->LocalScale().x > 0, lamp == lit);
        }
    }
}

TEST_F(StreetArtTest, WhatWasUsedIsAsNewWhenShownAgain) {
    Node& root = Root().AddChild("Pool");
    int taken = 0;
    const Pickup coin = BuildCoin(root.AddChild("Coin"), [&] { ++taken; });
    const Hazard cone = BuildHazard(root.AddChild("Cone"), ObstacleType::Cone);
    const Car car = BuildCar(root.AddChild("Car"), ObstacleCarType::Pride);
    const AlleyTile alley = BuildAlleyTile(root.AddChild("Alley"), 0);
    // The four flags tell whether the coin has shrunk, the cone has been pushed forward, the car
    // has turned by more than a degree, and the parked car has come out as far as the last lane.
    // Half of CarSize.z is taken off x because that car stands across the road, with its length
    // along x.
    const auto changes = [&] {
        return std::array{coin.Motion.GetNode().LocalScale().x<1, cone.Motion.GetNode().LocalPosition().z> 0,
                          std::abs(car.Renderer.GetNode().LocalEuler().y) > 1,
                          alley.ParkedCar.LocalPosition().x - alley.CarSize.z / 2 < LaneX(kLaneCount - 1)};
    };

    Step();
    coin.Motion.SetTrigger("Take");
    cone.Motion.SetBool("CrashF", true);
    car.BodyAnimator.SetBool("CrashObstacleCAR", true);
    alley.ParkingAnimator.SetTrigger("Go");
    Wait(0.2f);
    // The crash flag is withdrawn early, so the car has to stay turned by itself through the two
    // seconds that follow.
    car.BodyAnimator.SetBool("CrashObstacleCAR", false);
    Wait(2);
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(changes(), (std::array{true, true, true, true}));

    // Hiding and showing the shared parent is all that resets the pieces; no trigger or flag is
    // set back by hand.
    root.SetActive(false);
    root.SetActive(true);
    Step();
    EXPECT_EQ(changes(), (std::array{false, false, false, false}));
}

TEST_F(StreetArtTest, CarsAreLightAndLighterFromAfar) {
    std::vector cars{BuildPoliceCar(Root().AddChild("Police")), BuildAmbulance(Root().AddChild("Ambulance"))};
    for (const ObstacleCarType type : AllOf<ObstacleCarType>()) cars.push_back(BuildCar(Root().AddChild("Car"), type));
    for (const Car& car : cars) {
        // The two limits hold for the police car and the ambulance too, which come from builders
        // of their own.
        EXPECT_LE(car.Renderer.Shape->TriangleCount(), 1000);
        EXPECT_LE(car.Renderer.FarShape->TriangleCount(), 450);
    }
}

}  // namespace
}  // namespace game::art
