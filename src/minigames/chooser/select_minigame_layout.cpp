/*
 * Builds the window that offers the three minigames, a card for each with poster, name,
 * description and record. A poster is described by a Stage function, which sets up scenery,
 * vehicles and a camera, and is registered with the picture store under the game's name. The loop
 * makes the cards first and collects their labels and buttons, since the window component needs
 * the labels and the click handlers need the window.
 */
#include "art/bikes/bike.h"
#include "art/cars/car.h"
#include "art/city/parkway.h"
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/people/figure.h"
#include "art/people/riding.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/road_kinds.h"
#include "foundation/text/texts.h"
#include "foundation/ui/theme.h"
#include "minigames/chooser/select_minigame.h"

namespace game {
namespace {

constexpr engine::IVec2 kPosterSize{640, 440};

void PlaceRider(Node& stage, CarType type, Vec3 position, Vec3 turn) {
    Node& node = stage.AddChild("Bike", position);
    art::SeatRider(art::BuildRider(stage.AddChild("Rider"), 0), art::BuildBike(node, type));
    node.SetLocalEuler(turn);
}

void PlaceCar(Node& stage, ObstacleCarType type, int livery, Vec3 position) {
    art::Repaint(art::BuildCar(stage.AddChild("Car", position), type), type, livery);
}

void AddView(Node& stage, Vec3 eye, Vec3 target) {
    Node& camera = stage.AddChild("Camera", eye);
    camera.LookAt(target);
    art::DressScene(stage, camera.Add<Camera>());
}

// The first tile is placed at z -10, behind the origin near which the bikes stand, and the others
// follow one tile length apart. The variants run on from the first: 3, 4 and 5 for parking.
void AddStreet(Node& stage, int firstVariant) {
    for (int i = 0; i < 3; ++i) {
        art::BuildStreetTile(stage.AddChild("Tile", {0, 0, art::kTileLength * static_cast<float>(i) - 10}),
                             firstVariant + i);
    }
}

void StageNoBrake(Node& stage) {
    AddStreet(stage, 0);
    PlaceRider(stage, CarType::HondaSport, {0, 0.3f, 0}, {-24, 8, 0});
    PlaceCar(stage, ObstacleCarType::Nissan, 0, {-3.75f, 0, 9});
    PlaceCar(stage, ObstacleCarType::Samand, 0, {1.25f, 0, 14});
    // The eye is lower than its target, 1.1 against 1.3, so the view tilts slightly upwards.
    AddView(stage, {2, 1.1f, -2.6f}, {-0.4f, 1.3f, 1});
}

void StageParking(Node& stage) {
    AddStreet(stage, 3);
    // Both cars stand at x 5.2 with their origins 8.8 apart, which leaves a gap around z 3 for the
    // bike, set askew at z 2.6.
    PlaceCar(stage, ObstacleCarType::Pride, 1, {5.2f, 0, -1.4f});
    PlaceCar(stage, ObstacleCarType::Pegout206, 3, {5.2f, 0, 7.4f});
    PlaceRider(stage, CarType::Honda, {3.9f, 0, 2.6f}, {0, 40, -12});
    AddView(stage, {0.2f, 3, -2}, {4.6f, 0.8f, 3.6f});
}

void StageTopDown(Node& stage) {
    for (int i = 0; i < 3; ++i)
        art::BuildParkwayTile(stage.AddChild("Tile", {0, 0, art::kParkwayLength * static_cast<float>(i)}), i);
    PlaceCar(stage, ObstacleCarType::Samand, 0, {-1.54f, 0, 1.5f});
    PlaceCar(stage, ObstacleCarType::Nissan, 0, {1.54f, 0, 7.5f});
    PlaceRider(stage, CarType::Vespa, {0.9f, 0, 1.6f}, {0, -18, 14});
    // The eye is 8.5 above its target and 5.9 behind it, so the view drops at about 55 degrees.
    AddView(stage, {0, 8.5f, -2.5f}, {0, 0, 3.4f});
}

// The order must match the tables behind SelctMinigame, which takes the index as the game's
// number. Name also makes the poster's name and the text ids: LayiBazi gives minigames/LayiBazi
// and minigames.chooser.LayiBazi.name.
constexpr struct {
    const char* Name;
    void (*Stage)(Node&);
} kGames[] = {{"NoneBrake", StageNoBrake}, {"ParkDobl", StageParking}, {"LayiBazi", StageTopDown}};

}  // namespace

UI_Window_SelectMinigame& BuildSelectMinigame(Node& parent) {
    const theme::Page page =
        theme::AddPage(parent, "Minigames", Text("minigames.chooser.title"),
                       {.Size = {1120, 520}, .Icon = "gamepad-variant", .CloseName = "CloseMinigames"});
    std::array<Label*, 3> highScores;
    std::array<Button*, 3> cards;
    for (int i = 0; i < 3; ++i) {
        const std::string name = kGames[i].Name, poster = "minigames/" + name;
        // The picture store is shared, so a later build of this window finds the poster and does
        // not define it twice.
        if (!engine::Pictures().Find(poster)) engine::Pictures().DefineStaged(poster, kPosterSize, kGames[i].Stage);
        theme::Card& card = theme::AddCard(page.Body, name, theme::Share(i, 3, 18));
        Node& face = card.GetNode();
        AddImage(face, "Poster", TopBand(216, 12, 12),
                 {.Picture = poster, .Fit = engine::PictureFit::Cover, .Radius = 16});
        theme::AddText(face, "Name", TopBand(54, 232), Text("minigames.chooser." + name + ".name"),
                       theme::Inked(theme::Sized(theme::kTitle, 34), theme::kYellow));
        theme::AddText(face, "About", TopBand(76, 284, 14), Text("minigames.chooser." + name + ".about"),
                       theme::Sized(theme::kParagraph, 23));
        Node& well = theme::AddWell(face, "Record", BottomBand(48, 16, 24), 24);
        highScores[i] = &theme::AddIconText(well, "HighScore", Fill(), {}, "trophy", theme::Sized(theme::kNumber, 24));
        cards[i] = &card.Tappable();
    }

    auto& window = page.Root.Add<UI_Window_SelectMinigame>(page.Motion, highScores);
    page.Close->OnClick.Subscribe(window, &UI_Window_SelectMinigame::Close);
    // Captured by value, i remains the card's own number after the loop has moved on.
    for (int i = 0; i < 3; ++i) cards[i]->OnClick.Subscribe(window, [&window, i] { window.SelctMinigame(i); });
    return window;
}

}  // namespace game
