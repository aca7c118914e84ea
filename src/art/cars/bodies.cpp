/*
 * Builds the traffic, police and ambulance cars from tables of measurements. A `Design` gives a
 * car's side profile, cabin and lamps; `LowerBody` and `Glasshouse` turn it into a body, and each
 * kind of car adds its own marks or load. The public functions return a `CarBody` with the main
 * sizes and a function that builds the shape later, in a fine or a coarse version. Parts that are
 * controlled apart from the car, such as blinkers, beacons, taxi marks and the pickup's load, are
 * put on bones of their own.
 */
#include "art/cars/bodies.h"

#include <array>

namespace game::art {

namespace {

constexpr float kSill = 0.24f;
constexpr Color kBumper = Rgb(0x44474F);
constexpr Color kPaneLow = Rgb(0x223449), kPaneHigh = Rgb(0x5685AB);

/// The glasshouse, by the z of its corners as seen from the side.
struct Cabin {
    // Foot and top are z values, listed from the rear over the roof to the front. `Belt` and
    // `Roof` are heights.
    float RearFoot, RearTop, FrontTop, FrontFoot;
    float Belt, Roof;
};

/// A lamp of the right side: its middle and size, as seen from behind or ahead.
struct Lamp {
    Vec2 Centre;
    Vec2 Size;
};

struct Design {
    float Width;
    float WheelRadius, RearAxle, FrontAxle;
    Outline Profile;  ///< (z, y), from the foot of the tail over the boot and bonnet to the foot of the nose.
    Cabin Top;
    Lamp Tail, Head;
    bool PaintedBumpers = false;

    // Both ends are read from the profile's first and last points, so a profile has to start at
    // the foot of the tail and end at the foot of the nose. The hatchback runs from -1.8 to 1.85
    // and is 3.65 long.
    float Rear() const { return Profile.front().x; }
    float Front() const { return Profile.back().x; }
};

// clang-format off
const Design kHatchback{1.72f, 0.33f, -1.15f, 1.12f,
    {{-1.8f, kSill}, {-1.8f, 0.86f}, {-1.7f, 1.0f}, {0.95f, 0.96f}, {1.55f, 0.82f}, {1.85f, 0.66f}, {1.85f, kSill}},
    {-1.7f, -1.2f, 0.15f, 1.0f, 0.95f, 1.52f}, {{0.62f, 0.79f}, {0.36f, 0.22f}}, {{0.56f, 0.64f}, {0.44f, 0.14f}}, true};
// The fields are filled by position: width, wheel radius, rear and front axle, then profile,
// cabin, tail lamp, head lamp and bumpers. `Police` lays panels at fixed heights over this boot
// and bonnet, so they have to follow any change to the profile.
const Design kLargeSaloon{1.8f, 0.34f, -1.25f, 1.33f,
    {{-2.15f, kSill}, {-2.15f, 0.95f}, {-2.05f, 1.05f}, {-1.4f, 1.04f}, {1.0f, 0.98f}, {1.95f, 0.86f}, {2.15f, 0.74f}, {2.15f, kSill}},
    {-1.5f, -0.9f, 0.35f, 1.05f, 0.97f, 1.55f}, {{0.63f, 0.81f}, {0.4f, 0.26f}}, {{0.6f, 0.68f}, {0.42f, 0.16f}}, true};
const Design kSmallSaloon{1.66f, 0.31f, -1.12f, 1.2f,
    {{-1.92f, kSill}, {-1.92f, 0.9f}, {-1.86f, 0.98f}, {0.9f, 0.94f}, {1.8f, 0.82f}, {1.92f, 0.74f}, {1.92f, kSill}},
    {-1.38f, -0.95f, 0.35f, 0.92f, 0.93f, 1.52f}, {{0.53f, 0.77f}, {0.48f, 0.19f}}, {{0.54f, 0.67f}, {0.4f, 0.15f}}};
const Design kTallSaloon{1.78f, 0.34f, -1.25f, 1.3f,
    {{-2.08f, kSill}, {-2.08f, 1.0f}, {-2.0f, 1.1f}, {-1.45f, 1.1f}, {1.05f, 1.02f}, {1.9f, 0.9f}, {2.08f, 0.78f}, {2.08f, kSill}},
    {-1.52f, -0.98f, 0.4f, 1.1f, 1.01f, 1.64f}, {{0.7f, 0.82f}, {0.24f, 0.36f}}, {{0.62f, 0.72f}, {0.36f, 0.18f}}};
// The profile steps up from 0.92 to 1.16 at z -0.12, where the open bed ends and the cabin begins.
// `Pickup` repeats the bed's height, the tail and the half-width as constants, so keep them in
// step.
const Design kPickup{1.8f, 0.38f, -1.2f, 1.4f,
    {{-2.15f, kSill}, {-2.15f, 0.92f}, {-0.12f, 0.92f}, {-0.12f, 1.16f}, {1.2f, 1.16f}, {2.05f, 1.08f}, {2.15f, 0.98f}, {2.15f, kSill}},
    {-0.1f, -0.02f, 0.85f, 1.25f, 1.14f, 1.82f}, {{0.66f, 0.7f}, {0.3f, 0.16f}}, {{0.64f, 0.82f}, {0.26f, 0.24f}}};
const Design kVan{1.95f, 0.37f, -1.35f, 1.5f,
    {{-2.3f, kSill}, {-2.3f, 1.3f}, {1.6f, 1.3f}, {2.15f, 1.08f}, {2.3f, 0.9f}, {2.3f, kSill}},
    {-2.28f, -2.24f, 0.95f, 1.65f, 1.26f, 2.25f}, {{0.8f, 0.85f}, {0.18f, 0.44f}}, {{0.68f, 0.8f}, {0.36f, 0.2f}}};
// clang-format on

Shape Painted(Shape shape) { return std::move(shape.Painted().Glossy(0.22f)); }

/// A rectangle on the tail, seen from behind.
Shape OnTail(const Design& design, Vec2 centre, Vec2 size, Color color, float out = 0.012f) {
    // `out` lifts a plate off the tail. Plates that overlap need different values, the larger one
    // lying on top.
    return std::move(Plate(Rectangle(size), color).At({centre, design.Rear() - out}));
}

Shape OnNose(const Design& design, Vec2 centre, Vec2 size, Color color, float out = 0.012f) {
    // A plate faces backwards, so its z is flipped to make it face ahead. Its x stays as it is.
    return std::move(Plate(Rectangle(size), color).Scaled({1, 1, -1}).At({centre, design.Front() + out}));
}

/// A (z, y) outline on both flanks.
Shape OnFlanks(const Design& design, const Outline& outline, Color color, float out = 0.008f) {
    // The turn brings the outline's x onto the car's z and makes the plate face right; the mirror
    // image serves the left flank.
    return std::move(Plate(outline, color).Turned({0, -90, 0}).At({design.Width / 2 + out, 0, 0}).Mirrored());
}

Outline Band(float from, float to, float low, float high) { return {{from, low}, {from, high}, {to, high}, {to, low}}; }

Shape Hull(const Design& design, bool fine) {
    Outline outline = design.Profile;
    // The profile ends at the nose, so the underside is followed from front to rear and the front
    // axle has to come first. On the hatchback the front arch leaves the sill at z 1.53 and
    // returns to it at 0.71. The coarse hull skips the arches and keeps a straight sill.
    for (const float axle : {design.FrontAxle, design.RearAxle}) {
        if (!fine) break;
        const float radius = design.WheelRadius + 0.08f;
        const Outline arch = Arc({axle, design.WheelRadius}, radius, 10, 170, 4);
        outline.push_back({axle + radius, kSill});
        outline.insert(outline.end(), arch.begin(), arch.end());
        outline.push_back({axle - radius, kSill});
    }
    Shape hull =
        Painted(ExtrudeSide(outline, design.Width, fine ? 0.07f : 0).Without(-kUp)).ShadedNearGround(0.9f, 0.3f);
    // A dark core, 0.2 in from each flank, that blocks the view through the wheel arches.
    hull += BoxBetween({0.2f - design.Width / 2, 0.14f, design.Rear() + 0.15f},
                       {design.Width / 2 - 0.2f, 0.8f, design.Front() - 0.4f})
                .Without(kUp)
                .Without(-kUp)
                .Colored(kRubber.Shaded(0.7f));
    return hull;
}

/// Lays a pane on a face whose corners run from the bottom left, clockwise. `from` and `to` are shares of the face.
void AddPane(Shape& shape, const std::array<Vec3, 4>& face, Vec2 from, Vec2 to) {
    // With the corners clockwise as seen from outside, this product points outwards and lifts the
    // pane 0.012 off the face. In the other order the pane would sink into the body.
    const Vec3 out = glm::normalize(glm::cross(face[1] - face[0], face[3] - face[0])) * 0.012f;
    const auto at = [&](float u, float v) {
        return glm::mix(glm::mix(face[0], face[3], u), glm::mix(face[1], face[2], u), v) + out;
    };
    Shape pane;
    // Built as a shape of its own, so that the shading from low to high covers the pane and not
    // the house it is added to.
    pane.Face({at(from.x, from.y), at(from.x, to.y), at(to.x, to.y), at(to.x, from.y)});
    shape += pane.Graded(kPaneLow, kPaneHigh).Glossy(0.3f);
}

/// `sidePanes` are the shares of a flank, from the rear, at which windows begin and end.
Shape Glasshouse(const Design& design, const std::vector<Vec2>& sidePanes, Vec2 paneHeights = {0.17f, 0.94f}) {
    const Cabin& cabin = design.Top;
    // The cabin leans in: a hatchback 1.72 wide has a half-width of 0.79 at the foot, 0.64 at the
    // eaves and 0.54 on the roof.
    const float foot = design.Width / 2 - 0.07f, top = foot - 0.15f, eave = cabin.Roof - 0.06f;
    const auto ring = [](float half, float y, float rear, float front) {
        return std::vector<Vec3>{{-half, y, rear}, {half, y, rear}, {half, y, front}, {-half, y, front}};
    };
    // Corners run rear left, rear right, front right, front left, and the panes below pick theirs
    // by these indexes. The ring starts 0.04 under the belt, so no gap shows between cabin and
    // body.
    const auto low = ring(foot, cabin.Belt - 0.04f, cabin.RearFoot, cabin.FrontFoot);
    const auto high = ring(top, eave, cabin.RearTop, cabin.FrontTop);
    Shape house = Painted(
        Loft({low, high, ring(top - 0.1f, cabin.Roof, cabin.RearTop + 0.16f, cabin.FrontTop - 0.16f)}).Without(-kUp));

    AddPane(house, {low[0], high[0], high[1], low[1]}, {0.08f, paneHeights.x + 0.08f}, {0.92f, paneHeights.y});
    // Seen from ahead, the car's right side is on the left, so the windscreen starts from corner
    // 2.
    AddPane(house, {low[2], high[2], high[3], low[3]}, {0.05f, 0.15f}, {0.95f, paneHeights.y});
    Shape side;
    for (const Vec2& pane : sidePanes) {
        AddPane(side, {low[1], high[1], high[2], low[2]}, {pane.x, paneHeights.x}, {pane.y, paneHeights.y});
    }
    // The side windows are gathered separately, because the house already has both flanks and must
    // not be mirrored with them.
    return house + side.Mirrored();
}

Shape Lamps(const Design& design, bool fine) {
    const auto& [tail, tailSize] = design.Tail;
    const auto& [head, headSize] = design.Head;
    Shape lamps = fine ? Box({tailSize, 0.14f}).Colored(kTailLamp).At({tail, design.Rear() + 0.04f})
                       : OnTail(design, tail, tailSize, kTailLamp);
    lamps += Box({headSize, 0.16f}).Colored(kHeadLamp).At({head, design.Front() - 0.06f});
    if (fine)
        lamps += OnTail(design, tail - Vec2(0, tailSize.y * 0.33f), tailSize * Vec2(1, 0.33f), Rgb(0xF5B070), 0.04f);
    // Mirrors what has been added so far. The blinkers follow afterwards, since each side needs
    // its own bone.
    lamps.Mirrored().Glowing(0.65f);

    const Shape blinker =
        Box({0.26f, 0.22f, 0.16f}).Colored(kAmberLamp).Glowing().At({design.Width / 2 - 0.12f, tail.y, design.Rear()});
    // The calls change the shape they are made on, so each side works on a copy of `blinker`.
    lamps += Shape(blinker).OnBone(kRightBlinker) + Shape(blinker).Scaled({-1, 1, 1}).OnBone(kLeftBlinker);
    return lamps;
}

/// Plates, grille, mirrors, doors and the tailpipe.
Shape Details(const Design& design) {
    const float plateY = design.Tail.Centre.y - 0.04f, edge = design.Width / 2;
    Shape details = OnTail(design, {0, plateY}, {0.56f, 0.19f}, kCharcoal);
    // The layers of the number plate stand 0.012, 0.02, 0.022 and 0.028 off the tail. The blue
    // field overlaps the chalk by 0.01 in x and shows because it lies 0.002 further out.
    details += OnTail(design, {0.03f, plateY}, {0.45f, 0.14f}, kChalk, 0.02f).Glowing(0.4f);
    details += OnTail(design, {-0.22f, plateY}, {0.07f, 0.14f}, kBlue, 0.022f);
    details += OnTail(design, {-0.12f, plateY}, {0.06f, 0.08f}, kCharcoal, 0.028f).Repeated(4, {0.1f, 0, 0});
    details += OnNose(design, {0, design.Head.Centre.y - 0.02f}, {0.62f, 0.13f}, kRubber);
    details += OnNose(design, {0, 0.42f}, {0.45f, 0.12f}, kChalk, 0.1f);
    details += Rod({-0.5f, 0.22f, design.Rear() + 0.2f}, {-0.5f, 0.22f, design.Rear() - 0.1f}, 0.05f, 5).Colored(kIron);

    const Cabin& cabin = design.Top;
    details += Box({0.2f, 0.13f, 0.09f})
                   .Colored(kCharcoal)
                   .At({edge + 0.05f, cabin.Belt + 0.1f, cabin.FrontFoot - 0.25f})
                   .Mirrored();
    // The arches in `Hull` reach 0.08 past the wheel, so 0.14 keeps the rubbing strip clear of
    // them. On the hatchback it runs from -0.68 to 0.65, with the gap between the doors around
    // -0.35.
    const float reach = design.WheelRadius + 0.14f, post = (cabin.RearFoot + cabin.FrontFoot) / 2;
    details += OnFlanks(design, Band(design.RearAxle + reach, design.FrontAxle - reach, 0.48f, 0.55f), kBumper);
    details += OnFlanks(design, Band(post - 0.01f, post + 0.01f, 0.34f, cabin.Belt - 0.08f), kIron);
    for (const float z : {post + 0.12f, post - 0.75f}) {
        details += OnFlanks(design, Band(z, z + 0.18f, cabin.Belt - 0.17f, cabin.Belt - 0.13f), kCharcoal, 0.016f);
    }
    return details;
}

/// All of a car below its windows.
Shape LowerBody(const Design& design, bool fine) {
    Shape body = Hull(design, fine) + Lamps(design, fine);
    for (const float z : {design.Rear() + 0.13f, design.Front() - 0.13f}) {
        // Being 0.42 deep and set in by 0.13, a bumper sticks out by 0.08. The strip on painted
        // bumpers at 0.09 and the front number plate at 0.1 are placed to clear it.
        Shape bumper = Box({design.Width + 0.05f, 0.25f, 0.42f}, fine ? 0.06f : 0).Without(-kUp).At({0, 0.42f, z});
        body += design.PaintedBumpers ? Painted(bumper.Colored(Rgb(0xDADADA))) : bumper.Colored(kBumper);
    }
    if (design.PaintedBumpers) body += OnTail(design, {0, 0.43f}, {design.Width - 0.2f, 0.07f}, kBumper, 0.09f);
    if (fine) body += Details(design);
    return body;
}

Shape Saloon(const Design& design, bool fine) {
    return LowerBody(design, fine) + Glasshouse(design, {{0.1f, 0.47f}, {0.52f, 0.94f}});
}

Shape TaxiMarks(const Design& design, bool fine) {
    const Cabin& cabin = design.Top;
    const float z = (cabin.RearTop + cabin.FrontTop) / 2;
    Shape marks =
        Block({0.7f, 0.22f, 0.28f}).Tapered({0.8f, 0.5f}).Colored(kCream).Glowing(0.6f).At({0, cabin.Roof, z});
    marks += Block({0.74f, 0.06f, 0.32f}).Colored(kCharcoal).At({0, cabin.Roof, z});
    // Fourteen squares of 0.11 from z -0.77 to 0.77, alternately at 0.6 and 0.68, make the two
    // rows of a checked band. The coarse car gets none, as the condition includes `fine`.
    for (int i = 0; i < 14 && fine; ++i) {
        const float from = (i - 7) * 0.11f, low = 0.6f + i % 2 * 0.08f;
        marks += OnFlanks(design, Band(from, from + 0.11f, low, low + 0.08f), kRubber);
    }
    return std::move(marks.OnBone(kExtraBone));
}

Shape Pickup(bool fine) {
    constexpr float kFloor = 0.92f, kRim = 1.3f, kRail = 1.85f, kEdge = 0.9f, kTail = -2.15f, kHead = -0.18f;
    Shape truck = LowerBody(kPickup, fine) + Glasshouse(kPickup, {{0.14f, 0.92f}});
    truck += Painted(BoxBetween({kEdge - 0.08f, kFloor - 0.08f, kTail}, {kEdge, kRim, kHead}).Mirrored());
    // Reaches 0.01 behind the side walls, so that its back face does not coincide with their ends.
    truck += Painted(BoxBetween({-kEdge, kFloor - 0.08f, kTail - 0.01f}, {kEdge, kRim, kTail + 0.07f}));
    truck += OnTail(kPickup, {0, 1.08f}, {1.2f, 0.13f}, kChalk, 0.025f);
    if (fine) {
        const float x = kEdge - 0.04f;
        // Three posts 0.94 apart stand at z -2.1, -1.16 and -0.22, the last just short of the
        // cabin end of the bed.
        Shape rails = Beam({x, kRim, kTail + 0.05f}, {x, kRail, kTail + 0.05f}, Vec2(0.05f)).Repeated(3, {0, 0, 0.94f});
        rails += Beam({x, kRail, kTail}, {x, kRail, kHead}, Vec2(0.05f)).Repeated(2, kUp * -0.27f);
        truck += rails.Mirrored().Colored(kChalk);
    }

    // A load of watermelons.
    Shape melon = Ball({0.28f, 0.37f, 0.28f}, fine ? 8 : 4, fine ? 4 : 2).ColoredBy([face = 0](Vec3, Vec3) mutable {
        return ++face % 2 ? Rgb(0x8FCB55) : Rgb(0x2F8F3E);
    });
    // Faces are dropped before the turn, which takes up to ahead and ahead to down. What goes
    // missing is therefore the front and the underside of each melon, which are not seen from
    // behind.
    melon.Smooth().WithoutWhere([](Vec3, Vec3 normal) { return normal.y > 0.7f || normal.z > 0.6f; });
    melon.Turned({90, 0, 0});
    Shape load = Shape(melon).At({-0.53f, 1.32f, -1.68f}).Repeated(3, {0.53f, 0, 0});
    load += Shape(melon).At({-0.27f, 1.6f, -1.25f}).Repeated(2, {0.54f, 0, 0});
    // Fills the bed behind the melons, so that five of them pass for a full load.
    load += BoxBetween({-0.8f, kFloor, -1.4f}, {0.8f, 1.45f, kHead}).Without(-kUp).Colored(Rgb(0x2F8F3E));
    return truck + load.OnBone(kExtraBone);
}

/// A bar of two lamps, each with a larger flash around it.
Shape Beacons(Vec3 place, Color left, Color right) {
    Shape bar = Block({1.15f, 0.06f, 0.3f}).Colored(kCharcoal);
    for (const auto& [x, color, bone] : {std::tuple{-0.3f, left, kLeftBeacon}, {0.3f, right, kRightBeacon}}) {
        bar += Block({0.5f, 0.18f, 0.24f}).Colored(color.Shaded(0.6f)).At({x, 0, 0});
        // Larger than the dim lamp by 0.05 on each side and on its own bone, so it covers the lamp
        // while it is shown and can be worked apart from it.
        bar += Block({0.6f, 0.28f, 0.34f}, 0.05f).Colored(color).Glowing().OnBone(bone).At({x, 0, 0});
    }
    return std::move(bar.At(place));
}

Shape Police(bool fine) {
    constexpr Color kPoliceGreen = Rgb(0x0F8A4B);
    const Design& design = kLargeSaloon;
    Shape car = Saloon(design, fine) + Beacons({0, design.Top.Roof, -0.25f}, Rgb(0x2E7BFF), Rgb(0xFF2A2A));
    // The flank marks are layered by distance: the bands at 0.012 cover the trim from `Details` at
    // 0.008, and the gold badge at 0.02 lies over the bands.
    car += OnFlanks(design, Band(-0.8f, 0.88f, 0.34f, 0.92f), kPoliceGreen, 0.012f);
    car += OnFlanks(design, Band(design.Rear() + 0.1f, 1.8f, 0.76f, 0.84f), kPoliceGreen, 0.012f);
    // Five steps of 60 degrees give six points; the outline closes from 300 back to 0 and makes a
    // hexagon.
    car += OnFlanks(design, Arc({0.3f, 0.64f}, 0.15f, 0, 300, 5), kGold, 0.02f);
    // Lies at 0.006, under the number plate from `Details`, which starts at 0.012.
    car += OnTail(design, {0, 0.8f}, {0.86f, 0.3f}, kPoliceGreen, 0.006f);
    // This panel and the next follow the slopes of boot and bonnet about 0.015 above them: at z
    // 1.95 the profile is at 0.86 and the panel at 0.875.
    car.Face({{-0.6f, 1.06f, -2.05f}, {-0.6f, 1.055f, -1.45f}, {0.6f, 1.055f, -1.45f}, {0.6f, 1.06f, -2.05f}},
             kPoliceGreen);
    car.Face({{-0.6f, 0.99f, 1.05f}, {-0.6f, 0.875f, 1.95f}, {0.6f, 0.875f, 1.95f}, {0.6f, 0.99f, 1.05f}},
             kPoliceGreen);
    return car;
}

Outline Crescent(Vec2 centre, float radius) {
    Outline moon = Arc(centre, radius, 50, 310, 8);
    // Runs backwards, from 262 down to 98 degrees, so that it carries on from the end of the outer
    // arc and both form one closed outline. Its centre is shifted half a radius, which opens the
    // moon to that side.
    const Outline hollow = Arc(centre + Vec2(radius * 0.5f, 0), radius * 0.72f, 262, 98, 5);
    moon.insert(moon.end(), hollow.begin(), hollow.end());
    return moon;
}

Shape Ambulance(bool fine) {
    Shape van = LowerBody(kVan, fine) + Glasshouse(kVan, {{0.72f, 0.96f}}, {0.16f, 0.8f});
    // Two bars, at z -1.85 and 0.6, whose lamps use the same two bones, so front and rear flash
    // together.
    van += Beacons({0, kVan.Top.Roof, -1.85f}, Rgb(0xFF2A2A), Rgb(0xFF2A2A)).Repeated(2, {0, 0, 2.45f});
    van += OnFlanks(kVan, Band(kVan.Rear() + 0.08f, 1.75f, 0.92f, 1.18f), kRed, 0.012f);
    van += OnTail(kVan, {0, 1.14f}, {1.8f, 0.22f}, kRed);
    van += Box({0.1f, 0.85f, 0.08f}).Colored(kChalk).Turned({2, 0, 0}).At({0, 1.72f, kVan.Rear() + 0.04f});
    // The upper walls lean in by 0.15 over a height of 0.97, which is 8.8 degrees, and the
    // crescent is tilted to match. A change to the van's belt or roof changes that angle.
    van += Plate(Crescent({0, 0}, 0.36f), kRed).Turned({8.8f, -90, 0}).At({0.86f, 1.72f, -0.7f}).Mirrored();
    van.Face({{-0.7f, 1.315f, 1.6f}, {-0.7f, 1.095f, 2.15f}, {0.7f, 1.095f, 2.15f}, {0.7f, 1.315f, 1.6f}}, kRed);
    return van;
}

CarBody BodyOf(const Design& design, std::function<Shape(bool)> build) {
    // Width, roof height and length. The bumpers stick out a little past this length, and signs or
    // beacons on the roof are not counted.
    return {{design.Width, design.Top.Roof, design.Front() - design.Rear()},
            design.WheelRadius,
            design.RearAxle,
            design.FrontAxle,
            std::move(build)};
}

}  // namespace

CarBody TrafficBody(ObstacleCarType type) {
    // The pickup has a builder of its own and goes without taxi marks. Types not named below get
    // the tall saloon.
    if (type == ObstacleCarType::Nissan) return BodyOf(kPickup, Pickup);
    const Design& design = type == ObstacleCarType::Pegout206 ? kHatchback
                           : type == ObstacleCarType::Samand  ? kLargeSaloon
                           : type == ObstacleCarType::Pride   ? kSmallSaloon
                                                              : kTallSaloon;
    // The builder may run long after this call. `design` refers to a constant of this file, not to
    // a local copy, so the captured reference stays valid.
    return BodyOf(design, [&design](bool fine) { return Saloon(design, fine) + TaxiMarks(design, fine); });
}

CarBody PoliceBody() { return BodyOf(kLargeSaloon, Police); }
CarBody AmbulanceBody() { return BodyOf(kVan, Ambulance); }

Shape CarWheel(float radius, bool fine) {
    constexpr int kSides = 10;
    const float rim = radius * 0.64f;
    if (!fine)
        return std::move(
            Lathe({{radius, -0.12f}, {radius, 0.12f}, {0, 0.12f}}, 6).Colored(kRubber).Turned({0, 0, -90}));
    Shape wheel = Lathe({{radius, -0.12f}, {radius, 0.09f}, {rim, 0.125f}}, kSides).Colored(kRubber);
    // The cap starts at the tyre's last point, so the two join. Colours alternate from face to
    // face, and as the number of sides is even, no two neighbours match where the circle closes.
    wheel += Lathe({{rim, 0.125f}, {0, 0.15f}}, kSides).ColoredBy([spoke = 0](Vec3, Vec3) mutable {
        return ++spoke % 2 ? kChrome : kSteel.Shaded(0.8f);
    });
    // The lathe works about y; this turn lays the axle along x with the cap facing right, so a
    // left wheel has to be turned round by whoever places it.
    return std::move(wheel.Turned({0, 0, -90}));
}

}  // namespace game::art
