/*
 * Builds one town house as scenery, with its street front at z = 0, seen from -z, and its body
 * reaching back to kHouseDepth. Front adds windows, balconies, shops and trim but no wall;
 * Building puts a Wall behind it, closes the sides and the roof, and adds the roof clutter. The
 * side towards the rider is either a second front or a party wall. Colours and chance details
 * follow from the seed, and each front takes its random draws in a fixed order, so one more draw
 * changes what is drawn after it.
 */
#include "art/city/buildings.h"

#include <algorithm>

#include "art/city/furniture.h"
#include "foundation/data/enum_names.h"

namespace game::art {

namespace {

constexpr float kFloorHeight = 2.8f;
constexpr float kParapet = 0.7f;
constexpr Color kTileBlue = Rgb(0x1FA9B8);

constexpr std::array<std::array<Color, 5>, kEnumCount<Style>> kWalls{{
    {Rgb(0xE3B267), Rgb(0xC8704A), Rgb(0xEBC384), Rgb(0xB85C42), Rgb(0xDA9A58)},
    {Rgb(0xF6E8CC), Rgb(0xEBD6B4), Rgb(0xF3EEE2), Rgb(0xE8CDB0), Rgb(0xF1DFBE)},
    {Rgb(0xF2B99A), Rgb(0xB4D8C8), Rgb(0xF5D68A), Rgb(0xB9CDE6), Rgb(0xEBB4AC)},
    {Rgb(0xEEF0F0), Rgb(0xC6CBD2), Rgb(0xE5DCCB), Rgb(0xAEB9C6), Rgb(0xF0E6D8)},
}};
constexpr std::array kAccents{kTileBlue, Rgb(0xD9643A), Rgb(0x3D7CC9), Rgb(0xE8AE2E), Rgb(0x3E9B6A)};

// The shop floor is one of `Floors`, so a house of four reaches 3 * 2.8 + 0.7 = 9.1 above
// kShopHeight. With fewer than one floor the wall would end below the top of the shops.
float HeightOf(const House& house) { return kShopHeight + (house.Floors - 1) * kFloorHeight + kParapet; }

/// Dresses one front of a house.
class Front {
public:
    // A front 12 wide gets 4 bays, and one narrower than 8.1 gets 2. The seed indexes the colour
    // tables, so it must not be negative; seeds 0 to 4 take the accents 0, 2, 4, 1, 3.
    Front(const House& house, float width, int seed)
        : house_(house),
          width_(width),
          bays_(std::max(2, static_cast<int>(width / 2.7f))),
          wall_(kWalls[ToInt(house.Look)][seed % 5]),
          accent_(kAccents[seed * 2 % 5]),
          random_(seed) {}

    // Call this once for each Front, as it moves the gathered scenery out. The shops come last, so
    // their draws depend on all that the floors above have drawn.
    Scenery Dress(const std::vector<Trade>& shops, float towardsRider) {
        for (int floor = 1; floor < house_.Floors; ++floor) {
            const float y = kShopHeight + (floor - 1) * kFloorHeight;
            switch (house_.Look) {
                case Style::Brick: BrickFloor(y); break;
                case Style::Stone: StoneFloor(y); break;
                case Style::Plaster: PlasterFloor(y); break;
                case Style::Modern: ModernFloor(y); break;
            }
        }
        Crown();
        if (shops.empty()) Entrance();
        // Counting at least one shop avoids a division by zero. Two shops on a front 12 wide get 6
        // each, centred at -3 and 3.
        const float each = width_ / std::max<std::size_t>(shops.size(), 1);
        for (std::size_t i = 0; i < shops.size(); ++i) {
            out_ += ShopFront(shops[i], each, towardsRider, random_).Placed({(i + 0.5f) * each - width_ / 2, 0, 0});
        }
        return std::move(out_);
    }

private:
    // Leaves 0.3 free at either end: 4 bays on a width of 12 are 2.85 wide.
    float BayWidth() const { return (width_ - 0.6f) / bays_; }
    // Bays count from 0 at the -x end, and halves give the borders between them. With 4 bays of
    // 2.85, BayX(0) is -4.275 and BayX(-0.5) is -5.7, the outer border of the first.
    float BayX(float bay) const { return (bay - (bays_ - 1) / 2.f) * BayWidth(); }
    Area Across(float bottom, float height) const { return Area::Around(0, width_, bottom, height); }

    void Glass(Area area) {
        constexpr std::array kCurtains{kCream, Rgb(0xF5C9A0), Rgb(0xD8ECDD)};
        AddPanel(out_.Bulk, area, 0.06f, Rgb(0x33506E), Rgb(0x79ADD2));
        if (random_.Value() < 0.4f) {
            AddPanel(out_.Props, {area.Left, area.Left + area.Width() * 0.36f, area.Bottom, area.Top}, 0.075f,
                     random_.Pick(kCurtains));
        }
    }

    // The layers need different depths to show: the frame at 0.03 is a larger panel of which only
    // a rim of 0.12 is seen around the glass at 0.06, and the bar at 0.09 also clears a curtain at
    // 0.075.
    void Window(Area area, Color frame) {
        AddPanel(out_.Trim, Area::Around(area.Middle(), 0.08f, area.Bottom, area.Top - area.Bottom), 0.09f, frame);
        Glass(area);
        AddPanel(out_.Trim, area.Grown(0.12f), 0.03f, frame);
    }

    /// The pale blue water cooler that hangs under half the windows of the city.
    void Cooler(float x, float y) {
        AddLedge(out_.Props, Area::Around(x, 0.85f, y, 0.75f), 0.8f, Rgb(0x8FC6E0));
        AddPanel(out_.Props, Area::Around(x, 0.65f, y + 0.1f, 0.55f), 0.82f, Rgb(0xEEF2EE));
        Shape vent;
        // At 0.44 the vent lies just outside the side of the box, which is at 0.425.
        vent.Face({{0.44f, 0.1f, -0.7f}, {0.44f, 0.65f, -0.7f}, {0.44f, 0.65f, -0.1f}, {0.44f, 0.1f, -0.1f}},
                  Rgb(0xEEF2EE));
        out_.Props += vent.Mirrored().At({x, y, 0});
    }

    // Only the first floor above the shops gets a shrub: its plants sit 0.7 or 1.1 above
    // kShopHeight, and those of the next floor 2.8 higher, past the limit.
    void Plants(float x, float y, float out) {
        constexpr std::array kBlooms{Rgb(0xE8465A), kGold, Rgb(0xF06FB0)};
        // Picked before the height is tested, so the later draws do not depend on whether the
        // shrub is built.
        const Color blooms = random_.Pick(kBlooms);
        // Higher up they would hardly be seen.
        if (y < kShopHeight + kFloorHeight)
            out_.Props += Shrub({0.6f, 0.34f, 0.3f}, blooms, 1).At({x, y + 0.15f, -out});
    }

    void Balcony(float x, float width, float y, Color parapet) {
        AddLedge(out_.Bulk, Area::Around(x, width, y, 0.85f), 1, parapet);
        AddLedge(out_.Trim, Area::Around(x, width + 0.16f, y - 0.16f, 0.18f), 1.08f, kChalk);
        AddLedge(out_.Props, Area::Around(x, width + 0.1f, y + 0.85f, 0.08f), 1.05f, kChalk);
        // One number decides for both, so flowers and a carpet never share a balcony; from 0.5 to
        // 0.8 it stays bare.
        const float luck = random_.Value();
        if (luck < 0.5f) Plants(x + random_.Range(-0.3f, 0.3f) * width, y + 0.9f, 0.85f);
        if (luck > 0.8f) out_.Signs += MuralPlate(Mural::Carpet, 0.95f).Turned({0, 0, 90}).At({x, y + 0.45f, -1.12f});
    }

    void BrickFloor(float y) {
        AddLedge(out_.Trim, Across(y, 0.18f), 0.14f, wall_.Shaded(0.84f));
        for (int bay = 0; bay < bays_; ++bay) {
            const Area window = Area::Around(BayX(bay), 1.3f, y + 0.7f, 1.75f);
            AddPanel(out_.Trim, Area::Around(window.Middle(), 0.08f, window.Bottom, 1.7f), 0.09f, kCream);
            AddArch(out_.Trim, window, 0.06f, Rgb(0x3E6388));
            AddArch(out_.Trim, window.Grown(0.18f), 0.03f, kCream);
            AddPanel(out_.Coarse, window, 0.06f, Rgb(0x4E7194));
            // A cooler and a flower box would take the same place under the window, so one number
            // chooses between them, or neither.
            const float luck = random_.Value();
            if (luck < 0.2f) Cooler(window.Middle(), y + 0.2f);
            if (luck > 0.7f) {
                AddLedge(out_.Props, Area::Around(window.Middle(), 1.3f, y + 0.45f, 0.25f), 0.4f, kTileBlue);
                Plants(window.Middle(), y + 0.7f, 0.25f);
            }
        }
    }

    void StoneFloor(float y) {
        AddLedge(out_.Trim, Across(y, 0.22f), 0.32f, kChalk);
        for (int bay = 0; bay < bays_; ++bay) {
            const float x = BayX(bay);
            // An odd number of bays has one central bay, at x = 0; an even number has two, half a
            // bay to either side. With just 2 bays both would pass, so such a front gets no
            // balcony.
            const bool central = std::abs(x) < BayWidth() * 0.6f && bays_ > 2;
            Window(Area::Around(x, 1.35f, y + 0.7f, 1.6f), kChalk);
            AddLedge(out_.Props, Area::Around(x, 1.8f, y + 2.4f, 0.14f), 0.24f, wall_.Shaded(0.86f));
            if (central) Balcony(x, 1.9f, y + 0.2f, wall_.Shaded(0.88f));
        }
    }

    void PlasterFloor(float y) {
        // The parity of the house's floor count picks the end, so the balconies of one house stand
        // above each other. With 4 bays they span bays 0 and 1, or else 2 and 3; with 2 bays
        // either case gives bay 0 alone.
        const int first = house_.Floors % 2 ? 0 : bays_ - 2;
        const int span = bays_ > 2 ? 2 : 1;
        Balcony(BayX(first + (span - 1) / 2.f), BayWidth() * span - 0.4f, y + 0.2f, accent_);
        for (int bay = 0; bay < bays_; ++bay) {
            Window(Area::Around(BayX(bay), 1.6f, y + 0.9f, 1.45f), kChalk);
            const bool onBalcony = bay >= first && bay < first + span;
            // The balcony is tested first, so the bays behind it take no draw for a cooler.
            if (!onBalcony && random_.Value() < 0.55f) Cooler(BayX(bay) + 0.3f, y + 0.1f);
        }
    }

    void ModernFloor(float y) {
        const Area ribbon = Area::Around(0, width_ - 1, y + 0.85f, 1.55f);
        AddPanel(out_.Bulk, ribbon, 0.05f, Rgb(0x2F6488), Rgb(0x7CC3E0));
        AddLedge(out_.Bulk, Across(y + 2.4f, 0.22f), 0.55f, kChalk);
        // Bars stand at the middle of each bay and on the borders between bays: 4 bays give 7
        // bars, from BayX(0) to BayX(3) in steps of a half.
        for (int bar = 1; bar < bays_ * 2; ++bar) {
            AddPanel(out_.Trim, Area::Around(BayX(bar / 2.f - 0.5f), 0.1f, ribbon.Bottom, 1.55f), 0.08f, kChalk);
        }
        if (random_.Value() < 0.5f) Cooler(BayX(random_.Int(0, bays_)), y + 0.05f);
    }

    /// What runs the whole height, and the top of the wall.
    void Crown() {
        const float top = HeightOf(house_);
        const auto pier = [&](float x, float width, float out, Color color) {
            AddLedge(out_.Trim, {x - width / 2, x + width / 2, kShopHeight, top - 0.3f}, out, color);
        };
        switch (house_.Look) {
            case Style::Brick:
                // The piers stand on the borders of the bays, both outer ones included, so there
                // is one more pier than bays.
                for (int bay = 0; bay <= bays_; ++bay) pier(BayX(bay - 0.5f), 0.45f, 0.18f, wall_.Shaded(0.92f));
                AddLedge(out_.Bulk, Across(top - 0.75f, 0.45f), 0.22f, kTileBlue);
                // From 0.3 below the top and 0.32 high, this ends 0.02 above the wall and hides
                // its edge. The piers stop where it begins.
                AddLedge(out_.Bulk, Across(top - 0.3f, 0.32f), 0.45f, wall_.Shaded(1.06f));
                break;
            case Style::Stone:
                for (const int bay : {0, bays_}) pier(BayX(bay - 0.5f), 0.55f, 0.26f, kChalk);
                AddLedge(out_.Trim, Across(top - 0.65f, 0.35f), 0.35f, wall_.Shaded(0.88f));
                AddLedge(out_.Bulk, Across(top - 0.3f, 0.32f), 0.7f, kChalk);
                break;
            case Style::Plaster: AddLedge(out_.Bulk, Across(top - 0.25f, 0.27f), 0.5f, Rgb(0xB5583C)); break;
            case Style::Modern:
                // A single fin between the first two bays, which rises 0.6 above the roof.
                AddLedge(out_.Bulk, {BayX(0.5f) - 0.3f, BayX(0.5f) + 0.3f, kShopHeight, top + 0.6f}, 0.8f, accent_);
                break;
        }
    }

    void Entrance() {
        // On a front 12 wide the gate runs from -3.86 to -0.46 and the door from 2.66 to 4.06.
        // Below a width of about 7 the canopies over them, 0.4 wider on each side, would meet.
        const Area gate = Area::Around(-width_ * 0.18f, 3.4f, 0, 2.7f);
        const Area door = Area::Around(width_ * 0.28f, 1.4f, 0, 2.7f);
        for (const Area& area : {gate, door}) {
            AddPanel(out_.Bulk, area, 0.06f, accent_.Shaded(0.6f), accent_.Shaded(0.85f));
            AddPanel(out_.Trim, area.Grown(0.2f), 0.03f, kChalk);
            AddPanel(out_.Trim, {area.Left + 0.2f, area.Right - 0.2f, 1.9f, 2.45f}, 0.09f, kGlass);
            AddLedge(out_.Trim, {area.Left - 0.4f, area.Right + 0.4f, 2.9f, 3.08f}, 0.8f, Rgb(0xB5583C));
        }
        // The yellow gas pipe that runs along every house.
        AddLedge(out_.Props, Across(3.6f, 0.07f), 0.12f, kGold);
        AddLedge(out_.Props, Area::Around(width_ / 2 - 0.5f, 0.07f, 0, 3.6f), 0.12f, kGold);
    }

    const House& house_;
    float width_;
    int bays_;
    Color wall_;
    Color accent_;
    engine::RandomSource random_;
    Scenery out_;
};

/// A wall that is darker near the ground, seen from -z.
Scenery Wall(float width, float height, Color color) {
    Scenery wall;
    // Both panels have the shade 0.95 where they meet at kShopHeight, so no seam shows.
    AddPanel(wall.Bulk, Area::Around(0, width, 0, kShopHeight), 0, color.Shaded(0.72f), color.Shaded(0.95f));
    AddPanel(wall.Bulk, {-width / 2, width / 2, kShopHeight, height}, 0, color.Shaded(0.95f), color);
    return wall;
}

/// The wall that shows above a lower neighbour.
Scenery PartyWall(const House& house, Color color, float towardsStreet) {
    const float height = HeightOf(house);
    Scenery wall = Wall(kHouseDepth, height, color);
    AddPanel(wall.Bulk, Area::Around(0, kHouseDepth, height - 0.3f, 0.3f), 0.04f, color.Shaded(0.8f));
    if (house.Painting) {
        // A wall 12 high gets a painting 7.5 high and 5 wide, from 3.6 to 11.1 above the ground.
        // The wall must be higher than 4.5, or no size is left; from 14.5 on the painting stops
        // growing and its lower edge rises instead.
        const float high = std::min(height - 4.5f, 10.f), wide = high / 1.5f;
        const Vec3 centre(towardsStreet * (kHouseDepth / 2 - wide / 2 - 0.6f), height - 0.9f - high / 2, -0.09f);
        AddPanel(wall.Bulk, Area::Around(centre.x, wide, centre.y - high / 2, high).Grown(0.2f), 0.04f, kChalk);
        wall.Signs += MuralPlate(*house.Painting, wide).At(centre);
        // A painted wall has no windows or floor lines, as they would cut through the picture.
        return wall;
    }
    for (int floor = 1; floor < house.Floors; ++floor) {
        const float y = kShopHeight + (floor - 1) * kFloorHeight;
        AddPanel(wall.Trim, Area::Around(0, kHouseDepth, y, 0.18f), 0.03f, color.Shaded(0.86f));
        // Measured from the middle towards the street, so the windows keep the same distance from
        // the front on either side of the road.
        for (const float x : {3.9f, 0.6f, -2.7f}) {
            const Area window = Area::Around(x * towardsStreet, 1.2f, y + 1, 1.25f);
            AddPanel(wall.Bulk, window, 0.06f, Rgb(0x33506E), Rgb(0x79ADD2));
            AddPanel(wall.Trim, window.Grown(0.12f), 0.03f, kChalk);
        }
    }
    return wall;
}

/// Tanks, coolers and dishes, near enough to the edge to be seen from below.
void AddRoofClutter(Scenery& house, float width, float top, engine::RandomSource& random) {
    constexpr std::array kTanks{Rgb(0x2F7FD0), kChrome, kChalk};
    // The tank takes this side and the dish the other, so they cannot run into each other on a
    // house of common width.
    const float side = random.Value() < 0.5f ? -1 : 1;
    const Vec3 tank(side * (width / 2 - 1.3f), top, 1.2f);
    house.Bulk += Lathe({{0.75f, 0.5f}, {0.75f, 1.8f}, {0, 2.2f}}, 6).Colored(random.Pick(kTanks)).At(tank);
    house.Bulk += Post(tank, 0.5f, 1, kIron);

    const Vec3 dish(-side * (width / 2 - 1), top, 0.5f);
    house.Props += Wire(dish, dish + kUp, 0.05f, kIron);
    house.Props += Lathe({{0, -0.18f}, {0.65f, 0}}, 7)
                       .TwoSided()
                       .Colored(kChalk)
                       .Turned({-60, side * 50, 0})
                       .At(dish + kUp * 1.1f);

    const float x = random.Range(-0.15f, 0.15f) * width;
    // The depths are negative because the roof lies behind the front, while balconies and ledges
    // stand out before it.
    AddLedge(house.Trim, Area::Around(x, 1, top, 1), -0.3f, Rgb(0x8FC6E0), -1.3f);
    const Vec3 mast(x + 1.4f, top, 0.8f);
    house.Props += Wire(mast, mast + kUp * 2.6f, 0.04f, kIron);
    house.Props += Wire({0, 0, -0.5f}, {0, 0, 0.5f}, 0.03f, kIron).Repeated(2, kUp * 0.4f).At(mast + kUp * 2.f);
}

}  // namespace

Scenery Building(const House& house, float towardsRider, int seed) {
    const float width = house.Width, edge = width / 2, height = HeightOf(house);
    // Must be the same choice as in Front, whose trim is shaded from this colour.
    const Color color = kWalls[ToInt(house.Look)][seed % 5];

    Scenery building = Front(house, width, seed).Dress(house.Shops, towardsRider);
    building += Wall(width, height, color);

    // A party wall brings its own Wall, while a second Front needs one added below. Once the side
    // is turned into place, the street lies at its local -towardsRider end, hence the changed
    // sign.
    Scenery seen = house.AroundCorner.empty() ? PartyWall(house, engine::Lerp(color, kConcrete, 0.25f), -towardsRider)
                                              : Front(house, kHouseDepth, seed).Dress(house.AroundCorner, towardsRider);
    if (!house.AroundCorner.empty()) seen += Wall(kHouseDepth, height, color);
    building += seen.Placed({towardsRider * edge, 0, kHouseDepth / 2}, towardsRider * -90);
    // The side away from the rider is left plain. No wall closes the back at kHouseDepth, so a
    // house must not be shown from behind.
    building += Wall(kHouseDepth, height, color).Placed({-towardsRider * edge, 0, kHouseDepth / 2}, towardsRider * 90);
    // The corners run counter-clockwise as seen from above, which turns the face upwards; keep
    // that order.
    building.Bulk.Face(
        {{-edge, height, 0}, {-edge, height, kHouseDepth}, {edge, height, kHouseDepth}, {edge, height, 0}}, kConcrete);

    // A source of its own keeps the roof the same however many draws the fronts have made.
    engine::RandomSource random(seed);
    AddRoofClutter(building, width, height, random);
    // The box covers the walls alone; balconies, cornices and roof clutter reach outside it.
    building.CastBox({-edge, 0, 0}, {edge, height, kHouseDepth});
    return building;
}

}  // namespace game::art
