/*
 * Builds the gallery's pages of pictures, people and bikes. Each helper returns a page whose build
 * function runs later, when the page is shown, so these functions capture what they need by value.
 * The helpers for rows share one rule for spacing exhibits, and the pages of bikes and of figures
 * each share a list of animator settings. The final function puts the pages in the order in which
 * the viewer leafs through them.
 */
#include "art/people/riding.h"
#include "art/pictures.h"
#include "devtools/gallery/gallery.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/data/bike_kinds.h"
#include "foundation/data/enum_names.h"
#include "foundation/data/road_kinds.h"
#include "foundation/ui/theme.h"

namespace game {
namespace {

using Acts = decltype(GalleryPage::Acts);

// Each inner list is one act, set as a whole. The viewer puts the parameters of the act before
// back to 0, so every act names its State again, even where it does not change.
Acts BikeActs() {
    return {{{"State", 2}, {"Speed", 20}, {"GasGround", 1}},
            {{"State", 2}, {"Speed", 20}, {"ChangeLineLeft", 1}},
            {{"State", 2}, {"Speed", 20}, {"Gas", 1}},
            {{"State", 2}, {"Speed", 10}, {"Brake", 1}},
            {{"State", 2}, {"Speed", 10}, {"Bumping", 1}},
            {{"State", 3}, {"CrashF", 1}},
            {{"State", 4}},
            {{"State", 1}}};
}

// Walk stands beside Run and PickedUp because the viewer clears the previous act first; an act
// cannot build on the one before it.
Acts FigureActs() {
    return {{{"TakeTaxi", 1}},
            {{"Walk", 1}},
            {{"Walk", 1}, {"Run", 1}},
            {{"PickUp", 1}},
            {{"Walk", 1}, {"PickedUp", 1}},
            {{"InCab", 1}},
            {{"Cheer", 1}},
            {{"Wasted", 1}}};
}

/// The place of one of `count` exhibits, from the camera's left.
Node& InLine(Node& stage, int index, int count, float gap) {
    // The row is centred on x = 0: three exhibits with a gap of 1.7 stand at 1.7, 0 and -1.7. The
    // cast comes before the division, so that an even count keeps its half step: six start at 2.5
    // gaps.
    return stage.AddChild("Exhibit", {(static_cast<float>(count - 1) / 2 - static_cast<float>(index)) * gap, 0, 0});
}

/// The bare bike, and beside it the same at work, seen as the player sees it.
GalleryPage BikePage(CarType type) {
    // The type is captured by value, since the page calls this long after BikePage has returned.
    const auto build = [type](Node& stage) {
        const int number = ToInt(type);
        Node& bare = stage.AddChild("Bare", {0.85f, 0, 0});
        art::BuildBike(bare, type);
        bare.SetLocalEuler({0, -55, 0});

        Node& working = stage.AddChild("Working", {-1.35f, 0, 0});
        const art::Bike bike = art::BuildBike(working, type);
        const art::Figure rider = art::BuildRider(stage.AddChild("Rider"), number);
        art::SeatRider(rider, bike);
        // The remainders spread the extras over the pages: bikes 1, 5 and 9 carry a passenger, 2,
        // 6 and 10 a parcel box. The passenger's type is the bike's own number, so each number
        // that leaves 1 must also be a valid passenger.
        if (number % 4 == 1) art::SeatPillion(art::BuildPassenger(stage.AddChild("Fare"), PassengerType(number)), bike);
        if (number % 4 == 2) art::BuildParcelBox(bike.BoxMount);
        // Gives a helmet to the riders of bikes 1, 3, 8, 13 and so on, so bike 1 shows both a
        // passenger and a helmet.
        if (number % 5 == 3 || number == 1) art::AddHelmet(rider);
        working.SetLocalEuler({0, 170, 0});
    };
    return {.Title = fmt::format("Bike {}", ToInt(type)),
            .Build = build,
            .Eye = {0, 2.2f, 6.5f},
            .Target = {0, 0.75f, 0},
            .FieldOfView = 23,
            .Acts = BikeActs()};
}

/// A row of bikes under way, from behind and above.
GalleryPage ConvoyPage(std::string title, int first, int count) {
    const auto build = [=](Node& stage) {
        for (int i = 0; i < count; ++i) {
            Node& place = InLine(stage, i, count, 1.15f);
            const art::Bike bike = art::BuildBike(place, CarType(first + i));
            // The same number picks bike and rider, so a rider must exist for every number from
            // first to first + count - 1.
            art::SeatRider(art::BuildRider(stage.AddChild("Rider"), first + i), bike);
            place.SetLocalEuler({0, 180, 0});
        }
    };
    return {.Title = std::move(title),
            .Build = build,
            .Eye = {0, 4.6f, 12},
            .Target = {0, 0.8f, 0},
            .FieldOfView = 19,
            .Acts = BikeActs()};
}

GalleryPage WearPage() {
    const auto build = [](Node& stage) {
        for (const HealthState health : AllOf<HealthState>()) {
            // The state's number is its place in a row of three, which states numbered 0 to 2 fill
            // exactly.
            Node& place = InLine(stage, ToInt(health), 3, 1.7f);
            art::ShowHealth(art::BuildBike(place, CarType::Comex), CarType::Comex, health);
            place.SetLocalEuler({0, -55, 0});
        }
    };
    return {.Title = "Wear", .Build = build, .Eye = {0, 1.6f, 7}};
}

// Wraps a builder of one figure into a page of several. The builder gets the figure's place node
// and its index from 0, and is copied into the page so that it outlives the call.
GalleryPage Lineup(std::string title, int count, std::function<void(Node&, int)> build) {
    const auto all = [count, build](Node& stage) {
        for (int i = 0; i < count; ++i) build(InLine(stage, i, count, 0.95f), i);
    };
    return {.Title = std::move(title),
            .Build = all,
            .Eye = {0, 1.7f, 8},
            .Target = {0, 1, 0},
            .FieldOfView = 20,
            .Acts = FigureActs()};
}

void BuildOther(Node& node, int index) {
    // Indexes below kVipCount make the difference negative and fall through to the default, which
    // builds the VIP of that index. The three after them pick the special figures, so the page
    // must ask for kVipCount + 3.
    switch (index - art::kVipCount) {
        case 0: art::BuildBeggar(node); break;
        case 1: art::BuildOfficer(node); break;
        case 2: art::BuildHolidayFigure(node); break;
        default: art::BuildVip(node, index);
    }
}

GalleryPage Sheet(std::string title, std::vector<std::string> pictures, int columns, Vec2 size) {
    // Copies the list of pictures into the page, which needs it again each time it is shown.
    const auto build = [=](Node& stage) {
        Node& canvas = AddCanvas(stage, "Sheet");
        AddImage(canvas, "Ground", Fill(), {.Tint = theme::kSlate});
        // The counter goes up with each picture and picks its cell, so the order of the list is
        // the order on the sheet.
        for (int i = 0; const std::string& picture : pictures) {
            AddPicture(canvas, "Picture", theme::InGrid(i++, columns, size, {8, 8}, 70), picture);
        }
    };
    return {.Title = std::move(title), .Build = build};
}

}  // namespace

std::vector<GalleryPage> CastPages() {
    std::vector<std::string> bikes, people;
    for (const CarType type : AllOf<CarType>()) bikes.push_back(art::BikePortrait(type));
    for (int i = 0; i < art::kRiderCount; ++i) people.push_back(art::RiderPortrait(i));
    // Passengers follow the riders in the same list, so both share one sheet of seven columns.
    for (const PassengerType type : AllOf<PassengerType>()) people.push_back(art::PassengerPortrait(type));

    std::vector<GalleryPage> pages{
        Sheet("Logo", {art::kLogo}, 1, {1024, 512}), Sheet("Bike portraits", bikes, 4, {300, 200}),
        Sheet("Portraits", people, 7, {170, 190}), Lineup("Riders", art::kRiderCount, art::BuildRider)};
    // Cuts the passengers into pages of five, with the remainder on the last: twelve would give 5,
    // 5 and 2. On the second page first is 5, so the title ends in 2 and place 0 shows type 5.
    for (int first = 0; first < kEnumCount<PassengerType>; first += 5) {
        pages.push_back(Lineup(fmt::format("Passengers {}", first / 5 + 1),
                               std::min(5, kEnumCount<PassengerType> - first),
                               [first](Node& node, int i) { art::BuildPassenger(node, PassengerType(first + i)); }));
    }
    pages.push_back(Lineup("Others", art::kVipCount + 3, BuildOther));
    for (const CarType type : AllOf<CarType>()) pages.push_back(BikePage(type));
    pages.push_back(ConvoyPage("Convoy 1", 0, 6));
    // Takes the bikes left over from the first convoy, so the two pages together show each type
    // once.
    pages.push_back(ConvoyPage("Convoy 2", 6, kEnumCount<CarType> - 6));
    pages.push_back(WearPage());
    pages.push_back(Lineup("From afar", 5, [](Node& node, int i) {
        // Shows passengers 1, 3, 5, 7 and 9. With a far distance of 0 the camera counts as beyond
        // it wherever it stands, so the exhibits can stay close to the lens.
        art::BuildPassenger(node, PassengerType(i * 2 + 1)).Renderer.FarDistance = 0;
    }));
    return pages;
}

}  // namespace game
