/*
 * Builds the inspection view: a short street with a turntable and its own camera, and over it a
 * canvas with the report and the repairman's advice. AddStreet returns the node that will carry
 * the bike, and AddGauge and AddAdvice return the labels and bars to be filled. BuildStoreVisit
 * collects these into the parts of a StoreVisit and ties the two buttons to it. The texts that
 * depend on the bike stay empty until StoreVisit::Init.
 */
#include "art/city/sky.h"
#include "art/city/street.h"
#include "art/kit/kit.h"
#include "economy/garage/part_gauge.h"
#include "economy/market/newspaper/store_visit.h"
#include "engine/render/camera.h"
#include "foundation/data/enum_names.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

/// The street has a layer of its own, far from the showroom, so that neither camera sees the other's things.
constexpr int kStreetLayer = 20;
constexpr float kTableHeight = 0.1f;
constexpr Vec3 kStreetPlace{2000, -kTableHeight, 0};  ///< Shadows fall at height 0, which is to be the table's top.

// The yellow disc is wider by 0.09 and lower by 0.03 than the grey one, so it shows as a rim
// around it.
art::Shape Turntable() {
    constexpr int kSides = 32;
    return art::Cylinder(1.42f, kTableHeight * 0.7f, kSides).Colored(theme::kYellow) +
           art::Cylinder(1.33f, kTableHeight, kSides).Colored(Rgb(0x8494A6)) +
           art::Box({0.16f, 0.02f, 0.07f}).Colored(theme::kCream).At({0, kTableHeight, 1.24f}).Around({0, 1, 0}, 20);
}

/// Returns the top of the turntable.
Node& AddStreet(Node& view) {
    Node& street = view.AddChild("Street", kStreetPlace);
    street.Layer = kStreetLayer;
    for (int tile = 0; tile < 4; ++tile) {
        art::BuildStreetTile(street.AddChild("Tile", {0, 0, art::kTileLength * static_cast<float>(tile)}), tile * 2);
    }

    // Relative to the street, as are the positions of the table and the camera.
    constexpr Vec3 kSpot{4.4f, 0, 6};
    Node& table = street.AddChild("Turntable", kSpot);
    art::AddModel(table, "market/turntable", Turntable);
    table.SetLocalEuler({0, 130, 0});
    engine::AddSpin(table, {0, 1, 0}, 16);

    // The bike stands up and to the left of the picture's middle, clear of the report and the advice.
    Node& tripod = street.AddChild("Camera", kSpot + Vec3(-3.3f, 1.6f, -4.3f));
    // The target is in world coordinates, unlike the tripod's own position, so the street's place
    // has to be added. Left out, the camera would look back towards the origin, some 2000 units
    // away.
    tripod.LookAt(kStreetPlace + kSpot + Vec3(0.68f, 0.2f, -0.52f));
    auto& camera = tripod.Add<Camera>();
    camera.FieldOfView = 36;
    camera.NarrowestAspect = 16.f / 9;
    camera.Order = 10;
    camera.Sees = engine::MaskOf(kStreetLayer);
    art::DressScene(street, camera);
    // A node apart from the table's model, so that clearing it removes the bike and leaves the
    // table. As the table's child it turns with it, and it lies at -0.1 + 0.1 = 0, the height of
    // the shadows.
    return table.AddChild("Top", {0, kTableHeight, 0});
}

// Name and percentage share the row's top band, one aligned right and the other left. The 68 units
// kept free at the right hold the 56 of the picture and a gap of 12.
StoreVisit::Gauge AddGauge(Node& report, const Place& place, Consumables part) {
    Node& row = AddRect(report, NameOf(part), place);
    AddPicture(row, "Picture", Inside(anchor::kRight, {0, 0}, {56, 56}), PartPicture(part));
    Node& rest = AddRect(row, "Rest", Fill(0, 0, 68, 0));
    theme::AddText(rest, "Name", TopBand(34), PartName(part), theme::Right(theme::Sized(theme::kBody, 23)));
    return {part, &AddAnimatedBar(rest, "Bar", BottomBand(20, 4)),
            &theme::AddText(rest, "Percent", TopBand(34), {}, theme::Left(theme::kCaption))};
}

Label& AddAdvice(Node& controls) {
    Node& corner = AddRect(controls, "Advice", Inside(anchor::kBottomLeft, {24, 20}, {770, 190}));
    theme::AddPortrait(corner, "Repairman", Inside(anchor::kTopLeft, {0, 10}, {160, 160}), "garage/repairman_0");
    theme::AddBadge(corner, "Role", Inside(anchor::kBottomLeft, {5, 4}, {150, 38}), Text("market.visit.expert"),
                    theme::Role::Main);
    Node& bubble = theme::AddBubble(corner, "Bubble", Fill(186, 0, 0, 0), anchor::kLeft);
    engine::AddEntrance(corner, {.SlideFrom = {0, -120}, .Seconds = 0.4f});
    return theme::AddText(bubble, "Words", Fill(16, 8, 20, 8), {},
                          theme::Right({.Size = 24, .Ink = theme::kNavy, .LineSpacing = 1.4f}));
}

}  // namespace

StoreVisit& BuildStoreVisit(Node& parent) {
    Node& view = parent.AddChild("StoreVisit");
    view.SetActive(false);
    Node& table = AddStreet(view);

    Node& canvas = AddCanvas(view, "Canvas", theme::order::kScenePage + 11);
    canvas.Add<engine::Control>();
    // Report and advice both hang under this node, so switching off its touch, as Init does,
    // deafens both buttons at once.
    Node& controls = AddRect(canvas, "Controls");
    Node& panel = theme::AddPanel(controls, "Report", Inside(anchor::kRight, {28, -16}, {410, 636}));
    engine::AddEntrance(panel, {.SlideFrom = {200, 0}});
    Label& name = theme::AddHeading(panel, At(anchor::kTop, {0, -6}, {350, 76}), {}, "magnify");

    Node& report = AddRect(panel, "Body", Fill(28, 56, 28, 24));
    std::vector<StoreVisit::Gauge> gauges;
    for (const Consumables part : {Consumables::Pile, Consumables::Oil, Consumables::Tire, Consumables::BreakePad}) {
        // The number of gauges made so far gives the row: tops at 0, 66, 132 and 198. The last
        // ends at 258, just above the health row at 268, so a fifth part would need the rows below
        // to move.
        gauges.push_back(AddGauge(report, TopBand(60, 66 * static_cast<float>(gauges.size())), part));
    }
    Label& body = theme::AddStatRow(report, "Health", TopBand(52, 268), Text("market.visit.body"), "motorbike");
    Label& price = theme::AddPrice(report, "Price", TopBand(58, 330));
    auto& buy = theme::AddButton(report, "BuyUsed", BottomBand(80, 80), Text("market.visit.buy"), "cart");
    auto& back = theme::AddButton(report, "CloseVisit", BottomBand(72), Text("market.visit.back"), "newspaper",
                                  theme::Role::Quiet);

    // The component sits on the view and not on the canvas, so closing it hides the street, the
    // camera and the controls together, and IsOpen speaks for all of them.
    auto& visit = view.Add<StoreVisit>(
        StoreVisit::Parts{table, controls.Get<Rect>(), name, body, price, AddAdvice(controls), std::move(gauges)});
    buy.OnClick.Subscribe(visit, &StoreVisit::Purchase);
    back.OnClick.Subscribe(visit, &StoreVisit::Close);
    return visit;
}

}  // namespace game
