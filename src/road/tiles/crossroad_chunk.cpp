/*
 * Runs a junction's light and uses colliders to turn its phase into behaviour. SetLight swaps two
 * of them: the stop line, which reports a bike that runs the red, and the cross gate, which the
 * crossing cars see as an obstacle. Update times the phases and notices a bike that waits
 * properly. Renew starts a fresh round for each laying, clearing the once-only flags and handing
 * the cars new bodies.
 */
#include "road/tiles/crossroad_chunk.h"

#include "art/cars/car.h"
#include "art/city/street.h"
#include "engine/animation/animator.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/voices/driver_voices.h"
#include "progression/quests/quest_manager.h"
#include "road/contacts.h"
#include "road/people/haji_firouz.h"
#include "road/road_match.h"
#include "road/road_vehicle.h"
#include "road/traffic/cross_road_car.h"

namespace game {
namespace {

struct Phase {
    int AnimatorState;
    // A pointer to the member rather than a value, so Update reads the duration from NecessaryInfo
    // as it stands at that moment.
    float NecessaryInfo::TrafficLightTimes::*Seconds;
    TrafficLightState Next;
};

/// By `TrafficLightState`.
constexpr Phase kPhases[] = {
    {1, &NecessaryInfo::TrafficLightTimes::GreenTime, TrafficLightState::Yellow},
    {2, &NecessaryInfo::TrafficLightTimes::YellowTime, TrafficLightState::Red},
    {0, &NecessaryInfo::TrafficLightTimes::RedTime, TrafficLightState::Green},
};

/// From the middle of the road to where the cars of one direction stand when the tile is laid.
constexpr float kQueuePlaces[] = {14, 21};

}  // namespace

CrossroadChunk::CrossroadChunk(const art::CrossroadTile& model)
    : Chunk(ChunkType::CrossRoad),
      SouthColider(GetNode().AddChild("StopLine", {0, 0, model.StopLineZ})),
      HolidaySpot(model.HolidaySpot),
      lights_(model.Lights),
      westEastCollider_(GetNode().AddChild("CrossGate", {0, 0, (model.EastboundZ + model.WestboundZ) / 2})) {
    AddStandingBox(SouthColider, {2 * art::kKerbX, 2, 0.5f}, layer::kKeepClear, {}, 0.25f);
    SouthColider.Add<BikeTrigger>([this] { FineRunningBike(); });
    OnActivated.Subscribe(HolidaySpot.AddChild("HajiFirouz").Add<HajiFirouz>(), &HajiFirouz::Renew);
    // A ray does not see the box that it starts in, so a car that is caught in the junction drives on out of it.
    const float crossStreetWidth = std::abs(model.EastboundZ - model.WestboundZ) + art::kLaneWidth;
    AddStandingBox(westEastCollider_, {2 * art::kPavementX, 2, crossStreetWidth}, layer::kCrossGate);
    // Without crossing cars both lists stay empty, so the loop in Renew does not run and its
    // remainder by the number of models is not taken.
    if (!MainManager::Instance().IsPoliceGame) AddCrossingCars(model);
}

void CrossroadChunk::AddCrossingCars(const art::CrossroadTile& model) {
    for (const auto& [heading, z] : {std::pair{1.f, model.EastboundZ}, {-1.f, model.WestboundZ}}) {
        for (const float place : kQueuePlaces) {
            // Cars queue on the side they come from: with a heading of 1 they stand at x -14 and
            // -21 and face +x.
            Node& car = GetNode().AddChild("CrossingCar", {-heading * place, 0, z});
            car.SetLocalEuler({0, heading * 90, 0});
            cars_.push_back(&car.Add<CrossRoadCar>(*this, model.CrossReach));
        }
    }
    for (const ObstacleCarType type : AllOf<ObstacleCarType>()) {
        Node& body = *models_.emplace_back(&GetNode().AddChild(NameOf(type)));
        art::Repaint(art::BuildCar(body, type), type, ToInt(type));
    }
}

void CrossroadChunk::Renew() {
    Living = true;
    JarimeShodam = questPassed_ = false;
    // Each light is the `Next` of one phase, so picking a phase can yield any of the three. The
    // chosen one begins at its full length.
    SetLight(Random().Pick(kPhases).Next);

    ++order_;
    // Hides the bodies of the last laying too, as the cars may now take others.
    for (Node* model : models_) model->SetActive(false);
    // With `order_` at 1, car 0 takes model 1 and car 1 model 2; at the next laying they take 2
    // and 3, wrapping round at the end of the list.
    for (std::size_t i = 0; i < cars_.size(); ++i) cars_[i]->Renew(*models_[(i + order_) % models_.size()]);
}

void CrossroadChunk::SetLight(TrafficLightState light) {
    light_ = light;
    timer_ = 0;
    lights_.SetInteger("State", kPhases[ToInt(light)].AnimatorState);
    SouthColider.SetActive(light == TrafficLightState::Red);
    // Yellow keeps the cross street shut as well, so its cars wait until the road's own light is
    // red.
    westEastCollider_.SetActive(light != TrafficLightState::Red);
}

void CrossroadChunk::DeactiveCars() {
    for (CrossRoadCar* car : cars_) car->GetNode().SetActive(false);
}

void CrossroadChunk::Update() {
    const Phase& phase = kPhases[ToInt(light_)];
    timer_ += Time().Delta();
    if (timer_ >= NecessaryInfo::Instance().MyTrafficLightTimes.*phase.Seconds) SetLight(phase.Next);
    if (light_ == TrafficLightState::Red && !questPassed_) NoticeWaitingBike();
}

void CrossroadChunk::NoticeWaitingBike() {
    const RoadVehicle& bike = PlayerBike();
    // Waiting counts at a full standstill, from the tile's start to 1 unit short of the stop line.
    if (bike.Speed() != 0 || bike.Z() < StartZ() || bike.Z() > SouthColider.Position().z - 1) return;
    questPassed_ = true;
    QuestManager::Instance().StopBehindRedLight();
    DriverVoices::Instance().Play(DriverDiloges::RedLightStoping);
}

void CrossroadChunk::FineRunningBike() {
    // Sets the flag as it tests it, so touching the line again before the next laying costs
    // nothing more.
    if (std::exchange(JarimeShodam, true)) return;
    QuestManager::Instance().PassedRedLight();
    CurrentMatch().PlayerAbused(Abuse::CrossRoad);
    DriverVoices::Instance().Play(DriverDiloges::RedLineGoing);
}

CrossroadChunk& BuildCrossroadChunk(Node& node, int variant) {
    return node.Add<CrossroadChunk>(art::BuildCrossroadTile(node, variant));
}

}  // namespace game
