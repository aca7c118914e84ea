/*
 * Assembles the road under one node of the scene and returns the parts that the match works with.
 * `BuildRoad` dresses the scene, then creates the figures, the lanes, the tiles and the spawner,
 * which is built on the lanes and tiles. `StockPools` gives the spawner the templates for each
 * kind of object, and `AddServices` adds what works beside it, such as shadows, the coin chime and
 * the alarm.
 */
#include "road/road.h"

#include "art/city/sky.h"
#include "art/city/street.h"
#include "foundation/data/main_manager.h"
#include "progression/holiday/features_system.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/environment_manager.h"
#include "road/law/mulct_manager.h"
#include "road/law/police.h"
#include "road/metro/other_side.h"
#include "road/objects/bump.h"
#include "road/objects/end_trip.h"
#include "road/objects/jump_road.h"
#include "road/objects/pit.h"
#include "road/people/beggar.h"
#include "road/people/npc.h"
#include "road/people/passenger.h"
#include "road/people/passenger_exit_plan.h"
#include "road/people/passer.h"
#include "road/pickups/coin_audio.h"
#include "road/pickups/easter_egg.h"
#include "road/pickups/lane_pickup.h"
#include "road/road_tuning.h"
#include "road/road_vehicle.h"
#include "road/scenery/dynamic_shadow_system.h"
#include "road/scenery/water_hooz.h"
#include "road/tiles/chunk_maker.h"
#include "road/traffic/alarm_road.h"
#include "road/traffic/ambulance.h"
#include "road/traffic/obstacle_car.h"

namespace game {
namespace {

/// The floors of the street and of the metro, which stay under the bike.
class Ground : public Component {
public:
    // Each slab is 2 thick and is centred 1 below its top, so the centres lie at -1 for the street
    // and -11 for the metro.
    Ground() {
        constexpr Vec3 kSlab{100, 2, 300};
        GetNode().Layer = layer::kGround;
        for (const float top : {0.f, -kMetroDepth}) {
            GetNode().AddChild("Floor", {0, top - kSlab.y / 2, 0}).Add<Collider>(kSlab).Solid = true;
        }
    }

private:
    // Moving the parent carries both floors along, which keeps 150 units of floor before and
    // behind the bike. `PlayerBike` throws without a bike, so one must exist by the first step.
    void Update() override { GetNode().SetZ(PlayerBike().Z()); }
};

/// One template for each variety of a kind.
template <class Build>
std::vector<ObjectTemplate> EachOf(Build& build, const auto& varieties) {
    std::vector<ObjectTemplate> templates;
    for (const auto variety : varieties) {
        // `build` is held by reference and must outlive the templates, while `variety` is copied
        // because it ends with each turn of the loop.
        templates.push_back([&build, variety](Node& node) -> EnvironmentObject& { return build(node, variety); });
    }
    return templates;
}

/// The template of a kind that builds itself.
template <class Object>
EnvironmentObject& Make(Node& node) {
    return node.Add<Object>();
}

constexpr std::array kHazards{ObstacleType::Cone, ObstacleType::Barricade, ObstacleType::Trash, ObstacleType::Beton};

// The templates are fixed when the road is built: a passer kind that the player's level unlocks
// later has to wait for the next road.
void StockPools(EnvironmentAdmin& road) {
    road.GivePool(SpawnKind::Obstacle, EachOf(BuildObstacle, kHazards));
    road.GivePool(SpawnKind::Passenger, {BuildPassenger});
    road.GivePool(SpawnKind::EndTrip, {BuildEndTrip});
    road.GivePool(SpawnKind::Car, EachOf(BuildObstacleCar, AllOf<ObstacleCarType>()));
    road.GivePool(SpawnKind::Passer, PasserTemplates());
    road.GivePool(SpawnKind::Ambulance, {Make<Ambulance>});
    road.GivePool(SpawnKind::Police, {Make<Police>});
    road.GivePool(SpawnKind::Bump, {Make<Bump>});
    road.GivePool(SpawnKind::Beggar, {Make<Beggar>});
    road.GivePool(SpawnKind::Pit, {Make<Pit>});
    road.GivePool(SpawnKind::Coin, {Make<Coin>});
    road.GivePool(SpawnKind::Helmet, {Make<EO_Helmet>});
    road.GivePool(SpawnKind::MetroIntro, {Make<Metro_Intro>});
    road.GivePool(SpawnKind::JumpRoad, {Make<JumpRoad>});
    // While the feature is off, this kind gets no pool at all.
    if (FeaturesSystem::Instance().GetCurrentFeatures().EasterEgg)
        road.GivePool(SpawnKind::EasterEgg, {Make<EasterEgg>});
}

/// What the things on the road need around them.
void AddServices(Node& node, EnvironmentAdmin& road) {
    constexpr float kWaterSpeed = 0.004f;
    node.Add<WaterHooz>(art::WaterMaterial(), kWaterSpeed);
    node.Add<DynamicShadowSystem>(art::SceneryMaterials());
    node.AddChild("CoinAudio").Add<CoinAudio>();
    node.AddChild("Metro").Add<OtherSide>(road.MyLineManager);
    BuildMulctManager(node);

    auto& alarm = node.AddChild("AlarmRoad").Add<AlarmRoad>();
    // The spawner does not know the alarm: its two events switch the alarm on and off.
    road.IwANTalarm.Subscribe(alarm, &AlarmRoad::Activate);
    road.OnAlarmStopped.Subscribe(alarm, &AlarmRoad::Deactive);
}

}  // namespace

Road BuildRoad(Node& scene, Camera& camera) {
    Node& sky = art::DressScene(scene, camera);
    art::SetRoadTexture(MainManager::Instance().CurrentMacth.CurrentMap.TextureName);

    Node& node = scene.AddChild("Road");
    node.AddChild("Ground").Add<Ground>();
    node.AddChild("Figures").Add<NpcManager>(RoadTuning::Get().FigureCount);
    auto& manager = node.Add<EnvironmentManager>();
    // The tiles start from the road's reference point, not from the bike: -30 - 20 = -50.
    auto& tiles = node.AddChild("Tiles").Add<ChunkMaker>(kBikeStartZ - RoadVehicle::kReferenceLag);
    auto& admin = node.AddChild("Objects").Add<EnvironmentAdmin>(manager.MyLineManager, tiles);
    StockPools(admin);
    AddServices(node, admin);
    // These are references to parts of `scene`, so the result must not be used after the scene is
    // gone.
    return {manager, admin, BuildPassengerExitPlan(node.AddChild("ExitPlan")), sky};
}

}  // namespace game
