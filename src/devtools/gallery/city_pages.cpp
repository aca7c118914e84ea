/*
 * Builds the gallery's pages of cars, props and streets. Two layouts carry them all: a row of
 * exhibits across a street, and a chain of four tiles seen from the riding camera. Builders with
 * different parameters are first wrapped into functions that take just a node, and these are run
 * when a page is shown. Some pages are adjusted through the end of the list right after they are
 * added, so those lines must stay directly behind their push.
 */
#include "art/cars/car.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/people/figure.h"
#include "art/props/hazards.h"
#include "art/props/markers.h"
#include "art/props/pickups.h"
#include "devtools/gallery/gallery.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/data/enum_names.h"

namespace game {
namespace {

using Acts = decltype(GalleryPage::Acts);

/// Exhibits side by side on a street, seen as a rider comes up to them.
GalleryPage OnStreet(std::string title, std::vector<engine::Template> exhibits, float gap, Acts acts = {},
                     float turn = 0) {
    // The width is the gap times the number of exhibits, and it sets both the row's start and the
    // camera's distance. Three cars at 3.6 make 10.8: they stand at -3.6, 0 and 3.6, and the eye
    // is 10.26 back.
    const float width = gap * exhibits.size();
    const auto build = [=](Node& stage) {
        for (float x = (gap - width) / 2; const engine::Template& exhibit : exhibits) {
            Node& place = stage.AddChild("Exhibit", {x, 0, 0});
            place.SetLocalEuler({0, turn, 0});
            exhibit(place);
            x += gap;
        }
    };
    const auto dress = [](Node& scene, Camera& camera) {
        art::DressScene(scene, camera);
        // The texture is set without naming a tile, so it is chosen again here rather than left to
        // whichever page was shown before.
        art::SetRoadTexture(kRoadTextures[0]);
        for (int i = 0; i < 4; ++i)
            art::BuildStreetTile(scene.AddChild("Tile", {0, 0, i * art::kTileLength - 14}), i + 2);
    };
    return {.Title = std::move(title),
            .Build = build,
            .Eye = {0, 2.9f, -width * 0.95f},
            .Target = {0, 1.2f, 0},
            .FieldOfView = 36,
            .Dress = dress,
            .Acts = std::move(acts)};
}

/// A chain of tiles from the riding camera, with the road at `y`.
GalleryPage Ride(std::string title, float y, std::function<void(Node&, int)> tile, Acts acts = {}) {
    // The tile builder is copied into the page and gets each tile's node with its index from 0 to
    // 3.
    const auto build = [y, tile](Node& stage) {
        Node& road = stage.AddChild("Road", {0, y, 0});
        for (int i = 0; i < 4; ++i) tile(road.AddChild("Tile", {0, 0, i * art::kTileLength}), i);
    };
    // The camera's heights are relative to the road, so a tunnel at -10 is seen from the same
    // angle as a street at 0.
    return {.Title = std::move(title),
            .Build = build,
            .Eye = {1.25f, y + 2.9f, 1},
            .Target = {1.25f, y + 1.5f, 11},
            .FieldOfView = 55,
            .Dress = art::DressScene,
            .Acts = std::move(acts)};
}

// Builds the car first and then paints it; type and livery are kept by value for the later call.
engine::Template Traffic(ObstacleCarType type, int livery = 0) {
    return [=](Node& node) { art::Repaint(art::BuildCar(node, type), type, livery); };
}

void AddCarPages(std::vector<GalleryPage>& pages) {
    using enum ObstacleCarType;
    const Acts acts{{{"State", 2}, {"ChangeLineLeft", 1}}, {{"State", 2}}, {{"CrashObstacleCAR", 1}}};
    pages.push_back(OnStreet("Cars 1", {Traffic(Pride), Traffic(Samand), Traffic(Pegout206, 3)}, 3.6f, acts, 25));
    pages.push_back(OnStreet("Cars 2", {Traffic(L90, 2), Traffic(Nissan), Traffic(Pride, 4)}, 3.6f, acts, 25));
    pages.push_back(OnStreet("Services", {art::BuildPoliceCar, art::BuildAmbulance}, 4.8f, {{{"Wasted", 1}}}, 25));
}

// Fixes the second argument of a builder and drops its result, which leaves a function of the node
// alone. Kind is deduced from both arguments, so they must agree exactly: a float parameter needs
// 8.f, not 8.
template <class Kind, class Result>
engine::Template With(Result (*build)(Node&, Kind), Kind kind) {
    return [=](Node& node) { build(node, kind); };
}

void AddPropPages(std::vector<GalleryPage>& pages) {
    std::vector<engine::Template> hazards, pickups, signs;
    using enum ObstacleType;
    for (const ObstacleType type : {Cone, Barricade, Trash, Beton, Pit})
        hazards.push_back(With(art::BuildHazard, type));
    // The braces form one list of function pointers, so these five builders must keep the same
    // signature.
    for (const auto build :
         {art::BuildCoin, art::BuildHelmetPickup, art::BuildEgg, art::BuildBall, art::BuildParcelPickup}) {
        // An empty function stands in the callback's place, for nothing is to happen in the
        // gallery when a pickup is taken.
        pickups.push_back(With(build, std::function<void()>()));
    }
    for (const TrafficBoardType type : AllOf<TrafficBoardType>()) signs.push_back(With(art::BuildRuleSign, type));

    // The camera looks along +z here, so the pad at -2 lies in front of the ramp at 4, in the
    // order a rider meets them.
    const auto jump = [](Node& node) {
        art::BuildArrowPad(node.AddChild("Pad", {0, 0, -2}));
        art::BuildRamp(node.AddChild("Ramp", {0, 0, 4}));
    };
    const auto fare = [](Node& node) {
        art::BuildPassengerZone(node);
        // Models face +z, away from this page's camera, so the passenger is turned half round.
        art::BuildPassenger(node.AddChild("Passenger"), PassengerType::Pirzan_f).Root.SetLocalEuler({0, 180, 0});
        art::BuildBadge(node.AddChild("Parcel", {-0.45f, 2.3f, 0}), art::Badge::Parcel);
        art::BuildBadge(node.AddChild("Vip", {0.45f, 2.3f, 0}), art::Badge::Vip);
    };
    const auto dropOff = [](Node& node) {
        const engine::MaterialRef surface = art::MakeMarkerMaterial();
        surface->Tint = art::kGold;
        art::BuildDropOffMarker(node, true, surface);
    };
    pages.push_back(OnStreet("Hazards", hazards, 2.3f, {{{"CrashF", 1}}}));
    pages.push_back(OnStreet("Pickups", pickups, 1.5f, {{{"Take", 1}}}));
    pages.push_back(
        OnStreet("Bump and ramp",
                 {With(art::BuildBumpPiece, false), With(art::BuildBumpPiece, true), jump, art::BuildRampBarricade},
                 art::kLaneWidth));
    pages.push_back(OnStreet("Zones", {art::BuildLaneAlarm, fare, With(art::BuildDeliveryPost, 8.f), dropOff},
                             art::kLaneWidth, {{{"Blink", 1}}}));
    // Puts the entrance third in the row and moves the later signs along. At least two signs must
    // be in the list already.
    signs.insert(signs.begin() + 2, art::BuildMetroEntrance);
    pages.push_back(OnStreet("Signs and metro", signs, 2.7f));
    // Aims higher than the 1.2 that OnStreet sets, for this last page only.
    pages.back().Target.y = 2;
}

void AddRoadPages(std::vector<GalleryPage>& pages) {
    for (int map = 0; const char* surface : kRoadTextures) {
        // The number is fixed when the lambda is made, not when it runs: the surfaces start at
        // tiles 0, 3, 6 and so on, so the second one shows tiles 3 to 6.
        pages.push_back(Ride(surface, 0, [surface, first = 3 * map++](Node& tile, int i) {
            art::SetRoadTexture(surface);
            art::BuildStreetTile(tile, first + i);
        }));
    }
    pages.push_back(Ride("Pavement", 0, art::BuildStreetTile));
    pages.back().Eye = {-2, 2, 66};
    pages.back().Target = {10, 3, 76};
    pages.push_back(Ride("Looking back", 0, art::BuildStreetTile));
    // The eye stands farther along the road than its target, 178 against 160, so this view runs
    // back along -z.
    pages.back().Eye = {2, 3, 178};
    pages.back().Target = {0, 2, 160};
    for (int variant = 0; variant < 2; ++variant) {
        // Puts the special tile first and ordinary street behind it. The street tiles are numbered
        // variant * 4 + i, so variant 0 shows 1 to 3 and variant 1 shows 5 to 7.
        const auto before = [variant](auto build) {
            return [=](Node& tile, int i) {
                art::SetRoadTexture(kRoadTextures[0]);
                // Both branches of the conditional must have type void, hence the cast around the
                // builder's result.
                i == 0 ? void(build(tile, variant)) : art::BuildStreetTile(tile, variant * 4 + i);
            };
        };
        pages.push_back(Ride(fmt::format("Crossroad {}", variant + 1), 0, before(art::BuildCrossroadTile),
                             {{{"State", 1}}, {{"State", 2}}, {{"State", 0}}}));
        pages.push_back(Ride(fmt::format("Alley {}", variant + 1), 0, before(art::BuildAlleyTile), {{{"Go", 1}}}));
    }
    for (int variant = 0; variant < art::kTunnelTileCount; ++variant) {
        pages.push_back(Ride(fmt::format("Metro {}", variant + 1), -10, [variant](Node& tile, int i) {
            // Each page starts one tile later than the last: variant 2 shows tiles 2 to 5, and its
            // second tile alone gets the exit.
            art::BuildTunnelTile(tile, variant + i);
            if (variant == 2 && i == 1) art::BuildTunnelExit(tile.AddChild("Exit"));
        }));
    }
}

}  // namespace

std::vector<GalleryPage> CityPages() {
    std::vector<GalleryPage> pages;
    AddCarPages(pages);
    AddPropPages(pages);
    AddRoadPages(pages);
    return pages;
}

}  // namespace game
