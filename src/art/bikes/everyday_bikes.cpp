// The light bikes that do the work of the city.
#include "art/bikes/designs.h"
#include "art/bikes/parts.h"

namespace game::art::designs {
namespace {

using namespace parts;
using Style = WheelPlan::Style;

/// The woven saddlebags of a working bike.
Shape WovenBags() {
    const Color madder = Rgb(0xB3262E);
    // The bag is modelled around its own centre, so its faces lie at x 0.065, y 0.14 and z 0.16 on
    // either side. The trim below is placed against those numbers and has to change with this
    // size.
    Shape bag = Box({0.13f, 0.28f, 0.32f}, 0.035f).Colored(madder);
    // Each band is 0.006 larger than the bag in width and depth, so it stands 0.003 proud of each
    // face instead of sharing a surface with it.
    for (const float y : {-0.085f, 0.085f}) bag += Box({0.136f, 0.03f, 0.326f}).Colored(kNavy).At({0, y, 0});
    // The lift goes towards -Z, out of the rear face. Two lozenges stacked at 0.003 and 0.006
    // therefore stay apart, with the smaller turquoise one outside the cream one.
    const auto lozenge = [](float size, Color color, float lift) {
        return Plate({{-size * 0.8f, 0}, {0, size}, {size * 0.8f, 0}, {0, -size}}, color).At({0, 0, -lift});
    };
    const Shape motif = lozenge(0.052f, kCream, 0.003f) + lozenge(0.026f, kTurquoise, 0.006f);
    // Turned, At and the other modifiers change the shape they are called on, so each use works on
    // a copy of the motif. The turn swings it from facing -Z to facing +X, and three copies land
    // at z -0.085, 0 and 0.085 on the outer face.
    bag += Shape(motif).Turned({0, -90, 0}).At({0.065f, 0, -0.085f}).Repeated(3, {0, 0, 0.085f});
    // This copy needs no turn, because the motif already faces the rear, where the bag ends at z
    // -0.16.
    bag += Shape(motif).At({0, 0, -0.16f});
    bag += Cone(0.02f, 0.005f, 0.06f, 4).Colored(kGold).At({0.03f, -0.195f, -0.12f}).Repeated(3, {0, 0, 0.12f});
    // The tilt comes first, while the bag still sits on the origin, so it leans about its own
    // centre. Mirroring comes last, so that the bag on the other side leans the opposite way.
    bag.Turned({0, 0, 6}).At({0.225f, 0.585f, -0.7f}).Mirrored();
    // The strap spans the centreline, so it is added after the mirroring and exists once. It runs
    // from y 0.68 to 0.775, across the height of the bag tops at about 0.585 + 0.14 = 0.725.
    return bag + Hull({{-0.82f, 0.68f, 0.775f, 0.2f}, {-0.58f, 0.68f, 0.775f, 0.2f}}).Colored(madder);
}

}  // namespace

// Sets the layout first, then hangs the shapes on it: bodywork and engine on b.Frame, then
// steering parts on b.Fork. X is sideways, Y is up and +Z points to the front wheel, so the axles
// here are 0.68 + 0.64 = 1.32 apart.
Blueprint Commuter() {
    // Designated initialisers must follow the order in which Blueprint declares its fields. A
    // field left out, such as RiderLean here, keeps its default.
    Blueprint b{.Paint = Rgb(0xDC2B28),
                .Front = {0.68f},
                .Rear = {.Z = -0.64f, .Width = 0.15f},
                .Head = {0, 0.92f, 0.42f},
                .Grip = {0.31f, 1.03f, 0.3f},
                .Seat = {0, 0.75f, -0.17f},
                .Pillion = {0, 0.76f, -0.55f},
                .Peg = {0.23f, 0.27f, 0.04f},
                .Rack = {0, 0.8f, -0.9f}};
    // The sections are kept in a variable because the hull and its flash are both made from them;
    // a change here moves both together. They run from back to front, each giving a z, a lower y,
    // an upper y and a width.
    const std::vector<Section> tank = {{-0.06f, 0.66f, 0.77f, 0.09f},
                                       {0.03f, 0.64f, 0.85f, 0.14f},
                                       {0.28f, 0.64f, 0.89f, 0.165f},
                                       {0.39f, 0.68f, 0.86f, 0.11f}};
    b.Frame += Bodywork(Hull(tank)) + Flash(tank, kGold);
    // The tank top is at about 0.884 at this z, between 0.85 and 0.89, so a cap centred at 0.875
    // is sunk into it and shows just its upper edge.
    b.Frame += Chromed(Cylinder(0.04f, 0.03f)).At({0, 0.875f, 0.24f});
    // One saddle carries both riders: the Seat at z -0.17 and the Pillion at z -0.55 fall within
    // its length. Its nose at -0.02 runs 0.04 past the back of the tank, which closes the gap.
    b.Frame += Saddle({{-0.8f, 0.66f, 0.74f, 0.12f},
                       {-0.74f, 0.64f, 0.765f, 0.15f},
                       {-0.2f, 0.63f, 0.755f, 0.15f},
                       {-0.02f, 0.65f, 0.77f, 0.1f}});
    b.Frame += Bodywork(ExtrudeSide({{-0.4f, 0.64f}, {-0.08f, 0.64f}, {-0.12f, 0.47f}, {-0.3f, 0.47f}}, 0.27f, 0.025f));
    // The tube starts near the steering head and ends beneath the engine, whose underside is at
    // 0.34 - 0.11 = 0.23.
    b.Frame += Pipe({{0, 0.84f, 0.44f}, {0, 0.5f, 0.31f}, {0, 0.26f, 0.24f}, {0, 0.22f, 0}}, 0.026f).Colored(kRubber);
    AddCrankcase(b, {0, 0.34f, 0.02f}, {0.26f, 0.22f, 0.42f}, kSteel);
    b.Frame += Barrel(0.2f, 14).At({0, 0.42f, 0.11f});
    // The pipe ends at z -0.25 while the silencer starts at -0.22 with the same x and y. That
    // overlap of 0.03 hides the joint, so move both ends together.
    b.Frame += Chromed(
        Pipe({{0.04f, 0.54f, 0.2f}, {0.1f, 0.44f, 0.31f}, {0.14f, 0.22f, 0.22f}, {0.17f, 0.22f, -0.25f}}, 0.024f));
    AddSilencer(b, {0.17f, 0.22f, -0.22f}, {0.2f, 0.3f, -0.98f}, 0.05f, kChrome);
    // The mudguard is built from b.Rear and follows the wheel plan. The bags, shocks, lamps and
    // plate use fixed coordinates, and have to be moved by hand if the rear wheel moves.
    b.Frame += Chromed(Mudguard(b.Rear, 50, 172)) + WovenBags();
    AddSwingarm(b, kRubber);
    AddShocks(b, {0.13f, 0.66f, -0.48f}, kChrome);
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.68f, -1.0f}, {0.16f, 0.085f});
    AddNumberPlate(b, {0, 0.52f, -1.04f});
    AddPegs(b);

    AddFork(b, 0.03f, kSteel);
    AddBars(b, kChrome, Mirrors::Round);
    AddDials(b);
    AddRoundHeadlamp(b, {0, 0.85f, 0.58f}, 0.105f);
    b.Fork += Chromed(Mudguard(b.Front, 40, 175));
    // The top edge is 0.4 higher and 0.1 further back than the bottom one, a rake of about 14
    // degrees.
    b.Fork += Windscreen({0, 0.96f, 0.57f}, {0, 1.36f, 0.47f}, 0.23f, kClearPane);
    return b;
}

// Keeps the space between seat and steering head low, and fills it with a thin spine and a pair of
// leg shields in place of a tank. The short wheel lists give Z, Radius, Width and Sidewall by
// position.
Blueprint StepThrough() {
    Blueprint b{.Paint = Rgb(0x2578D8),
                .Front = {0.64f, 0.3f, 0.11f, 0.075f},
                .Rear = {-0.6f, 0.3f, 0.13f, 0.075f},
                .Head = {0, 0.97f, 0.4f},
                .Grip = {0.29f, 1.02f, 0.3f},
                .Seat = {0, 0.75f, -0.2f},
                .Pillion = {0, 0.76f, -0.56f},
                .Peg = {0.21f, 0.26f, 0.02f},
                .Rack = {0, 0.78f, -0.86f},
                .RiderLean = 6};
    const std::vector<Section> body = {{-0.93f, 0.6f, 0.67f, 0.08f},
                                       {-0.72f, 0.52f, 0.69f, 0.15f},
                                       {-0.25f, 0.38f, 0.67f, 0.16f},
                                       {-0.06f, 0.34f, 0.65f, 0.1f}};
    b.Frame += Bodywork(Hull(body)) + Flash(body, kCream);
    b.Frame += Saddle({{-0.74f, 0.67f, 0.74f, 0.11f},
                       {-0.66f, 0.65f, 0.77f, 0.15f},
                       {-0.2f, 0.64f, 0.755f, 0.155f},
                       {-0.03f, 0.65f, 0.73f, 0.08f}},
                      kTan);
    // The spine starts at z -0.1, inside the body that ends at -0.06. Its top stays near 0.53 as
    // far as z 0.12, well below the seat at 0.75, and then climbs to 0.92 at the head.
    b.Frame += Enamelled(Hull({{-0.1f, 0.36f, 0.52f, 0.08f},
                               {0.12f, 0.38f, 0.53f, 0.08f},
                               {0.28f, 0.46f, 0.72f, 0.08f},
                               {0.4f, 0.68f, 0.92f, 0.07f}}),
                         kCream);
    // Just one shield is drawn, with its inner edge on x = 0, so the mirrored pair meets on the
    // centreline. The first turn sweeps the outer edge back, and the second leans the top forward
    // by about 0.68 * sin 15 = 0.18, to z 0.43 beside the spine. Swapping the two turns gives a
    // different pose.
    b.Frame += Enamelled(Extrude({{0.03f, 0}, {0.22f, 0.02f}, {0.27f, 0.36f}, {0.2f, 0.6f}, {0, 0.68f}, {0, 0.3f}},
                                 0.035f, 0.012f),
                         kCream)
                   .Turned({0, 18, 0})
                   .Turned({15, 0, 0})
                   .At({0, 0.25f, 0.25f})
                   .Mirrored();
    AddCrankcase(b, {0, 0.29f, -0.02f}, {0.24f, 0.18f, 0.34f}, kSteel);
    AddSilencer(b, {0.15f, 0.22f, -0.05f}, {0.18f, 0.28f, -0.9f}, 0.045f, kChrome);
    b.Frame += Bodywork(Mudguard(b.Rear, 90, 178, 0.07f));
    AddSwingarm(b, b.Paint, 0.09f);
    AddShocks(b, {0.125f, 0.58f, -0.52f}, kChrome);
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.65f, -0.96f}, {0.13f, 0.09f});
    AddNumberPlate(b, {0, 0.48f, -0.99f});
    AddPegs(b);

    AddFork(b, 0.032f, b.Paint);
    AddBars(b, kChrome, Mirrors::Round);
    b.Fork += Bodywork(Hull({{0.32f, 0.98f, 1.05f, 0.2f}, {0.4f, 0.94f, 1.08f, 0.19f}, {0.48f, 0.95f, 1.08f, 0.08f}}));
    AddRoundHeadlamp(b, {0, 1.02f, 0.5f}, 0.08f);
    b.Fork += Bodywork(Mudguard(b.Front, 35, 170, 0.07f));
    // The basket is built at the origin and moved into place at the end. The slats are 0.01 wider
    // and deeper than the block, so they stand out by 0.005, and sit at y 0.01, 0.088 and 0.166.
    Shape basket = Block({0.26f, 0.17f, 0.2f}).Colored(kCardboard);
    basket += Box({0.27f, 0.025f, 0.21f}).Colored(kWood).At({0, 0.01f, 0}).Repeated(3, {0, 0.078f, 0});
    // The taper follows the slats so that they flare with the walls, and precedes the oranges so
    // that those stay round.
    basket.Tapered({1.2f, 1.2f});
    // Three oranges sit at x -0.085, 0 and 0.085. With a radius of 0.055 around y 0.19 they reach
    // down to 0.135, below the rim at 0.17, and look as if they lie in the load.
    basket +=
        Ball(0.055f, 6, 4).Smooth(80).Colored(kOrange).At({-0.085f, 0.19f, 0.02f}).Repeated(3, {0.085f, 0, -0.01f});
    b.Fork += basket.At({0, 0.7f, 0.68f});
    return b;
}

// Hangs everything on one bent tube that dips from the steering head to y 0.35 and rises again to
// the seat, with separate pads for rider and passenger.
Blueprint Moped() {
    Blueprint b{.Paint = Rgb(0x58B032),
                .Front = {.Z = 0.6f, .Radius = 0.29f, .Width = 0.085f, .Sidewall = 0.06f, .Whitewall = true},
                .Rear = {.Z = -0.58f, .Radius = 0.29f, .Width = 0.1f, .Sidewall = 0.06f, .Whitewall = true},
                .Head = {0, 0.84f, 0.39f},
                .Grip = {0.29f, 1.12f, 0.24f},
                .Seat = {0, 0.77f, -0.2f},
                .Pillion = {0, 0.73f, -0.57f},
                .Peg = {0.19f, 0.26f, 0},
                .Rack = {0, 0.7f, -0.85f},
                .RiderLean = 2};
    b.Frame += Bodywork(
        Pipe({{0, 0.78f, 0.41f}, {0, 0.46f, 0.14f}, {0, 0.35f, -0.08f}, {0, 0.5f, -0.2f}, {0, 0.66f, -0.23f}}, 0.04f));
    // Unlike the other tanks, this one is drawn around the origin, because it is tilted before it
    // is placed.
    const std::vector<Section> tank = {{-0.22f, -0.04f, 0.04f, 0.04f},
                                       {-0.14f, -0.07f, 0.09f, 0.09f},
                                       {0.12f, -0.07f, 0.11f, 0.11f},
                                       {0.2f, -0.04f, 0.06f, 0.05f}};
    // Body, flash and cap are joined before the turn so that they tilt as one. The turn of -46
    // raises the front end to lie roughly along the frame tube, which climbs 0.32 over 0.27, or
    // about 50 degrees.
    b.Frame += (Bodywork(Hull(tank)) + Flash(tank, kCream) + Chromed(Cylinder(0.03f, 0.03f)).At({0, 0.1f, 0.08f}))
                   .Turned({-46, 0, 0})
                   .At({0, 0.61f, 0.23f});
    b.Frame += Saddle({{-0.37f, 0.72f, 0.78f, 0.12f},
                       {-0.31f, 0.69f, 0.785f, 0.165f},
                       {-0.17f, 0.69f, 0.77f, 0.13f},
                       {-0.02f, 0.73f, 0.78f, 0.04f}},
                      kLeather);
    b.Frame += Chromed(Cylinder(0.028f, 0.09f, 6)).At({0.08f, 0.62f, -0.31f}).Mirrored();
    // The passenger pad ends at z -0.42 and the rider's starts at -0.37, which leaves a visible
    // gap of 0.05 between them.
    b.Frame += Saddle({{-0.72f, 0.67f, 0.72f, 0.09f},
                       {-0.68f, 0.66f, 0.74f, 0.12f},
                       {-0.46f, 0.66f, 0.74f, 0.12f},
                       {-0.42f, 0.67f, 0.72f, 0.09f}},
                      kLeather);
    // The rails run just under the passenger pad: centre 0.64 plus radius 0.018 gives 0.658,
    // against a pad underside of 0.66.
    b.Frame +=
        Bodywork(Tube({{0.03f, 0.62f, -0.22f}, {0.09f, 0.64f, -0.4f}, {0.1f, 0.64f, -0.68f}}, 0.018f, 4)).Mirrored();
    AddCrankcase(b, {0, 0.28f, 0}, {0.17f, 0.17f, 0.26f}, kSteel);
    // Scaling comes before placing, so the barrel shrinks without its position shrinking too.
    b.Frame += Barrel(0.15f, 65).Scaled(0.8f).At({0, 0.29f, 0.1f});
    // The block is 0.03 thick and is lowered by half of that, so its top lies exactly at the
    // height of b.Peg.
    b.Frame += Box({0.1f, 0.03f, 0.09f}).Colored(kRubber).At(b.Peg - Vec3(0, 0.015f, 0)).Mirrored();
    b.Frame += Chromed(Pipe({{0.03f, 0.3f, 0.2f}, {0.08f, 0.17f, 0.15f}, {0.13f, 0.17f, -0.25f}}, 0.017f));
    AddSilencer(b, {0.13f, 0.17f, -0.22f}, {0.15f, 0.23f, -0.82f}, 0.036f, kChrome);
    b.Frame += Bodywork(Mudguard(b.Rear, 20, 178));
    AddSwingarm(b, b.Paint);
    AddShocks(b, {0.1f, 0.64f, -0.46f}, kChrome);
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.6f, -0.94f}, {0.09f, 0.07f});
    AddNumberPlate(b, {0, 0.45f, -0.96f});
    AddPegs(b);

    AddFork(b, 0.022f, b.Paint);
    AddBars(b, kChrome, Mirrors::Round);
    AddRoundHeadlamp(b, {0, 0.82f, 0.52f}, 0.08f);
    b.Fork += Bodywork(Mudguard(b.Front, 35, 180));
    return b;
}

// Stands tall on knobbly tyres, with a high exhaust and wedges over the wheels instead of
// mudguards made from the wheel plans. Those wedges have fixed coordinates, so check their
// clearance when changing a wheel.
Blueprint Trail() {
    Blueprint b{.Paint = Rgb(0xFF7514),
                .Front = {.Z = 0.74f, .Radius = 0.35f, .Width = 0.12f, .Rim = kCharcoal, .Knobbly = true},
                .Rear = {.Z = -0.66f, .Radius = 0.33f, .Width = 0.17f, .Rim = kCharcoal, .Knobbly = true},
                .Head = {0, 1.02f, 0.42f},
                .Grip = {0.35f, 1.11f, 0.33f},
                .Seat = {0, 0.81f, -0.14f},
                .Pillion = {0, 0.84f, -0.52f},
                .Peg = {0.22f, 0.33f, 0},
                .Rack = {0, 0.89f, -0.84f},
                .RiderLean = 14};
    b.Frame += Bodywork(Wedge({{0, 0.66f, 0.8f, 0.1f}, {0.24f, 0.66f, 0.95f, 0.14f}, {0.38f, 0.76f, 0.95f, 0.08f}}));
    // The chalk inset is 0.01 thicker than the panel and shows by 0.005 on each side. The turn
    // pivots about z = 0, so the rear corner stays at x 0.115 while the front, at z 0.46, splays
    // out to about 0.19.
    b.Frame += (Bodywork(ExtrudeSide({{0, 0.78f}, {0.42f, 0.9f}, {0.46f, 0.8f}, {0.26f, 0.58f}}, 0.03f)) +
                Enamelled(ExtrudeSide({{0.1f, 0.77f}, {0.41f, 0.86f}, {0.38f, 0.79f}}, 0.04f), kChalk))
                   .Turned({0, 9, 0})
                   .At({0.115f, 0, 0})
                   .Mirrored();
    // The seat climbs onto the tank: at z 0.2 its top is 0.94, just above the tank's 0.925 there.
    b.Frame += Saddle({{-0.68f, 0.8f, 0.86f, 0.09f},
                       {-0.2f, 0.72f, 0.815f, 0.125f},
                       {0.02f, 0.74f, 0.84f, 0.1f},
                       {0.2f, 0.86f, 0.94f, 0.06f}},
                      kNavy);
    b.Frame +=
        Bodywork(Wedge({{-1.06f, 0.87f, 0.89f, 0.06f}, {-0.7f, 0.75f, 0.84f, 0.13f}, {-0.4f, 0.7f, 0.78f, 0.13f}}));
    b.Frame += Enamelled(
        ExtrudeSide({{-0.66f, 0.79f}, {-0.06f, 0.73f}, {-0.16f, 0.52f}, {-0.42f, 0.62f}}, 0.27f, 0.025f), kChalk);
    b.Frame +=
        Pipe({{0, 0.92f, 0.44f}, {0, 0.55f, 0.3f}, {0, 0.29f, 0.22f}, {0, 0.27f, -0.1f}}, 0.028f).Colored(kRubber);
    AddCrankcase(b, {0, 0.4f, 0.02f}, {0.24f, 0.22f, 0.38f}, kIron);
    b.Frame += Barrel(0.19f, 8).At({0, 0.48f, 0.1f});
    // The header stays above the engine, whose top is at 0.51, and ends 0.02 inside the silencer.
    b.Frame += Enamelled(
        Pipe({{0.04f, 0.6f, 0.2f}, {0.13f, 0.52f, 0.27f}, {0.16f, 0.53f, 0}, {0.17f, 0.62f, -0.4f}}, 0.024f), kTan);
    AddSilencer(b, {0.17f, 0.62f, -0.38f}, {0.19f, 0.76f, -0.96f}, 0.058f, kSteel);
    AddSwingarm(b, kSteel, 0.075f);
    AddTailLamps(b, {0, 0.82f, -1.0f}, {0.11f, 0.05f});
    AddNumberPlate(b, {0, 0.68f, -1.03f});
    AddPegs(b);

    AddFork(b, 0.032f, kGold);
    AddBars(b, kCharcoal, Mirrors::Angular);
    // A wheel of radius 0.35 standing on y = 0 reaches 0.7. The wedge's underside is near 0.8
    // above the axle, which leaves about 0.1 free.
    b.Fork += Bodywork(Wedge({{0.4f, 0.68f, 0.72f, 0.07f},
                              {0.56f, 0.78f, 0.84f, 0.095f},
                              {0.84f, 0.81f, 0.86f, 0.09f},
                              {1.04f, 0.78f, 0.8f, 0.045f}}));
    // The guards are placed relative to b.Grip, 0.1 ahead of it, so they follow any change to the
    // bars.
    b.Fork += Bodywork(Box({0.15f, 0.07f, 0.025f}, 0.01f)).At(b.Grip + Vec3(0, 0, 0.1f)).Mirrored();
    b.Headlamp = {0, 0.96f, 0.55f};
    // The three layers share a centreline but end at different depths: mask at z 0.035, rubber
    // surround at 0.04, glowing lens at 0.045. Each therefore shows in front of the last. They are
    // turned together, which tips the top back.
    b.Fork += (Enamelled(Extrude({{-0.08f, -0.11f},
                                  {0.08f, -0.11f},
                                  {0.125f, 0.08f},
                                  {0.08f, 0.17f},
                                  {-0.08f, 0.17f},
                                  {-0.125f, 0.08f}},
                                 0.07f, 0.02f),
                         kChalk) +
               Extrude(Rectangle({0.14f, 0.09f}, 0.025f), 0.02f).Colored(kHeadLamp).Glowing().At({0, -0.01f, 0.035f}) +
               Extrude(Rectangle({0.17f, 0.12f}, 0.03f), 0.02f).Colored(kRubber).At({0, -0.01f, 0.03f}))
                  .Turned({-22, 0, 0})
                  .At({0, 0.96f, 0.52f});
    return b;
}

// Encloses the rear in a shell and gives the rider a flat floor, so it adds no separate engine,
// swingarm or pegs. The floor's top is at 0.24, just under the Peg height of 0.25.
Blueprint Scooter() {
    // Both wheels are copies of this plan, which leaves Z unset.
    const WheelPlan wheel{
        .Radius = 0.23f, .Width = 0.14f, .Sidewall = 0.09f, .Kind = Style::Disc, .Rim = kCream, .Whitewall = true};
    Blueprint b{.Paint = Rgb(0x45D0C0),
                .Front = wheel,
                .Rear = wheel,
                .Head = {0, 0.98f, 0.4f},
                .Grip = {0.3f, 1.03f, 0.31f},
                .Seat = {0, 0.74f, -0.2f},
                .Pillion = {0, 0.76f, -0.56f},
                .Peg = {0.14f, 0.25f, 0.16f},
                .Rack = {0, 0.79f, -0.86f},
                .RiderLean = 3};
    // Each copy gets its own Z here, before the fork legs below ask b.Front for its axle.
    b.Front.Z = 0.66f;
    b.Rear.Z = -0.56f;
    b.Frame += Bodywork(Hull({{-0.93f, 0.3f, 0.46f, 0.08f},
                              {-0.8f, 0.28f, 0.62f, 0.14f},
                              {-0.55f, 0.28f, 0.67f, 0.16f},
                              {-0.14f, 0.22f, 0.66f, 0.15f},
                              {-0.06f, 0.22f, 0.58f, 0.1f}}));
    // The ball is longest in Y, and turning it by 94 degrees lays it along the bike with its front
    // end slightly down. At x 0.15 with a radius of 0.15 it reaches x 0.3, where the chrome rail
    // below bows out to meet it.
    b.Frame +=
        Bodywork(Ball({0.15f, 0.36f, 0.17f}, 10, 7).Smooth()).Turned({94, 0, 0}).At({0.15f, 0.42f, -0.55f}).Mirrored();
    b.Frame +=
        Chromed(Pipe({{0.245f, 0.44f, -0.27f}, {0.3f, 0.43f, -0.55f}, {0.245f, 0.42f, -0.83f}}, 0.011f)).Mirrored();
    b.Frame += Saddle({{-0.76f, 0.67f, 0.74f, 0.1f},
                       {-0.68f, 0.64f, 0.77f, 0.155f},
                       {-0.2f, 0.64f, 0.745f, 0.16f},
                       {-0.04f, 0.65f, 0.73f, 0.08f}},
                      kTan);
    b.Frame += Bodywork(Box({0.46f, 0.05f, 0.5f}, 0.02f)).At({0, 0.215f, 0.08f});
    // Five strips run from x -0.17 to 0.17. Their undersides at 0.237 are sunk into the floor, and
    // they rise 0.009 above it.
    b.Frame += Box({0.04f, 0.012f, 0.36f}).Colored(kRubber).At({-0.17f, 0.243f, 0.1f}).Repeated(5, {0.085f, 0, 0});
    std::vector<std::vector<Vec3>> apron;
    std::vector<Vec3> trim;
    // Each entry is the right-hand edge of the apron at one height, from bottom to top. Only the
    // first names Vec3; the element type is deduced from it.
    for (const Vec3& edge : {Vec3(0.23f, 0.21f, 0.27f),
                             {0.26f, 0.33f, 0.36f},
                             {0.27f, 0.6f, 0.38f},
                             {0.23f, 0.83f, 0.35f},
                             {0.1f, 0.92f, 0.35f}}) {
        const float w = edge.x;
        // Every ring has six points in the same order, so the loft can join them one to one. The
        // front bows out by 0.1 and the last point pulls the back in to 0.02, which makes a thin
        // curved shell. At w 0.27 and z 0.38, its middle runs from z 0.4 to 0.48.
        apron.push_back(RingY({{-w, 0}, {-w * 0.55f, 0.075f}, {0, 0.1f}, {w * 0.55f, 0.075f}, {w, 0}, {0, 0.02f}},
                              {0, edge.y, edge.z}));
        trim.push_back(edge);
    }
    // Mirrored binds to the trim alone. The apron already spans both sides, while the trim follows
    // just the right edge.
    b.Frame += Bodywork(Loft(apron).Smooth()) + Chromed(Tube(trim, 0.014f, 4)).Mirrored();
    b.Frame += Enamelled(Rod({0, 0.5f, 0.52f}, {0, 0.93f, 0.42f}, 0.06f, 8, 0.045f).Smooth(), kCream);
    AddSilencer(b, {0.14f, 0.19f, -0.45f}, {0.19f, 0.2f, -0.9f}, 0.042f, kChrome);
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.58f, -0.92f}, {0.12f, 0.1f});
    AddNumberPlate(b, {0, 0.39f, -0.97f});

    // These legs stand in for AddFork. They start 0.09 from the axle's centre, 0.02 outside a tyre
    // whose half width is 0.07, and end inside the front shell.
    b.Fork += Chromed(Rod(b.Front.Axle() + Vec3(0.09f, 0, 0), {0.07f, 0.48f, 0.58f}, 0.025f)).Mirrored();
    b.Fork += Bodywork(Hull({{0.44f, 0.33f, 0.44f, 0.08f},
                             {0.54f, 0.37f, 0.54f, 0.125f},
                             {0.7f, 0.39f, 0.56f, 0.13f},
                             {0.84f, 0.38f, 0.5f, 0.1f},
                             {0.91f, 0.37f, 0.42f, 0.05f}}));
    b.Fork += Bodywork(Hull({{0.32f, 0.99f, 1.06f, 0.22f}, {0.39f, 0.93f, 1.08f, 0.2f}, {0.47f, 0.95f, 1.09f, 0.08f}}));
    AddBars(b, kChrome, Mirrors::Round);
    // The lamp is drawn from the stored point, so the shape and b.Headlamp cannot drift apart.
    b.Headlamp = {0, 1.03f, 0.5f};
    b.Fork += RoundLamp(b.Headlamp, 0.095f);
    return b;
}

}  // namespace game::art::designs
