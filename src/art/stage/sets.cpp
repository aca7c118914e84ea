/*
 * Builds what the menus put on a spot: a turntable, a workshop, a club entrance, a courier with
 * his parcels, and a bike whose wheels turn. Fixed gear is put together by functions that return a
 * `Shape`, which are handed to `AddModel` under a name, while people, cars and cartons get nodes
 * of their own. The workshop, the carpet and the loose parcels hang from `AddSquareOn`, which
 * undoes the spot's turn; the turntable and the courier's bike keep it.
 */
#include "art/stage/sets.h"

#include "art/bikes/bike.h"
#include "art/cars/car.h"
#include "art/kit/kit.h"
#include "art/people/figure.h"
#include "art/props/delivery.h"
#include "art/stage/street_stage.h"
#include "engine/animation/animator.h"
#include "engine/render/effects.h"

namespace game::art {
namespace {

// Used both for the deck's upper face and for the "Top" node, so that what stands on the turntable
// touches it.
constexpr float kDeckHeight = 0.08f;

/// A child of `spot` that has the street's axes, so that a set is laid out as the camera sees it.
Node& AddSquareOn(Node& spot, std::string name) {
    Node& node = spot.AddChild(std::move(name));
    // Only the spot's own turn is cancelled: under a spot at yaw 245 the child is turned back by
    // 245, which leaves it square to the spot's parent.
    node.SetLocalRotation(glm::inverse(spot.LocalRotation()));
    return node;
}

Node& Stand(Node& set, std::string name, Vec3 place, float yaw) {
    Node& node = set.AddChild(std::move(name), place);
    node.SetLocalEuler({0, yaw, 0});
    return node;
}

Shape Deck() {
    constexpr int kSides = 32;
    const auto ring = [](float outer, float inner) {
        return Lathe({{outer, kDeckHeight}, {inner, kDeckHeight}}, kSides);
    };
    const auto chequered = [](Color a, Color b) {
        return [a, b](Vec3 centre, Vec3) {
            // The angle is a share of a turn from -0.5 to 0.5, and the 1 makes it positive before
            // the cast. Without it, sectors -1 and 0 would both be cut to 0 and two neighbours
            // would share a colour. At 45 degrees, 1.125 * 32 + 0.5 is cut to 36, which is even
            // and so takes `b`.
            const float round = std::atan2(centre.z, centre.x) / (2 * engine::kPi) + 1;
            return static_cast<int>(round * kSides + 0.5f) % 2 ? a : b;
        };
    };
    // The rim and the three rings share their radii, 1.47, 1.27 and 1.2, so a change to one has to
    // be made on both sides of the seam.
    Shape deck = Lathe({{1.62f, 0}, {1.55f, kDeckHeight}, {1.47f, kDeckHeight}}, kSides).Colored(kGold);
    deck += ring(1.47f, 1.27f).ColoredBy(chequered(kNavy, kCream));
    deck += ring(1.27f, 1.2f).Colored(kGold);
    deck += ring(1.2f, 0).Colored(kTurquoise);
    return deck;
}

Shape TyreStack(int count) {
    // Each tyre sits 0.17 above the last and 0.015 to the side, so a stack of five leans by 0.06
    // in all.
    return Torus(0.27f, 0.1f, 10, 4).Colored(kCharcoal).At({0, 0.1f, 0}).Repeated(count, {0.015f, 0.17f, 0});
}

Shape Drum(Color paint) {
    // The bands are 0.015 wider in radius than the drum, so they stand out from its side instead
    // of coinciding with it.
    return Cylinder(0.29f, 0.88f, 10).Colored(paint) +
           Cylinder(0.305f, 0.04f, 10).Colored(kChalk).At({0, 0.27f, 0}).Repeated(2, {0, 0.3f, 0});
}

Shape ToolChest() {
    // The body is centred at 0.52 and 0.8 high, so its top is at 0.92, the height at which the pot
    // and the cones are placed.
    Shape chest = Box({1.1f, 0.8f, 0.5f}, 0.03f).Colored(kRed).At({0, 0.52f, 0});
    chest += Box({0.9f, 0.03f, 0.03f}).Colored(kChrome).At({0, 0.3f, -0.26f}).Repeated(4, {0, 0.16f, 0});
    chest += Box({0.08f, 0.14f, 0.4f}).Colored(kRubber).At({0.45f, 0.07f, 0}).Mirrored();
    // No mechanic works without his tea.
    chest += Lathe({{0.09f, 0}, {0.06f, 0.06f}, {0.14f, 0.16f}, {0.13f, 0.33f}, {0.05f, 0.4f}}, 8)
                 .Colored(kGold)
                 .Glossy()
                 .At({-0.25f, 0.92f, 0});
    chest += Ball({0.09f, 0.07f, 0.09f}, 6, 4).Colored(kChalk).At({-0.25f, 1.38f, 0});
    chest += Cone(0.025f, 0.035f, 0.09f, 6).Colored(kOrange).At({0.1f, 0.92f, -0.1f}).Repeated(2, {0.14f, 0, 0.04f});
    return chest;
}

/// A board with a row of spanners and one of tins, seen from -z.
Shape ToolBoard() {
    Shape board = Box({1.9f, 1.1f, 0.05f}, 0.02f).Colored(kCardboard);
    for (int i = 0; i < 6; ++i) {
        const float length = 0.26f + 0.06f * i;
        // The spanner hangs down from its origin, so all six heads line up at y = 0.4 while the
        // lengths grow from 0.26 to 0.56.
        Shape spanner = Plate(Rectangle({0.04f, length})).At({0, -length / 2, 0}) + Plate(Ellipse(Vec2(0.055f), 6));
        spanner += Plate(Ellipse(Vec2(0.045f), 6)).At({0, -length, 0});
        board += spanner.Colored(kIron).At({-0.78f + 0.17f * i, 0.4f, -0.04f});
    }
    for (int i = 0; const Color paint : {kRed, kGold, kGreen}) {
        // `i` steps on within the expression, which puts the tins at x = 0.32, 0.54 and 0.76.
        // Their feet are at 0.05, the top of the shelf below, which is centred under the middle
        // one.
        board += Block({0.16f, 0.26f, 0.12f}).Colored(paint).At({0.32f + 0.22f * i++, 0.05f, -0.1f});
    }
    return board + Box({0.76f, 0.04f, 0.2f}).Colored(kWood).At({0.54f, 0.03f, -0.1f});
}

/// A plain wall under a striped awning, against which a bike stands out.
Shape Booth() {
    constexpr float kWidth = 7.2f;
    constexpr int kStripes = 18;
    Shape booth = Block({kWidth, 2.9f, 0.8f}).Colored(Rgb(0xF2E2C2)).At({0, 0, 0.42f});
    booth += Block({kWidth + 0.04f, 0.95f, 0.1f}).Colored(Rgb(0x3C6E9E));
    booth += Block({kWidth + 0.06f, 0.1f, 0.12f}).Colored(kGold).At({0, 0.95f, 0});
    for (int i = 0; i < kStripes; ++i) {
        // The middle of stripe `i`. Each is 7.2 / 18 = 0.4 wide, so the first is at 0.2 - 3.6 =
        // -3.4 and the last at 3.4, and together they span the booth exactly.
        const float x = (i + 0.5f) * kWidth / kStripes - kWidth / 2;
        Shape stripe = Beam({x, 2.95f, 0.1f}, {x, 2.55f, -0.9f}, {kWidth / kStripes, 0.03f});
        stripe += Plate(Arc({x, 2.55f}, kWidth / kStripes / 2, 180, 360, 4)).At({0, 0, -0.9f});
        booth += stripe.Colored(i % 2 ? kChalk : kTurquoise);
    }
    booth += Torus(0.27f, 0.07f, 12, 4)
                 .Colored(kCharcoal)
                 .Turned({90, 0, 0})
                 .At({1, 1.8f, -0.05f})
                 .Repeated(3, {0.8f, 0, 0});
    return booth + ToolBoard().At({-1.75f, 1.72f, -0.02f});
}

Shape WorkshopGear() {
    Shape gear = Booth().At({1.3f, 0, 3.4f}) + ToolChest().At({-1.1f, 0, 2.9f});
    gear += TyreStack(5).At({-2.2f, 0, 2.9f}) + TyreStack(3).At({3.9f, 0, 2.7f});
    gear += Drum(kBlue).At({2.5f, 0, 2.6f}) + Drum(kOrange).At({3.1f, 0, 2.3f});
    return gear.ShadedNearGround(0.4f);
}

// Lifted by 0.012 so that it does not lie in the same plane as the ground and flicker.
Shape Stain() { return Plate(Ellipse({1.5f, 1}, 9), kCharcoal).Turned({90, 0, 0}).At({0, 0.012f, 0}); }

Shape Carpet() {
    constexpr Color kVelvet = Rgb(0xB3202E);
    // The gold block is 0.2 larger each way and 0.01 lower than the velvet, which leaves a border
    // 0.1 wide in view all round.
    Shape set = Block({5.2f, 0.02f, 3.6f}).Colored(kGold) + Block({5, 0.03f, 3.4f}).Colored(kVelvet);
    set += Block({1.6f, 0.03f, 5.4f}).Colored(kVelvet).At({0, 0, 4.4f});
    const Shape post = Lathe({{0.16f, 0}, {0.03f, 0.08f}, {0.03f, 0.9f}, {0.07f, 0.96f}, {0, 1.04f}}, 8);
    const Shape rope = Tube(Curved({{0, 0.88f, 0}, {0.75f, 0.6f, 0}, {1.5f, 0.88f, 0}}), 0.028f, 4).Colored(kVelvet);
    // `post` is copied because it is const and the colouring works on the copy. The posts are 1.5
    // apart, which is also the span of the rope.
    Shape fence = Shape(post).Colored(kGold).Glossy().Repeated(2, {1.5f, 0, 0}) + rope;
    set += fence.At({0.95f, 0, 1.6f}).Mirrored();
    Shape tree =
        Cone(0.22f, 0.3f, 0.5f).Colored(kChalk) + Lump({0.4f, 0.8f, 0.4f}, 3, true).Colored(kGreen).At({0, 1.2f, 0});
    return set + tree.At({2.9f, 0, 2}).Mirrored();
}

/// Turns a bike's wheels by the way its node has come.
class Rolling : public Component {
public:
    explicit Rolling(const Bike& bike) : bike_(bike) {}

private:
    void LateUpdate() override {
        const Vec3 place = GetNode().Position();
        // Only movement along the bike's own forward axis counts: rolling back turns the wheels
        // back, and a shift to the side leaves them still.
        const float degrees = glm::dot(place - last_, GetNode().Forward()) * bike_.WheelDegreesPerUnit;
        bike_.FrontWheel.Rotate({degrees, 0, 0});
        bike_.RearWheel.Rotate({degrees, 0, 0});
        last_ = place;
    }

    // Held by value, since `BuildShowBike` passes a temporary that is gone once the component has
    // been added.
    Bike bike_;
    Vec3 last_{0};
};

}  // namespace

Node& BuildTurntable(Node& spot) {
    Node& table = spot.AddChild("Turntable");
    AddModel(table, "stage/deck", Deck).CastsShadow = false;
    // The clip turns the whole table, so the deck and whatever stands on "Top" sway together. Its
    // last key equals its first, which lets the loop close without a jump.
    table.Add<Animator>().AddState(
        "Swaying", engine::Clip::Loop(12).Turn(table, {{0, {0, 20, 0}}, {6, {0, -10, 0}}, {12, {0, 20, 0}}}));
    return table.AddChild("Top", {0, kDeckHeight, 0});
}

Workshop BuildWorkshop(Node& spot) {
    Node& set = AddSquareOn(spot, "Workshop");
    AddModel(set, "stage/workshop", WorkshopGear);
    BuildPassenger(Stand(set, "Mechanic", {1.55f, 0, 2.7f}, 200), PassengerType::Pirmard_m);

    // To the left of the booth, whose edge is at 1.3 - 3.6 = -2.3.
    constexpr Vec3 kBay{-4.5f, 0, 4.6f};
    Workshop workshop{.Wrecks = {}, .Stain = set.AddChild("Stain", kBay)};
    AddModel(workshop.Stain, "stage/stain", Stain).CastsShadow = false;
    for (const ObstacleCarType type : {ObstacleCarType::Pride, ObstacleCarType::Nissan, ObstacleCarType::Pegout206}) {
        // All the wrecks stand in the same bay and none is hidden here, so it is for the caller to
        // switch them on and off.
        Node& wreck = *workshop.Wrecks.emplace_back(&Stand(set, "Wreck", kBay, 115));
        BuildCar(wreck, type).BodyAnimator.SetBool("CrashObstacleCAR", true);
    }
    return workshop;
}

void BuildRedCarpet(Node& spot) {
    Node& set = AddSquareOn(spot, "Club");
    AddModel(set, "stage/carpet", Carpet);
    BuildVip(Stand(set, "Guest", {-1.3f, 0, 2.3f}, 170), 0);
    BuildVip(Stand(set, "Guest", {1.7f, 0, 2.4f}, 205), 1);
}

void BuildCourier(Node& spot, CarType bike, int rider) {
    struct Carton {
        Vec3 Foot;
        Vec3 Size;
        float Yaw;
    };
    const auto pile = [](Node& floor, std::initializer_list<Carton> cartons) {
        for (int look = 0; const Carton& carton : cartons) {
            // `Foot` is the middle of the carton's underside, so the node is raised by half the
            // height. The fourth carton of the load has its foot at 0.42, the top of the first,
            // and reaches 0.42 + 0.34 = 0.76, where the fifth one begins.
            Node& node = Stand(floor, "Carton", carton.Foot + kUp * carton.Size.y / 2.f, carton.Yaw);
            node.SetLocalScale(carton.Size);
            BuildCarton(node, look++);
        }
    };
    // The cartons get a node of their own below the bed, so that they can rock while the bed stays
    // still.
    Node& load = AddLoadBed(ParkRider(spot, bike, rider)).AddChild("Load");
    pile(load, {{{-0.28f, 0, 0.2f}, {0.5f, 0.42f, 0.46f}, 4},
                {{-0.28f, 0, -0.27f}, {0.48f, 0.36f, 0.38f}, -6},
                {{0.28f, 0, -0.05f}, {0.5f, 0.4f, 0.8f}, 2},
                {{0, 0.42f, -0.05f}, {0.55f, 0.34f, 0.5f}, 18},
                {{0.04f, 0.76f, -0.05f}, {0.34f, 0.28f, 0.34f}, -20}});
    load.Add<Animator>().AddState(
        "Swaying",
        engine::Clip::Loop(1.6f).Turn(load, {{0, {1.5f, 0, 0}}, {0.8f, {-1.5f, 0, 0}}, {1.6f, {1.5f, 0, 0}}}));

    Node& waiting = AddSquareOn(spot, "Parcels");
    waiting.Translate({0.95f, 0, -0.65f});
    waiting.Add<engine::BlobShadow>(Vec2(1.4f, 1));
    pile(waiting, {{{-0.2f, 0, 0}, {0.5f, 0.36f, 0.42f}, 20},
                   {{0.3f, 0, -0.15f}, {0.32f, 0.26f, 0.32f}, -25},
                   {{-0.2f, 0.36f, 0}, {0.3f, 0.22f, 0.3f}, 55}});
}

// The component sits on the node that the bike is built into, so that is the node to move.
void BuildShowBike(Node& node, CarType type) { node.Add<Rolling>(BuildBike(node, type)); }

}  // namespace game::art
