#include "art/bikes/blueprint.h"

#include <array>

#include "art/bikes/parts.h"
#include "foundation/data/bike_kinds.h"

namespace game::art {
namespace {

using namespace parts;
using Style = WheelPlan::Style;

constexpr Color kClearPane = Rgb(0xC4E6F5);
constexpr Color kTan = Rgb(0xA8683A);

Shape Saddle(const std::vector<Section>& cuts, Color color = kRubber) {
    return Hull(cuts).Colored(color).Glossy(0.15f);
}

/// The woven saddlebags of a working bike.
Shape WovenBags() {
    const Color madder = Rgb(0xB3262E);
    Shape bag = Box({0.13f, 0.28f, 0.32f}, 0.035f).Colored(madder);
    for (const float y : {-0.085f, 0.085f}) bag += Box({0.136f, 0.03f, 0.326f}).Colored(kNavy).At({0, y, 0});
    const auto lozenge = [](float size, Color color, float lift) {
        return Plate({{-size * 0.8f, 0}, {0, size}, {size * 0.8f, 0}, {0, -size}}, color).At({0, 0, -lift});
    };
    const Shape motif = lozenge(0.052f, kCream, 0.003f) + lozenge(0.026f, kTurquoise, 0.006f);
    bag += Shape(motif).Turned({0, -90, 0}).At({0.065f, 0, -0.085f}).Repeated(3, {0, 0, 0.085f});
    bag += Shape(motif).At({0, 0, -0.16f});
    bag += Cone(0.02f, 0.005f, 0.06f, 4).Colored(kGold).At({0.03f, -0.195f, -0.12f}).Repeated(3, {0, 0, 0.12f});
    bag.Turned({0, 0, 6}).At({0.225f, 0.585f, -0.7f}).Mirrored();
    return bag + Hull({{-0.82f, 0.68f, 0.775f, 0.2f}, {-0.58f, 0.68f, 0.775f, 0.2f}}).Colored(madder);
}

/// The city's workhorse: a flat seat, a tall screen and saddlebags.
Blueprint Commuter() {
    Blueprint b{.Paint = Rgb(0xDC2B28),
                .Front = {0.68f},
                .Rear = {.Z = -0.64f, .Width = 0.15f},
                .Head = {0, 0.92f, 0.42f},
                .Grip = {0.31f, 1.03f, 0.3f},
                .Seat = {0, 0.75f, -0.17f},
                .Pillion = {0, 0.76f, -0.55f},
                .Peg = {0.23f, 0.27f, 0.04f},
                .Rack = {0, 0.8f, -0.9f}};
    const std::vector<Section> tank = {{-0.06f, 0.66f, 0.77f, 0.09f},
                                       {0.03f, 0.64f, 0.85f, 0.14f},
                                       {0.28f, 0.64f, 0.89f, 0.165f},
                                       {0.39f, 0.68f, 0.86f, 0.11f}};
    b.Frame += Bodywork(Hull(tank)) + Flash(tank, kGold);
    b.Frame += Chromed(Cylinder(0.04f, 0.03f)).At({0, 0.875f, 0.24f});
    b.Frame += Saddle({{-0.8f, 0.66f, 0.74f, 0.12f},
                       {-0.74f, 0.64f, 0.765f, 0.15f},
                       {-0.2f, 0.63f, 0.755f, 0.15f},
                       {-0.02f, 0.65f, 0.77f, 0.1f}});
    b.Frame += Bodywork(ExtrudeSide({{-0.4f, 0.64f}, {-0.08f, 0.64f}, {-0.12f, 0.47f}, {-0.3f, 0.47f}}, 0.27f, 0.025f));
    b.Frame += Pipe({{0, 0.84f, 0.44f}, {0, 0.5f, 0.31f}, {0, 0.26f, 0.24f}, {0, 0.22f, 0}}, 0.026f).Colored(kRubber);
    AddCrankcase(b, {0, 0.34f, 0.02f}, {0.26f, 0.22f, 0.42f}, kSteel);
    b.Frame += Barrel(0.2f, 14).At({0, 0.42f, 0.11f});
    b.Frame += Chromed(
        Pipe({{0.04f, 0.54f, 0.2f}, {0.1f, 0.44f, 0.31f}, {0.14f, 0.22f, 0.22f}, {0.17f, 0.22f, -0.25f}}, 0.024f));
    AddSilencer(b, {0.17f, 0.22f, -0.22f}, {0.2f, 0.3f, -0.98f}, 0.05f, kChrome);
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
    b.Fork += Windscreen({0, 0.96f, 0.57f}, {0, 1.36f, 0.47f}, 0.23f, kClearPane);
    return b;
}

/// A step-through with leg shields and a shopping basket.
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
    b.Frame += Enamelled(Hull({{-0.1f, 0.36f, 0.52f, 0.08f},
                               {0.12f, 0.38f, 0.53f, 0.08f},
                               {0.28f, 0.46f, 0.72f, 0.08f},
                               {0.4f, 0.68f, 0.92f, 0.07f}}),
                         kCream);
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
    Shape basket = Block({0.26f, 0.17f, 0.2f}).Colored(kCardboard);
    basket += Box({0.27f, 0.025f, 0.21f}).Colored(kWood).At({0, 0.01f, 0}).Repeated(3, {0, 0.078f, 0});
    basket.Tapered({1.2f, 1.2f});
    basket +=
        Ball(0.055f, 6, 4).Smooth(80).Colored(kOrange).At({-0.085f, 0.19f, 0.02f}).Repeated(3, {0.085f, 0, -0.01f});
    b.Fork += basket.At({0, 0.7f, 0.68f});
    return b;
}

/// Little more than a bicycle: thin tubes, pedals, a sprung saddle and tall bars.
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
    const std::vector<Section> tank = {{-0.22f, -0.04f, 0.04f, 0.04f},
                                       {-0.14f, -0.07f, 0.09f, 0.09f},
                                       {0.12f, -0.07f, 0.11f, 0.11f},
                                       {0.2f, -0.04f, 0.06f, 0.05f}};
    b.Frame += (Bodywork(Hull(tank)) + Flash(tank, kCream) + Chromed(Cylinder(0.03f, 0.03f)).At({0, 0.1f, 0.08f}))
                   .Turned({-46, 0, 0})
                   .At({0, 0.61f, 0.23f});
    b.Frame += Saddle({{-0.37f, 0.72f, 0.78f, 0.12f},
                       {-0.31f, 0.69f, 0.785f, 0.165f},
                       {-0.17f, 0.69f, 0.77f, 0.13f},
                       {-0.02f, 0.73f, 0.78f, 0.04f}},
                      kLeather);
    b.Frame += Chromed(Cylinder(0.028f, 0.09f, 6)).At({0.08f, 0.62f, -0.31f}).Mirrored();
    b.Frame += Saddle({{-0.72f, 0.67f, 0.72f, 0.09f},
                       {-0.68f, 0.66f, 0.74f, 0.12f},
                       {-0.46f, 0.66f, 0.74f, 0.12f},
                       {-0.42f, 0.67f, 0.72f, 0.09f}},
                      kLeather);
    b.Frame +=
        Bodywork(Tube({{0.03f, 0.62f, -0.22f}, {0.09f, 0.64f, -0.4f}, {0.1f, 0.64f, -0.68f}}, 0.018f, 4)).Mirrored();
    AddCrankcase(b, {0, 0.28f, 0}, {0.17f, 0.17f, 0.26f}, kSteel);
    b.Frame += Barrel(0.15f, 65).Scaled(0.8f).At({0, 0.29f, 0.1f});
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

/// A trail bike: knobbly tyres, a high beak and a pipe under the seat.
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
    b.Frame += (Bodywork(ExtrudeSide({{0, 0.78f}, {0.42f, 0.9f}, {0.46f, 0.8f}, {0.26f, 0.58f}}, 0.03f)) +
                Enamelled(ExtrudeSide({{0.1f, 0.77f}, {0.41f, 0.86f}, {0.38f, 0.79f}}, 0.04f), kChalk))
                   .Turned({0, 9, 0})
                   .At({0.115f, 0, 0})
                   .Mirrored();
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
    b.Frame += Enamelled(
        Pipe({{0.04f, 0.6f, 0.2f}, {0.13f, 0.52f, 0.27f}, {0.16f, 0.53f, 0}, {0.17f, 0.62f, -0.4f}}, 0.024f), kTan);
    AddSilencer(b, {0.17f, 0.62f, -0.38f}, {0.19f, 0.76f, -0.96f}, 0.058f, kSteel);
    AddSwingarm(b, kSteel, 0.075f);
    AddTailLamps(b, {0, 0.82f, -1.0f}, {0.11f, 0.05f});
    AddNumberPlate(b, {0, 0.68f, -1.03f});
    AddPegs(b);

    AddFork(b, 0.032f, kGold);
    AddBars(b, kCharcoal, Mirrors::Angular);
    b.Fork += Bodywork(Wedge({{0.4f, 0.68f, 0.72f, 0.07f},
                              {0.56f, 0.78f, 0.84f, 0.095f},
                              {0.84f, 0.81f, 0.86f, 0.09f},
                              {1.04f, 0.78f, 0.8f, 0.045f}}));
    b.Fork += Bodywork(Box({0.15f, 0.07f, 0.025f}, 0.01f)).At(b.Grip + Vec3(0, 0, 0.1f)).Mirrored();
    b.Headlamp = {0, 0.96f, 0.55f};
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

/// A round little scooter with an apron and plump flanks.
Blueprint Scooter() {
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
    b.Front.Z = 0.66f;
    b.Rear.Z = -0.56f;
    b.Frame += Bodywork(Hull({{-0.93f, 0.3f, 0.46f, 0.08f},
                              {-0.8f, 0.28f, 0.62f, 0.14f},
                              {-0.55f, 0.28f, 0.67f, 0.16f},
                              {-0.14f, 0.22f, 0.66f, 0.15f},
                              {-0.06f, 0.22f, 0.58f, 0.1f}}));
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
    b.Frame += Box({0.04f, 0.012f, 0.36f}).Colored(kRubber).At({-0.17f, 0.243f, 0.1f}).Repeated(5, {0.085f, 0, 0});
    std::vector<std::vector<Vec3>> apron;
    std::vector<Vec3> trim;
    for (const Vec3& edge : {Vec3(0.23f, 0.21f, 0.27f),
                             {0.26f, 0.33f, 0.36f},
                             {0.27f, 0.6f, 0.38f},
                             {0.23f, 0.83f, 0.35f},
                             {0.1f, 0.92f, 0.35f}}) {
        const float w = edge.x;
        apron.push_back(RingY({{-w, 0}, {-w * 0.55f, 0.075f}, {0, 0.1f}, {w * 0.55f, 0.075f}, {w, 0}, {0, 0.02f}},
                              {0, edge.y, edge.z}));
        trim.push_back(edge);
    }
    b.Frame += Bodywork(Loft(apron).Smooth()) + Chromed(Tube(trim, 0.014f, 4)).Mirrored();
    b.Frame += Enamelled(Rod({0, 0.5f, 0.52f}, {0, 0.93f, 0.42f}, 0.06f, 8, 0.045f).Smooth(), kCream);
    AddSilencer(b, {0.14f, 0.19f, -0.45f}, {0.19f, 0.2f, -0.9f}, 0.042f, kChrome);
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.58f, -0.92f}, {0.12f, 0.1f});
    AddNumberPlate(b, {0, 0.39f, -0.97f});

    b.Fork += Chromed(Rod(b.Front.Axle() + Vec3(0.09f, 0, 0), {0.07f, 0.48f, 0.58f}, 0.025f)).Mirrored();
    b.Fork += Bodywork(Hull({{0.44f, 0.33f, 0.44f, 0.08f},
                             {0.54f, 0.37f, 0.54f, 0.125f},
                             {0.7f, 0.39f, 0.56f, 0.13f},
                             {0.84f, 0.38f, 0.5f, 0.1f},
                             {0.91f, 0.37f, 0.42f, 0.05f}}));
    b.Fork += Bodywork(Hull({{0.32f, 0.99f, 1.06f, 0.22f}, {0.39f, 0.93f, 1.08f, 0.2f}, {0.47f, 0.95f, 1.09f, 0.08f}}));
    AddBars(b, kChrome, Mirrors::Round);
    b.Headlamp = {0, 1.03f, 0.5f};
    b.Fork += RoundLamp(b.Headlamp, 0.095f);
    return b;
}

/// Long, low and chromed, with a big twin and leather bags.
Blueprint Cruiser() {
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
    const std::vector<Section> tank = {{-0.12f, 0.62f, 0.68f, 0.06f},
                                       {0.04f, 0.63f, 0.82f, 0.15f},
                                       {0.24f, 0.66f, 0.93f, 0.2f},
                                       {0.38f, 0.71f, 0.93f, 0.17f},
                                       {0.45f, 0.77f, 0.88f, 0.08f}};
    b.Frame += Bodywork(Hull(tank)) + Flash(tank, kCream) + Chromed(Cylinder(0.05f, 0.04f)).At({0, 0.915f, 0.27f});
    b.Frame += Saddle({{-0.47f, 0.64f, 0.76f, 0.14f},
                       {-0.38f, 0.55f, 0.68f, 0.2f},
                       {-0.2f, 0.54f, 0.64f, 0.18f},
                       {-0.06f, 0.59f, 0.67f, 0.07f}},
                      kLeather);
    b.Frame +=
        Saddle({{-0.8f, 0.7f, 0.76f, 0.09f}, {-0.74f, 0.68f, 0.79f, 0.13f}, {-0.46f, 0.66f, 0.78f, 0.13f}}, kLeather);
    b.Frame += Bodywork(Mudguard(b.Rear, 30, 180, 0.1f));
    b.Frame += Pipe({{0.03f, 0.86f, 0.52f}, {0.08f, 0.45f, 0.45f}, {0.1f, 0.19f, 0.33f}, {0.1f, 0.18f, -0.3f}}, 0.024f)
                   .Colored(kRubber)
                   .Mirrored();
    AddCrankcase(b, {0, 0.3f, 0.04f}, {0.3f, 0.22f, 0.56f}, kCharcoal);
    b.Frame += Barrel(0.28f, 26).At({0, 0.37f, 0.17f}) + Barrel(0.26f, -26).At({0, 0.37f, 0.06f});
    b.Frame += Chromed(Drum({0, 0.52f, 0.12f}, 0.08f, 0.3f)) +
               Box({0.24f, 0.2f, 0.2f}, 0.03f).Colored(kRubber).At({0, 0.47f, -0.26f});
    b.Frame += Chromed(Pipe({{0.08f, 0.54f, 0.3f}, {0.17f, 0.42f, 0.35f}, {0.19f, 0.22f, 0.22f}, {0.23f, 0.22f, -0.3f}},
                            0.028f))
                   .Mirrored();
    AddSilencer(b, {0.23f, 0.22f, -0.25f}, {0.27f, 0.25f, -1.12f}, 0.056f, kChrome, true);
    Shape bag = Box({0.15f, 0.26f, 0.42f}, 0.04f).Colored(kTan) +
                Box({0.17f, 0.1f, 0.44f}, 0.03f).Colored(kLeather).At({0, 0.1f, 0});
    bag += Box({0.176f, 0.18f, 0.03f}).Colored(kLeather).At({0, 0.02f, -0.1f}).Repeated(2, {0, 0, 0.2f});
    bag += Chromed(Box({0.184f, 0.035f, 0.045f})).At({0, -0.01f, -0.1f}).Repeated(2, {0, 0, 0.2f});
    b.Frame += bag.At({0.25f, 0.48f, -0.76f}).Mirrored();
    AddRack(b, kChrome);
    AddTailLamps(b, {0, 0.62f, -1.06f}, {0.14f, 0.08f});
    AddNumberPlate(b, {0, 0.46f, -1.1f});
    AddPegs(b);

    AddFork(b, 0.036f, kChrome);
    AddBars(b, kChrome, Mirrors::Round);
    b.Headlamp = {0, 0.92f, 0.67f};
    b.Fork += RoundLamp(b.Headlamp, 0.12f) + RoundLamp({0.19f, 0.82f, 0.65f}, 0.06f).Mirrored();
    b.Fork += Bodywork(Mudguard(b.Front, 45, 185, 0.08f));
    return b;
}

/// A pair of slanted lamps on a nose that ends at `tip`.
Shape SlantedLamps(Vec3 tip, float width, Color color = kHeadLamp) {
    return Extrude({{0.015f, -0.02f}, {width * 0.7f, -0.01f}, {width, 0.065f}, {0.015f, 0.02f}}, 0.04f)
        .Colored(color)
        .Glowing()
        .Turned({-15, 32, 0})
        .At(tip)
        .Mirrored();
}

/// A racer in a full fairing, with two pipes under its tail.
Blueprint Racer() {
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
    b.Frame += Enamelled(Wedge({{-0.28f, 0.18f, 0.3f, 0.12f},
                                {-0.05f, 0.16f, 0.5f, 0.19f},
                                {0.2f, 0.16f, 0.72f, 0.22f},
                                {0.37f, 0.2f, 0.78f, 0.19f}}),
                         kChalk);
    b.Frame += (Bodywork(ExtrudeSide({{0.04f, 0.66f}, {0.6f, 0.86f}, {0.72f, 0.72f}, {0.42f, 0.58f}, {0.3f, 0.34f}},
                                     0.05f, 0.015f)) +
                ExtrudeSide({{0.22f, 0.63f}, {0.44f, 0.7f}, {0.32f, 0.54f}}, 0.06f).Colored(kRubber))
                   .At({0.21f, 0, 0})
                   .Mirrored();
    const std::vector<Section> nose = {{0.52f, 0.7f, 0.99f, 0.235f},
                                       {0.72f, 0.71f, 0.95f, 0.21f},
                                       {0.88f, 0.73f, 0.86f, 0.13f},
                                       {0.96f, 0.75f, 0.79f, 0.03f}};
    b.Frame += Bodywork(Hull(nose)) + Flash({nose[0], nose[1]}, kChalk);
    b.Headlamp = {0, 0.79f, 0.955f};
    b.Frame += SlantedLamps(b.Headlamp, 0.17f) + Windscreen({0, 0.93f, 0.76f}, {0, 1.13f, 0.52f}, 0.17f, kGlass);
    b.Frame += (Rod({0.19f, 0.93f, 0.6f}, {0.3f, 1.04f, 0.58f}, 0.012f, 3).Colored(kRubber) +
                Bodywork(Ball({0.07f, 0.04f, 0.04f}, 6, 4).Smooth(80)).At({0.33f, 1.05f, 0.58f}))
                   .Mirrored();
    b.Frame += Saddle({{-0.42f, 0.72f, 0.82f, 0.14f}, {-0.26f, 0.68f, 0.77f, 0.155f}, {-0.06f, 0.68f, 0.78f, 0.1f}});
    const std::vector<Section> tail = {{-1.0f, 0.88f, 0.96f, 0.07f},
                                       {-0.7f, 0.76f, 0.93f, 0.17f},
                                       {-0.42f, 0.66f, 0.87f, 0.17f},
                                       {-0.36f, 0.62f, 0.72f, 0.15f}};
    b.Frame += Bodywork(Wedge(tail)) + Flash(tail, kChalk) +
               Saddle({{-0.7f, 0.88f, 0.94f, 0.08f}, {-0.45f, 0.84f, 0.9f, 0.1f}});
    b.Frame +=
        ExtrudeSide({{-0.42f, 0.7f}, {0.2f, 0.72f}, {0, 0.4f}, {-0.24f, 0.28f}}, 0.28f, 0.03f).Colored(kCharcoal);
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

/// A naked brawler: a humped tank, a lattice frame and a stub of a tail.
Blueprint Roadster() {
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
    const std::vector<Section> tank = {{-0.08f, 0.68f, 0.8f, 0.1f},
                                       {0.08f, 0.68f, 0.98f, 0.19f},
                                       {0.28f, 0.68f, 0.99f, 0.23f},
                                       {0.42f, 0.7f, 0.88f, 0.14f}};
    b.Frame += Bodywork(Wedge(tank)) + Flash(tank, kRubber);
    b.Frame += Bodywork(ExtrudeSide({{0.2f, 0.76f}, {0.42f, 0.82f}, {0.56f, 0.64f}, {0.36f, 0.58f}}, 0.04f, 0.012f))
                   .At({0.2f, 0, 0})
                   .Mirrored();
    Shape lattice = Tube({{0.12f, 0.7f, 0.36f}, {0.17f, 0.66f, -0.1f}, {0.13f, 0.76f, -0.6f}}, 0.02f, 4);
    lattice += Tube({{0.16f, 0.68f, 0.3f},
                     {0.18f, 0.5f, 0.17f},
                     {0.17f, 0.66f, 0.03f},
                     {0.18f, 0.42f, -0.18f},
                     {0.14f, 0.72f, -0.42f}},
                    0.018f, 4);
    lattice += Rod({0.18f, 0.5f, 0.17f}, {0.18f, 0.42f, -0.18f}, 0.018f, 4);
    b.Frame += Enamelled(lattice, kRed).Mirrored();
    AddCrankcase(b, {0, 0.34f, 0.03f}, {0.3f, 0.24f, 0.48f}, kCharcoal);
    b.Frame += Barrel(0.24f, 32).At({0, 0.42f, 0.14f}) + Barrel(0.24f, -22).At({0, 0.42f, -0.02f});
    b.Frame +=
        Bodywork(Wedge({{-0.08f, 0.16f, 0.22f, 0.13f}, {0.24f, 0.14f, 0.3f, 0.18f}, {0.37f, 0.15f, 0.22f, 0.08f}}));
    b.Frame += Saddle({{-0.68f, 0.82f, 0.89f, 0.09f},
                       {-0.44f, 0.76f, 0.86f, 0.14f},
                       {-0.3f, 0.67f, 0.765f, 0.16f},
                       {-0.04f, 0.68f, 0.78f, 0.1f}});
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
    b.Fork += Wedge({{0.48f, 0.76f, 0.98f, 0.13f}, {0.6f, 0.73f, 0.93f, 0.135f}, {0.68f, 0.75f, 0.85f, 0.04f}})
                  .Colored(kRubber);
    b.Fork += Bodywork(Wedge({{0.48f, 0.96f, 1.06f, 0.09f}, {0.6f, 0.88f, 0.98f, 0.13f}, {0.7f, 0.84f, 0.87f, 0.04f}}));
    b.Fork += SlantedLamps(b.Headlamp - Vec3(0, 0.01f, 0.005f), 0.135f) + Bodywork(Mudguard(b.Front, 50, 130, 0.06f));
    return b;
}

/// A tall tourer with a beak, crash bars and metal cases.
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
    b.Frame += Bodywork(Wedge({{0.5f, 0.78f, 1.08f, 0.19f},
                               {0.68f, 0.8f, 1.04f, 0.16f},
                               {0.72f, 0.8f, 0.89f, 0.13f},
                               {1.02f, 0.78f, 0.81f, 0.05f}}));
    b.Headlamp = {0, 0.96f, 0.72f};
    b.Frame += RoundLamp({0.072f, 0.96f, 0.71f}, 0.07f).Mirrored() +
               Windscreen({0, 1.03f, 0.68f}, {0, 1.38f, 0.53f}, 0.18f, kClearPane);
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
    b.Frame += Barrel(0.19f, 15).At({0, 0.46f, 0.15f});
    b.Frame +=
        Chromed(Pipe({{0.1f, 0.27f, 0.26f}, {0.25f, 0.42f, 0.35f}, {0.28f, 0.64f, 0.4f}, {0.2f, 0.6f, 0.15f}}, 0.016f))
            .Mirrored();
    Shape box = Box({0.19f, 0.32f, 0.42f}, 0.03f).Colored(Rgb(0xC9CFD6)).Glossy(0.5f);
    box += Box({0.198f, 0.025f, 0.428f}).Colored(kRubber).At({0, 0.08f, 0});
    box += Plate(Rectangle({0.1f, 0.035f}), kTailLamp).Glowing(0.5f).At({0, -0.07f, -0.214f});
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

/// An armoured night runner on barrel tyres, with fins and a jet.
Blueprint NightRunner() {
    const Color ember = Rgb(0xB45CFF);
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
    b.Frame += Beam({0.245f, 0.3f, 0.1f}, {0.26f, 0.5f, 0.2f}, {0.03f, 0.03f})
                   .Colored(ember)
                   .Glowing()
                   .Repeated(3, {0.005f, 0, 0.075f})
                   .Mirrored();
    const std::vector<Section> nose = {
        {0.5f, 0.72f, 1.0f, 0.24f}, {0.85f, 0.74f, 0.93f, 0.23f}, {1.2f, 0.68f, 0.76f, 0.12f}};
    b.Fork += Bodywork(Wedge(nose)) + Flash({nose[1], nose[2]}, ember).Glowing() +
              Windscreen({0, 0.93f, 0.8f}, {0, 1.12f, 0.52f}, 0.15f, Rgb(0x56348C));
    b.Headlamp = {0, 0.72f, 1.21f};
    b.Fork += Box({0.18f, 0.03f, 0.02f}).Colored(kHeadLamp).Glowing().At(b.Headlamp);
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
    b.Frame += (Bodywork(ExtrudeSide({{-0.58f, 0}, {-1.18f, 0.3f}, {-1.04f, 0}}, 0.035f, 0.01f)) +
                Rod({0, 0.3f, -1.18f}, {0, 0, -1.04f}, 0.016f, 4).Colored(ember).Glowing())
                   .Turned({0, 0, -38})
                   .At({0.18f, 0.83f, 0})
                   .Mirrored();
    AddSilencer(b, {0.24f, 0.42f, -0.3f}, {0.33f, 0.56f, -1.08f}, 0.085f, kIron, true);
    b.Frame += Ball({0.055f, 0.055f, 0.03f}, 8, 4).Colored(ember).Glowing().At(b.Exhaust).Mirrored();
    AddSwingarm(b, kCharcoal, 0.13f);
    b.BrakeLamp = {0.08f, 0.85f, -1.12f};
    b.Frame += Box({0.28f, 0.04f, 0.03f}).Colored(kTailLamp).Glowing().At({0, 0.85f, -1.1f});
    AddPegs(b);
    AddBars(b, kCharcoal, Mirrors::None);
    return b;
}

/// One white sweep over hubless wheels.
Blueprint Electric() {
    const Color spark = Rgb(0x24E0FF);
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
    b.Frame += Box({0.352f, 0.12f, 0.05f}).Colored(spark).Glowing().At({0, 0.4f, -0.1f}).Repeated(4, {0, 0, 0.09f});
    b.Frame += Saddle({{-0.72f, 0.84f, 0.91f, 0.1f},
                       {-0.46f, 0.76f, 0.85f, 0.14f},
                       {-0.28f, 0.68f, 0.775f, 0.15f},
                       {-0.06f, 0.72f, 0.83f, 0.1f}},
                      kNavy);
    b.Frame += Windscreen({0, 0.92f, 0.78f}, {0, 1.13f, 0.5f}, 0.16f, Rgb(0x3FA9D0));
    b.Frame += Box({0.22f, 0.035f, 0.04f}, 0.012f).Colored(spark).Glowing().At({0, 0.815f, 0.895f});
    b.Frame += Box({0.26f, 0.04f, 0.04f}, 0.012f).Colored(kTailLamp).Glowing().At({0, 0.86f, -1.06f});
    b.Frame += Bodywork(ExtrudeSide({{-0.2f, 0.5f}, {-0.54f, 0.56f}, {-0.46f, 0.36f}, {-0.52f, 0.2f}, {-0.2f, 0.28f}},
                                    0.05f, 0.018f))
                   .At({0.15f, 0, 0})
                   .Mirrored();
    AddNumberPlate(b, {0, 0.71f, -1.05f});
    AddPegs(b);

    b.Fork += Bodywork(ExtrudeSide({{0.44f, 0.78f}, {0.58f, 0.78f}, {0.74f, 0.6f}, {0.58f, 0.48f}, {0.5f, 0.3f}}, 0.05f,
                                   0.018f))
                  .At({0.11f, 0, 0})
                  .Mirrored();
    AddBars(b, kNavy, Mirrors::Angular);
    return b;
}

}  // namespace

Blueprint DrawBike(CarType type) {
    // In the order of `CarType`.
    static constexpr std::array kDrawings{Commuter, StepThrough, Moped,  Trail,       Scooter, Cruiser,
                                          Racer,    Roadster,    Tourer, NightRunner, Electric};
    return kDrawings.at(static_cast<std::size_t>(type))();
}

}  // namespace game::art
