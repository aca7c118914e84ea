/*
 * Registers eight staged pictures: four wide views of streets alone and four square ones with a
 * subject in front of the camera. Each row in `DefinePostcards` gives a name, the tiles, a shot
 * and, for the square ones, a function that builds the subject. `Define` wraps every row in a
 * closure, and when that runs, `Stage` lays the tiles, adds the subject if there is one, and sets
 * up the camera, all under the node it is given.
 */
#include "art/stage/postcards.h"

#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/people/riding.h"
#include "art/stage/street_stage.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "foundation/data/bike_kinds.h"

namespace game::art {
namespace {

struct Postcard {
    const char* Name;
    std::vector<int> Tiles;
    Shot View;
    void (*Subject)(Node& spot) = nullptr;
};

/// Where a subject stands, and the shot that shows it.
constexpr Vec3 kSubjectSpot{2.5f, 0, 6};
// The target has the x and z of `kSubjectSpot`, at a height of 1.1, so the two must be moved
// together.
constexpr Shot kCloseUp{{1.4f, 1.2f, 2.4f}, {2.5f, 1.1f, 6}};

Bike AddRide(Node& spot, CarType type, int rider) {
    const Bike bike = BuildBike(spot.AddChild("Bike"), type);
    SeatRider(BuildRider(spot.AddChild("Rider"), rider), bike);
    return bike;
}

void Taxi(Node& spot) {
    SeatPillion(BuildPassenger(spot.AddChild("Fare"), PassengerType::Pirzan_f), AddRide(spot, CarType::Honda, 0));
}

void Police(Node& spot) {
    BuildPoliceCar(spot.AddChild("Car", {1, 0, -2.4f}));
    Node& officer = spot.AddChild("Officer", {0.4f, 0, 0.4f});
    // This adds to the 145 degrees of the spot, so the officer stands at 195 on the stage.
    officer.SetLocalEuler({0, 50, 0});
    BuildOfficer(officer);
}

void Delivery(Node& spot) {
    const Bike bike = AddRide(spot, CarType::Vespa, 1);
    BuildParcelBox(bike.BoxMount);
    BuildParcelBox(spot.AddChild("Parcel", {0.75f, 0, -0.1f}));
    BuildParcelBox(spot.AddChild("Parcel", {0.7f, 0, -0.75f}));
}

void Club(Node& spot) { SeatPillion(BuildVip(spot.AddChild("Guest"), 0), AddRide(spot, CarType::Harley, 4)); }

void Stage(Node& stage, const Postcard& card) {
    for (int i = 0; i < std::ssize(card.Tiles); ++i) {
        // Tiles follow one another along z: {10, 1, 2} puts tile 10 at 0, tile 1 at one tile
        // length and tile 2 at two.
        BuildStreetTile(stage.AddChild("Tile", {0, 0, i * kTileLength}), card.Tiles[i]);
    }
    if (card.Subject) {
        Node& spot = stage.AddChild("Subject", kSubjectSpot);
        spot.SetLocalEuler({0, 145, 0});
        card.Subject(spot);
    }
    Node& tripod = stage.AddChild("Camera", card.View.Eye);
    tripod.LookAt(card.View.Target);
    Camera& camera = tripod.Add<Camera>();
    camera.FieldOfView = 42;
    DressScene(stage, camera);
}

void Define(engine::IVec2 size, std::initializer_list<Postcard> cards) {
    for (const Postcard& card : cards) {
        // The card is captured by value, because the rows of the initializer list do not outlive
        // the statement that calls `Define`.
        engine::Pictures().DefineStaged(card.Name, size, [card](Node& stage) { Stage(stage, card); });
    }
}

}  // namespace

void DefinePostcards() {
    Define({540, 360}, {{"maps/downtown", {10, 1, 2}, {{-3, 2.2f, 12}, {8, 5, 32}}},
                        {"maps/bazaar", {4, 1, 2}, {{-3, 2.4f, 0}, {10, 4, 16}}},
                        {"maps/boulevard", {6, 1, 2}, {{-1, 2.6f, 0}, {12, 2.8f, 17}}},
                        {"maps/uptown", {9, 2, 1, 4}, {{0, 9, 20}, {2, 17, 80}}}});
    Define({400, 400}, {{kTaxiPostcard, {1, 4, 2}, kCloseUp, Taxi},
                        {kPolicePostcard, {2, 1, 4}, kCloseUp, Police},
                        {kDeliveryPostcard, {4, 1, 2}, kCloseUp, Delivery},
                        {kClubPostcard, {6, 1, 2}, kCloseUp, Club}});
}

}  // namespace game::art
