// The big bikes that a rider saves up for.
#include "art/bikes/designs.h"
#include "art/bikes/parts.h"

namespace game::art::designs {
namespace {

using namespace parts;
using Style = WheelPlan::Style;

/// A pair of slanted lamps on a nose that ends at `tip`.
Shape SlantedLamps(Vec3 tip, float width, Color color = kHeadLamp) {
    // The outline begins 0.015 off the centre line, which leaves a narrow gap once it is mirrored.
    // The lamp is turned while still at the origin, so it pivots on its inner end, and mirrored
    // last. `tip` must lie on x = 0, or the pair would sit apart.
    return Extrude({{0.015f, -0.02f}, {width * 0.7f, -0.01f}, {width, 0.065f}, {0.015f, 0.02f}}, 0.04f)
        .Colored(color)
        .Glowing()
        .Turned({-15, 32, 0})
        .At(tip)
        .Mirrored();
}

}  // namespace

Blueprint Cruiser() {
    // The measures come first because the parts below read them from `b`. The pegs lie 0.54 ahead
    // of the seat and the grips 0.56 above it, which goes with a rider who leans back.
    Blueprint b{
        .Paint = Rgb(0x8E1838),
        .Front = {.Z = 0.92f, .Radius = 0.34f, .Width = 0.14f, .Sidewall = 0.1f, .Whitewall = true},
        .Rear =
            {.Z = -0.7f, .Radius = 0.32f, .Width = 0.26f, .Sidewall = 0.11f, .Kind = Style::Disc, .Whitewall = true},
        .Head = {0, 0.96f, 0.46f},
        .Grip = {0.37f, 1.2f, 0.18f},
        .Seat = {0, 0.64f, -0.24f},
        .Pillion = {0, 0.78f, -0.62f},
        .Peg = {0.27f, 0.3f, 0.3f},
        .Rack = {0, 0.79f, -0.98f},
        .RiderLean = -6};
    // A section reads as z, lower edge, upper edge and half the width, and the list runs from rear
    // to front. It has a name because the hull and the stripe on it must follow the same sections.
    const std::vector<Section> tank = {{-0.12f, 0.62f, 0.68f, 0.06f},
                                       {0.04f, 0.63f, 0.82f, 0.15f},
                                       {0.24f, 0.66f, 0.93f, 0.2f},
                                       {0.38f, 0.71f, 0.93f, 0.17f},
                                       {0.45f, 0.77f, 0.88f, 0.08f}};
    // The cap is set at 0.915, a little under the tank's top of 0.93, so no gap shows beneath it.
    b.Frame += Bodywork(Hull(tank)) + Flash(tank, kCream) + Chromed(Cylinder(0.05f, 0.04f)).At({0, 0.915f, 0.27f});
    // The upper edge dips to 0.64 near z = -0.2, which is where `Seat` lies. Move the two
    // together, or the rider floats or sinks in.
    b.Frame += Saddle({{-0.47f, 0.64f, 0.76f, 0.14f},
                       {-0.38f, 0.55f, 0.68f, 0.2f},
                       {-0.2f, 0.54f, 0.64f, 0.18f},
                       {-0.06f, 0.59f, 0.67f, 0.07f}},
                      kLeather);
    // The passenger's pad, whose top of about 0.78 is the height of `Pillion`.
    b.Frame +=
        Saddle({{-0.8f, 0.7f, 0.76f, 0.09f}, {-0.74f, 0.68f, 0.79f, 0.13f}, {-0.46f, 0.66f, 0.78f, 0.13f}}, kLeather);
    b.Frame += Bodywork(Mudguard(b.Rear, 30, 180, 0.1f));
    // One side of the cradle, from the steering head down and back beneath the engine; the mirror
    // makes the other.
    b.Frame += Pipe({{0.03f, 0.86f, 0.52f}, {0.08f, 0.45f, 0.45f}, {0.1f, 0.19f, 0.33f}, {0.1f, 0.18f, -0.3f}}, 0.024f)
                   .Colored(kRubber)
                   .Mirrored();
    AddCrankcase(b, {0, 0.3f, 0.04f}, {0.3f, 0.22f, 0.56f}, kCharcoal);
    // The tilts of 26 and -26 degrees open the two cylinders into a V of 52 degrees.
    b.Frame += Barrel(0.28f, 26).At({0, 0.37f, 0.17f}) + Barrel(0.26f, -26).At({0, 0.37f, 0.06f});
    b.Frame += Chromed(Drum({0, 0.52f, 0.12f}, 0.08f, 0.3f)) +
               Box({0.24f, 0.2f, 0.2f}, 0.03f).Colored(kRubber).At({0, 0.47f, -0.26f});
    // The header runs on to z = -0.3 while the silencer starts at -0.25, so the joint is hidden in
    // the overlap.
    b.Frame += Chromed(Pipe({{0.08f, 0.54f, 0.3f}, {0.17f, 0.42f, 0.35f}, {0.19f, 0.22f, 0.22f}, {0.23f, 0.22f, -0.3f}},
                            0.028f))
                   .Mirrored();
    AddSilencer(b, {0.23f, 0.22f, -0.25f}, {0.27f, 0.25f, -1.12f}, 0.056f, kChrome, true);
    // The bag is built around its own origin, then placed and mirrored whole. Its layers widen
    // from 0.15 for the body through 0.17 and 0.176 to 0.184 for the buckles, so each shows above
    // the one below.
    Shape bag = Box({0.15f, 0.26f, 0.42f}, 0.04f).Colored(kTan) +
                Box({0.17f, 0.1f, 0.44f}, 0.03f).Colored(kLeather).At({0, 0.1f, 0});
    // Two straps, at z = -0.1 and 0.1; the buckles repeat by the same step to stay on them.
    bag += Box({0.176f, 0.18f, 0.03f}).Colored(kLeather).At({0, 0.02f, -0.1f}).Repeated(2, {0, 0, 0.2f});
    bag += Chromed(Box({0.184f, 0.035f, 0.045f})).At({0, -0.01f, -0.1f}).Repeated(2, {0, 0, 0.2f});
    b.Frame += bag.At({0.25f, 0.48f, -0.76f}).Mirrored();
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.62f, -1.06f}, {0.14f, 0.08f});
    AddNumberPlate(b, {0, 0.46f, -1.1f});
    AddPegs(b);

    AddFork(b, 0.036f, kChrome);
    AddBars(b, kChrome, Mirrors::Round);
    // Set before the lamp that is drawn at it. These lamps belong to the fork and so turn with the
    // bars.
    b.Headlamp = {0, 0.92f, 0.67f};
    b.Fork += RoundLamp(b.Headlamp, 0.12f) + RoundLamp({0.19f, 0.82f, 0.65f}, 0.06f).Mirrored();
    // On the fork, so that the mudguard follows the wheel when it is steered.
    b.Fork += Bodywork(Mudguard(b.Front, 45, 185, 0.08f));
    return b;
}

Blueprint Racer() {
    // The wheels are given by position here: z, radius, width, sidewall, kind and rim, in the
    // order of `WheelPlan`. The head is only 0.27 behind the axle, which makes a column of about
    // 25 degrees against the cruiser's 37. The grips are just 0.17 above the seat, hence the deep
    // lean.
    Blueprint b{.Paint = Rgb(0xE8202F),
                .Front = {0.72f, 0.32f, 0.15f, 0.075f, Style::Alloy, kGold},
                .Rear = {-0.66f, 0.33f, 0.24f, 0.085f, Style::Alloy, kGold},
                .Head = {0, 0.9f, 0.45f},
                .Grip = {0.29f, 0.94f, 0.38f},
                .Seat = {0, 0.77f, -0.22f},
                .Pillion = {0, 0.91f, -0.58f},
                .Peg = {0.23f, 0.36f, -0.2f},
                .Rack = {0, 0.95f, -0.84f},
                .RiderLean = 36};
    b.Frame += Bodywork(Hull({{-0.1f, 0.66f, 0.8f, 0.1f},
                              {0.02f, 0.66f, 0.94f, 0.17f},
                              {0.26f, 0.66f, 0.96f, 0.19f},
                              {0.38f, 0.7f, 0.9f, 0.12f}}));
    // The lower fairing reaches up to 0.72 at z = 0.2, past the tank's lower edge of 0.66, so the
    // two close without a slit.
    b.Frame += Enamelled(Wedge({{-0.28f, 0.18f, 0.3f, 0.12f},
                                {-0.05f, 0.16f, 0.5f, 0.19f},
                                {0.2f, 0.16f, 0.72f, 0.22f},
                                {0.37f, 0.2f, 0.78f, 0.19f}}),
                         kChalk);
    // The outlines are drawn as z and y, then the finished panel is moved out to the flank and
    // mirrored. The dark vent is 0.06 thick against the panel's 0.05, or it would vanish inside
    // it.
    b.Frame += (Bodywork(ExtrudeSide({{0.04f, 0.66f}, {0.6f, 0.86f}, {0.72f, 0.72f}, {0.42f, 0.58f}, {0.3f, 0.34f}},
                                     0.05f, 0.015f)) +
                ExtrudeSide({{0.22f, 0.63f}, {0.44f, 0.7f}, {0.32f, 0.54f}}, 0.06f).Colored(kRubber))
                   .At({0.21f, 0, 0})
                   .Mirrored();
    const std::vector<Section> nose = {{0.52f, 0.7f, 0.99f, 0.235f},
                                       {0.72f, 0.71f, 0.95f, 0.21f},
                                       {0.88f, 0.73f, 0.86f, 0.13f},
                                       {0.96f, 0.75f, 0.79f, 0.03f}};
    // The stripe gets only the first two sections and so ends at z = 0.72, before the nose tapers.
    b.Frame += Bodywork(Hull(nose)) + Flash({nose[0], nose[1]}, kChalk);
    // At the very end of the nose, which closes at z = 0.96 with its upper edge at 0.79.
    b.Headlamp = {0, 0.79f, 0.955f};
    // The foot of the screen, 0.93 at z = 0.76, rests on the nose, whose top is about 0.93 there.
    b.Frame += SlantedLamps(b.Headlamp, 0.17f) + Windscreen({0, 0.93f, 0.76f}, {0, 1.13f, 0.52f}, 0.17f, kGlass);
    // The mirrors stand on the fairing and not on the bars, so they stay still when the rider
    // steers; `AddBars` is told to add none.
    b.Frame += (Rod({0.19f, 0.93f, 0.6f}, {0.3f, 1.04f, 0.58f}, 0.012f, 3).Colored(kRubber) +
                Bodywork(Ball({0.07f, 0.04f, 0.04f}, 6, 4).Smooth(80)).At({0.33f, 1.05f, 0.58f}))
                   .Mirrored();
    b.Frame += Saddle({{-0.42f, 0.72f, 0.82f, 0.14f}, {-0.26f, 0.68f, 0.77f, 0.155f}, {-0.06f, 0.68f, 0.78f, 0.1f}});
    const std::vector<Section> tail = {{-1.0f, 0.88f, 0.96f, 0.07f},
                                       {-0.7f, 0.76f, 0.93f, 0.17f},
                                       {-0.42f, 0.66f, 0.87f, 0.17f},
                                       {-0.36f, 0.62f, 0.72f, 0.15f}};
    // The pad's top lies 0.01 above the tail at its rear end and about 0.02 at its front. Lower it
    // and it sinks into the bodywork.
    b.Frame += Bodywork(Wedge(tail)) + Flash(tail, kChalk) +
               Saddle({{-0.7f, 0.88f, 0.94f, 0.08f}, {-0.45f, 0.84f, 0.9f, 0.1f}});
    b.Frame +=
        ExtrudeSide({{-0.42f, 0.7f}, {0.2f, 0.72f}, {0, 0.4f}, {-0.24f, 0.28f}}, 0.28f, 0.03f).Colored(kCharcoal);
    // The pipes climb along with the tail and end at y = 0.79, where its underside is at about
    // 0.87. Raise them only together with `tail`.
    AddSilencer(b, {0.08f, 0.64f, -0.42f}, {0.115f, 0.79f, -0.98f}, 0.058f, kSteel, true);
    AddSwingarm(b, kSteel, 0.1f);
    AddTailLamps(b, {0, 0.91f, -1.01f}, {0.15f, 0.05f});
    AddNumberPlate(b, {0, 0.69f, -1.03f});
    AddPegs(b);

    AddFork(b, 0.034f, kCharcoal);
    AddBars(b, kCharcoal, Mirrors::None);
    b.Fork += Bodywork(Mudguard(b.Front, 45, 130, 0.06f));
    return b;
}

Blueprint Roadster() {
    // Grips 0.26 above the seat and a lean of 24 degrees put the rider between the tourer's
    // upright seat and the racer's crouch.
    Blueprint b{.Paint = Rgb(0xFFC614),
                .Front = {0.72f, 0.32f, 0.16f, 0.08f, Style::Alloy, kCharcoal},
                .Rear = {-0.68f, 0.33f, 0.26f, 0.09f, Style::Alloy, kCharcoal},
                .Head = {0, 0.93f, 0.44f},
                .Grip = {0.35f, 1.02f, 0.35f},
                .Seat = {0, 0.76f, -0.19f},
                .Pillion = {0, 0.87f, -0.55f},
                .Peg = {0.24f, 0.33f, -0.12f},
                .Rack = {0, 0.92f, -0.8f},
                .RiderLean = 24};
    // The upper edge jumps from 0.8 to 0.98 within 0.16 of length, which makes the hump in front
    // of the rider.
    const std::vector<Section> tank = {{-0.08f, 0.68f, 0.8f, 0.1f},
                                       {0.08f, 0.68f, 0.98f, 0.19f},
                                       {0.28f, 0.68f, 0.99f, 0.23f},
                                       {0.42f, 0.7f, 0.88f, 0.14f}};
    b.Frame += Bodywork(Wedge(tank)) + Flash(tank, kRubber);
    b.Frame += Bodywork(ExtrudeSide({{0.2f, 0.76f}, {0.42f, 0.82f}, {0.56f, 0.64f}, {0.36f, 0.58f}}, 0.04f, 0.012f))
                   .At({0.2f, 0, 0})
                   .Mirrored();
    Shape lattice = Tube({{0.12f, 0.7f, 0.36f}, {0.17f, 0.66f, -0.1f}, {0.13f, 0.76f, -0.6f}}, 0.02f, 4);
    // The zigzag between the upper tube and the lower corners of the lattice.
    lattice += Tube({{0.16f, 0.68f, 0.3f},
                     {0.18f, 0.5f, 0.17f},
                     {0.17f, 0.66f, 0.03f},
                     {0.18f, 0.42f, -0.18f},
                     {0.14f, 0.72f, -0.42f}},
                    0.018f, 4);
    // Joins the two lower corners, so its ends repeat the second and fourth points of the zigzag.
    // Move them together.
    lattice += Rod({0.18f, 0.5f, 0.17f}, {0.18f, 0.42f, -0.18f}, 0.018f, 4);
    // Only the right side is written out; the mirror adds the left one.
    b.Frame += Enamelled(lattice, kRed).Mirrored();
    AddCrankcase(b, {0, 0.34f, 0.03f}, {0.3f, 0.24f, 0.48f}, kCharcoal);
    // Tilts of 32 and -22 degrees make a V of 54 degrees that leans forward as a whole.
    b.Frame += Barrel(0.24f, 32).At({0, 0.42f, 0.14f}) + Barrel(0.24f, -22).At({0, 0.42f, -0.02f});
    b.Frame +=
        Bodywork(Wedge({{-0.08f, 0.16f, 0.22f, 0.13f}, {0.24f, 0.14f, 0.3f, 0.18f}, {0.37f, 0.15f, 0.22f, 0.08f}}));
    b.Frame += Saddle({{-0.68f, 0.82f, 0.89f, 0.09f},
                       {-0.44f, 0.76f, 0.86f, 0.14f},
                       {-0.3f, 0.67f, 0.765f, 0.16f},
                       {-0.04f, 0.68f, 0.78f, 0.1f}});
    // The tail ends at z = -0.9, short of the rear tyre's edge at -1.01; lamps and number plate
    // sit just behind it.
    b.Frame +=
        Bodywork(Wedge({{-0.9f, 0.86f, 0.93f, 0.08f}, {-0.64f, 0.75f, 0.87f, 0.17f}, {-0.36f, 0.66f, 0.76f, 0.16f}}));
    AddSilencer(b, {0.18f, 0.24f, -0.16f}, {0.27f, 0.52f, -0.8f}, 0.072f, kCharcoal, true);
    b.Frame += Mudguard(b.Rear, 40, 105).Colored(kRubber);
    AddSwingarm(b, kSteel, 0.1f);
    AddTailLamps(b, {0, 0.87f, -0.92f}, {0.17f, 0.055f});
    AddNumberPlate(b, {0, 0.72f, -0.96f});
    AddPegs(b);

    AddFork(b, 0.038f, kGold);
    AddBars(b, kCharcoal, Mirrors::Angular);
    b.Headlamp = {0, 0.81f, 0.69f};
    // The lamp mask goes on the fork with its cowl and lamps, so the whole face turns with the
    // bars.
    b.Fork += Wedge({{0.48f, 0.76f, 0.98f, 0.13f}, {0.6f, 0.73f, 0.93f, 0.135f}, {0.68f, 0.75f, 0.85f, 0.04f}})
                  .Colored(kRubber);
    // The cowl starts at 0.96, below the mask's top of 0.98, so no gap opens between them.
    b.Fork += Bodywork(Wedge({{0.48f, 0.96f, 1.06f, 0.09f}, {0.6f, 0.88f, 0.98f, 0.13f}, {0.7f, 0.84f, 0.87f, 0.04f}}));
    // The shift puts the lamps at z = 0.685, just in front of the mask's end at 0.68.
    b.Fork += SlantedLamps(b.Headlamp - Vec3(0, 0.01f, 0.005f), 0.135f) + Bodywork(Mudguard(b.Front, 50, 130, 0.06f));
    return b;
}

Blueprint Tourer() {
    Blueprint b{.Paint = Rgb(0x1F5FD6),
                .Front = {0.76f, 0.35f, 0.14f, 0.09f, Style::Wire, kGold},
                .Rear = {-0.68f, 0.33f, 0.2f, 0.095f, Style::Wire, kGold},
                .Head = {0, 1.0f, 0.44f},
                .Grip = {0.35f, 1.11f, 0.31f},
                .Seat = {0, 0.79f, -0.17f},
                .Pillion = {0, 0.87f, -0.55f},
                .Peg = {0.24f, 0.31f, 0},
                .Rack = {0, 0.89f, -0.88f},
                .RiderLean = 10};
    const std::vector<Section> tank = {{-0.05f, 0.66f, 0.82f, 0.11f},
                                       {0.1f, 0.62f, 0.98f, 0.19f},
                                       {0.32f, 0.6f, 1.0f, 0.25f},
                                       {0.5f, 0.72f, 0.95f, 0.22f}};
    b.Frame += Bodywork(Hull(tank)) + Flash(tank, kChalk);
    // The top falls from 1.04 to 0.89 between z = 0.68 and 0.72, which makes a steep face for the
    // lamps. Beyond it the beak runs out over the wheel, its underside at 0.78 against a tyre that
    // reaches 0.7.
    b.Frame += Bodywork(Wedge({{0.5f, 0.78f, 1.08f, 0.19f},
                               {0.68f, 0.8f, 1.04f, 0.16f},
                               {0.72f, 0.8f, 0.89f, 0.13f},
                               {1.02f, 0.78f, 0.81f, 0.05f}}));
    // Lies on the centre line, midway between the two lamps that are drawn 0.072 to either side.
    b.Headlamp = {0, 0.96f, 0.72f};
    b.Frame += RoundLamp({0.072f, 0.96f, 0.71f}, 0.07f).Mirrored() +
               Windscreen({0, 1.03f, 0.68f}, {0, 1.38f, 0.53f}, 0.18f, kClearPane);
    // The top near z = -0.17 is about 0.8 and carries `Seat` at 0.79.
    b.Frame += Saddle({{-0.74f, 0.78f, 0.87f, 0.12f},
                       {-0.42f, 0.74f, 0.87f, 0.16f},
                       {-0.32f, 0.68f, 0.795f, 0.165f},
                       {0, 0.7f, 0.81f, 0.1f}});
    b.Frame += Enamelled(Wedge({{-0.98f, 0.76f, 0.84f, 0.09f},
                                {-0.5f, 0.68f, 0.8f, 0.16f},
                                {-0.2f, 0.48f, 0.72f, 0.14f},
                                {0, 0.5f, 0.7f, 0.12f}}),
                         kChalk);
    AddCrankcase(b, {0, 0.36f, 0.05f}, {0.28f, 0.26f, 0.5f}, kCharcoal);
    // A single cylinder, so there is no second barrel leaning the other way.
    b.Frame += Barrel(0.19f, 15).At({0, 0.46f, 0.15f});
    // The crash bars bow out to x = 0.28, beyond the tank's 0.25 and the pegs' 0.24, and come back
    // in behind.
    b.Frame +=
        Chromed(Pipe({{0.1f, 0.27f, 0.26f}, {0.25f, 0.42f, 0.35f}, {0.28f, 0.64f, 0.4f}, {0.2f, 0.6f, 0.15f}}, 0.016f))
            .Mirrored();
    Shape box = Box({0.19f, 0.32f, 0.42f}, 0.03f).Colored(Rgb(0xC9CFD6)).Glossy(0.5f);
    // The band is 0.008 larger than the case in width and depth, so it stands 0.004 proud all
    // round.
    box += Box({0.198f, 0.025f, 0.428f}).Colored(kRubber).At({0, 0.08f, 0});
    // The case ends at z = -0.21 from its middle, so the reflector lies 0.004 behind it.
    box += Plate(Rectangle({0.1f, 0.035f}), kTailLamp).Glowing(0.5f).At({0, -0.07f, -0.214f});
    // With its middle at x = 0.27 the case keeps its inner side at 0.175, clear of the rear tyre's
    // 0.1.
    b.Frame += box.At({0.27f, 0.63f, -0.74f}).Mirrored();
    AddSilencer(b, {0.16f, 0.25f, -0.15f}, {0.22f, 0.38f, -0.98f}, 0.06f, kSteel);
    AddSwingarm(b, kSteel, 0.08f);
    AddRack(b, kCharcoal);
    AddTailLamps(b, {0, 0.79f, -1.01f}, {0.15f, 0.07f});
    AddNumberPlate(b, {0, 0.63f, -1.04f});
    AddPegs(b);

    AddFork(b, 0.034f, kCharcoal);
    AddBars(b, kCharcoal, Mirrors::Angular);
    b.Fork += Mudguard(b.Front, 65, 160).Colored(kRubber);
    return b;
}

Blueprint NightRunner() {
    const Color ember = Rgb(0xB45CFF);
    // The axles are 1.7 apart, the longest of the bikes drawn here, and the column lies back by
    // about 42 degrees.
    Blueprint b{.Paint = Rgb(0x3B3F58),
                .Front = {0.92f, 0.35f, 0.3f, 0.13f, Style::Disc, ember},
                .Rear = {-0.78f, 0.37f, 0.42f, 0.14f, Style::Disc, ember},
                .Head = {0, 0.86f, 0.46f},
                .Grip = {0.32f, 0.94f, 0.38f},
                .Seat = {0, 0.7f, -0.18f},
                .Pillion = {0, 0.86f, -0.55f},
                .Peg = {0.28f, 0.32f, -0.16f},
                .Rack = {0, 0.91f, -0.84f},
                .RiderLean = 36};
    const std::vector<Section> belly = {{-0.38f, 0.24f, 0.62f, 0.18f},
                                        {-0.05f, 0.15f, 0.64f, 0.21f},
                                        {0.34f, 0.15f, 0.7f, 0.26f},
                                        {0.54f, 0.34f, 0.72f, 0.16f}};
    b.Frame += Wedge(belly).Colored(kRubber).Glossy(0.4f);
    b.Frame +=
        Bodywork(Wedge({{-0.06f, 0.6f, 0.72f, 0.12f}, {0.14f, 0.58f, 0.9f, 0.22f}, {0.4f, 0.56f, 0.88f, 0.28f}}));
    // Three glowing slats at z = 0.1, 0.175 and 0.25. Each is set 0.005 further out than the last,
    // because the belly widens towards the front.
    b.Frame += Beam({0.245f, 0.3f, 0.1f}, {0.26f, 0.5f, 0.2f}, {0.03f, 0.03f})
                   .Colored(ember)
                   .Glowing()
                   .Repeated(3, {0.005f, 0, 0.075f})
                   .Mirrored();
    const std::vector<Section> nose = {
        {0.5f, 0.72f, 1.0f, 0.24f}, {0.85f, 0.74f, 0.93f, 0.23f}, {1.2f, 0.68f, 0.76f, 0.12f}};
    // The nose, its stripe and the screen are on the fork, so they swing with the bars. The stripe
    // takes the last two sections only, from z = 0.85 to the tip.
    b.Fork += Bodywork(Wedge(nose)) + Flash({nose[1], nose[2]}, ember).Glowing() +
              Windscreen({0, 0.93f, 0.8f}, {0, 1.12f, 0.52f}, 0.15f, Rgb(0x56348C));
    // Halfway up the end of the nose and 0.01 in front of it.
    b.Headlamp = {0, 0.72f, 1.21f};
    b.Fork += Box({0.18f, 0.03f, 0.02f}).Colored(kHeadLamp).Glowing().At(b.Headlamp);
    // These plates carry the front wheel in place of `AddFork`. At x = 0.19 they pass outside the
    // tyre, which reaches 0.15.
    b.Fork += Bodywork(ExtrudeSide({{0.45f, 0.76f}, {0.72f, 0.78f}, {1.02f, 0.36f}, {0.9f, 0.26f}}, 0.06f, 0.02f))
                  .At({0.19f, 0, 0})
                  .Mirrored();
    b.Frame += Saddle({{-0.68f, 0.8f, 0.88f, 0.11f},
                       {-0.44f, 0.7f, 0.85f, 0.15f},
                       {-0.3f, 0.6f, 0.71f, 0.17f},
                       {-0.02f, 0.6f, 0.71f, 0.11f}},
                      Rgb(0x56348C));
    b.Frame +=
        Bodywork(Wedge({{-1.1f, 0.79f, 0.92f, 0.17f}, {-0.72f, 0.75f, 0.89f, 0.25f}, {-0.36f, 0.58f, 0.74f, 0.2f}}));
    // The fin is drawn upright on y = 0 and leaned outwards by 38 degrees before it is moved, so
    // it turns about its own root. The glowing rod repeats two corners of the outline to run along
    // the rear edge.
    b.Frame += (Bodywork(ExtrudeSide({{-0.58f, 0}, {-1.18f, 0.3f}, {-1.04f, 0}}, 0.035f, 0.01f)) +
                Rod({0, 0.3f, -1.18f}, {0, 0, -1.04f}, 0.016f, 4).Colored(ember).Glowing())
                   .Turned({0, 0, -38})
                   .At({0.18f, 0.83f, 0})
                   .Mirrored();
    AddSilencer(b, {0.24f, 0.42f, -0.3f}, {0.33f, 0.56f, -1.08f}, 0.085f, kIron, true);
    // Must follow `AddSilencer`, which sets `Exhaust`; before it the glow would sit at the origin.
    b.Frame += Ball({0.055f, 0.055f, 0.03f}, 8, 4).Colored(ember).Glowing().At(b.Exhaust).Mirrored();
    AddSwingarm(b, kCharcoal, 0.13f);
    // Set by hand, since the light bar is drawn here and not by `AddTailLamps`. It lies just
    // behind the bar, which ends at z = -1.115.
    b.BrakeLamp = {0.08f, 0.85f, -1.12f};
    b.Frame += Box({0.28f, 0.04f, 0.03f}).Colored(kTailLamp).Glowing().At({0, 0.85f, -1.1f});
    AddPegs(b);
    AddBars(b, kCharcoal, Mirrors::None);
    return b;
}

Blueprint Electric() {
    const Color spark = Rgb(0x24E0FF);
    // No silencer, tail lamp or round lamp is added below, so the three points that go with them
    // are given here. `BuildBike` makes a node of `Exhaust` for this bike too.
    Blueprint b{.Paint = Rgb(0xF4F7FA),
                .Front = {0.78f, 0.35f, 0.17f, 0.085f, Style::Hubless, spark},
                .Rear = {-0.72f, 0.35f, 0.25f, 0.085f, Style::Hubless, spark},
                .Head = {0, 0.93f, 0.44f},
                .Grip = {0.31f, 1.0f, 0.35f},
                .Seat = {0, 0.77f, -0.19f},
                .Pillion = {0, 0.87f, -0.55f},
                .Peg = {0.24f, 0.34f, -0.12f},
                .Rack = {0, 0.91f, -0.84f},
                .RiderLean = 26,
                .Exhaust = {0, 0.3f, -1.05f},
                .Headlamp = {0, 0.82f, 0.92f},
                .BrakeLamp = {0.07f, 0.86f, -1.08f}};
    // One hull from tail to nose instead of separate tank and tail. It narrows to 0.15 at z =
    // -0.2, where the rider's legs go.
    const std::vector<Section> sweep = {{-1.06f, 0.83f, 0.9f, 0.13f}, {-0.75f, 0.74f, 0.9f, 0.18f},
                                        {-0.45f, 0.64f, 0.8f, 0.17f}, {-0.2f, 0.54f, 0.72f, 0.15f},
                                        {0.06f, 0.54f, 0.9f, 0.19f},  {0.32f, 0.6f, 0.96f, 0.23f},
                                        {0.66f, 0.73f, 0.96f, 0.21f}, {0.9f, 0.77f, 0.86f, 0.12f}};
    b.Frame += Bodywork(Hull(sweep)) + Flash(sweep, kNavy);
    b.Frame += Hull({{-0.34f, 0.3f, 0.62f, 0.13f},
                     {-0.2f, 0.18f, 0.62f, 0.17f},
                     {0.26f, 0.18f, 0.7f, 0.17f},
                     {0.4f, 0.36f, 0.72f, 0.13f}})
                   .Colored(kNavy)
                   .Glossy(0.5f);
    // Four glowing bars from z = -0.1 to 0.17, a stretch where the hull is 0.34 wide throughout.
    // At 0.352 they look out by 0.006 on both sides.
    b.Frame += Box({0.352f, 0.12f, 0.05f}).Colored(spark).Glowing().At({0, 0.4f, -0.1f}).Repeated(4, {0, 0, 0.09f});
    // The pad stands about 0.03 above the sweep at z = -0.28, and its top there meets the height
    // of `Seat`.
    b.Frame += Saddle({{-0.72f, 0.84f, 0.91f, 0.1f},
                       {-0.46f, 0.76f, 0.85f, 0.14f},
                       {-0.28f, 0.68f, 0.775f, 0.15f},
                       {-0.06f, 0.72f, 0.83f, 0.1f}},
                      kNavy);
    b.Frame += Windscreen({0, 0.92f, 0.78f}, {0, 1.13f, 0.5f}, 0.16f, Rgb(0x3FA9D0));
    // The light bar reaches z = 0.915, past the end of the sweep at 0.9, and `Headlamp` lies just
    // before it.
    b.Frame += Box({0.22f, 0.035f, 0.04f}, 0.012f).Colored(spark).Glowing().At({0, 0.815f, 0.895f});
    b.Frame += Box({0.26f, 0.04f, 0.04f}, 0.012f).Colored(kTailLamp).Glowing().At({0, 0.86f, -1.06f});
    // These plates take the place of a swingarm. They end at z = -0.54, well short of the axle at
    // -0.72, because a hubless wheel is held at its rim, which begins at -0.37.
    b.Frame += Bodywork(ExtrudeSide({{-0.2f, 0.5f}, {-0.54f, 0.56f}, {-0.46f, 0.36f}, {-0.52f, 0.2f}, {-0.2f, 0.28f}},
                                    0.05f, 0.018f))
                   .At({0.15f, 0, 0})
                   .Mirrored();
    AddNumberPlate(b, {0, 0.71f, -1.05f});
    AddPegs(b);

    // The front wheel is likewise held by plates at its rim. They are on the fork to turn with it,
    // and at x = 0.11 they stand outside the tyre's 0.085.
    b.Fork += Bodywork(ExtrudeSide({{0.44f, 0.78f}, {0.58f, 0.78f}, {0.74f, 0.6f}, {0.58f, 0.48f}, {0.5f, 0.3f}}, 0.05f,
                                   0.018f))
                  .At({0.11f, 0, 0})
                  .Mirrored();
    AddBars(b, kNavy, Mirrors::Angular);
    return b;
}

}  // namespace game::art::designs
