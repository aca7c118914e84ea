/*
 * Models street furniture out of simple solids, in code alone. Each builder starts an empty
 * `Scenery` or takes over another's, adds coloured shapes to its groups such as `Bulk`, `Trim` and
 * `Signs`, and returns it by value, so nothing is shared between calls. Shadow casters are
 * separate, simpler solids given by hand, so a part that is moved or resized may need its caster
 * changed as well. Variation comes only from the seeds passed in, which makes the same arguments
 * give the same object.
 */
#include "art/city/furniture.h"

#include "art/city/street.h"

namespace game::art {

namespace {

/// Cool and dark below, warm and bright on top. A little glow stands for the light that leaves let through.
Shape Foliage(Vec3 centre, Vec3 radii, Color green, int seed, bool fine) {
    return std::move(Lump(radii, seed, fine)
                         .Colored(green)
                         .Graded({0.66f, 0.78f, 0.8f}, {1.22f, 1.14f, 0.95f})
                         .Glowing(0.22f)
                         .At(centre));
}

// Both rings lie level however the bough leans, so a bough that runs nearly flat comes out thinner
// than its radii suggest.
Shape Bough(Vec3 from, Vec3 to, float radius, float endRadius, int sides) {
    return Loft({RingY(Ellipse(Vec2(radius), sides), from), RingY(Ellipse(Vec2(endRadius), sides), to)}, true);
}

}  // namespace

// All choices come from one random sequence: green, size, fork, then the crowns. An extra draw, or
// a new order, changes the look of each tree after that point. `Trim` gets the detailed tree and
// `Coarse` a rough one with the same trunk line.
Scenery PlaneTree(int seed) {
    constexpr std::array kGreens{Rgb(0x62AE3E), Rgb(0x7DBB42), Rgb(0x4FA046), Rgb(0x8FBF3C), Rgb(0x58A83F)};
    constexpr Color kBark = Rgb(0xC9B896);
    engine::RandomSource random(seed);
    const Color green = random.Pick(kGreens);
    const float size = random.Range(0.9f, 1.1f);
    const Vec3 fork(random.Range(-0.15f, 0.15f), 4.3f * size, -0.15f);

    Scenery tree{.CoarseAtLowDetail = true};
    tree.Trim += Bough(Vec3(0), fork, 0.24f, 0.16f, 6).Colored(kBark).Graded({0.62f, 0.58f, 0.55f}, engine::kWhite);
    // `Coarse` gets no boughs, so its trunk runs 1.5 beyond the fork to narrow the gap below the
    // crowns.
    tree.Coarse += Bough(Vec3(0), fork + kUp * 1.5f, 0.26f, 0.16f, 3).Colored(kBark.Shaded(0.8f));
    tree.CastBox({-0.14f, 0, -0.14f}, {0.14f, fork.y + 1, 0.14f});

    // Adds one clump of leaves with its shade. `lumps` serves twice, as the seed of the clump and
    // as the angle in degrees where its ring of shade balls starts. A large clump also goes into
    // `Coarse`, 15% bigger to make up for the plainer shape.
    const auto crown = [&](Vec3 centre, float radius, float shade, bool large) {
        const Vec3 radii = Vec3(1, 0.86f, 1) * radius;
        const int lumps = random.Int(0, 100);
        tree.Trim += Foliage(centre, radii, green.Shaded(shade), lumps, large);
        if (large) tree.Coarse += Foliage(centre, radii * 1.15f, green.Shaded(shade), lumps, false);
        // Smaller patches, with light between them, make the shade look leafy.
        tree.CastBall(centre, radius * 0.62f);
        // The ring lies at 0.85 of the radius with balls of 0.34, so it just overlaps the middle
        // ball (0.62 + 0.34 = 0.96) and reaches out to 1.19. A large crown spreads its balls over
        // 240 degrees in two steps, which sets them 120 apart.
        for (const Vec2& way : Arc({0, 0}, radius * 0.85f, lumps, lumps + (large ? 240 : 170), large ? 2 : 1)) {
            tree.CastBall(centre + Vec3(way.x, way.x * 0.1f, way.y), radius * 0.34f);
        }
    };
    crown(fork + Vec3(0, 3.4f, -0.2f) * size, 1.65f * size, 1.05f, true);
    // In radians, 6.3 is about one full turn, so the four side crowns can begin at any angle.
    const float start = random.Range(0, 6.3f);
    for (int i = 0; i < 4; ++i) {
        const bool large = i % 2 == 0;
        const float angle = start + i * engine::kPi / 2;
        const Vec3 centre =
            fork + Vec3(std::cos(angle) * 1.45f, random.Range(1.5f, 2.4f), std::sin(angle) * 1.15f) * size;
        crown(centre, (large ? 1.35f : 1.05f) * size, random.Range(0.88f, 1.02f), large);
        // The first side crown has no bough. The others start 0.3 below the fork, which buries
        // their ends in the trunk.
        if (i > 0) tree.Trim += Bough(fork - kUp * 0.3f, centre, 0.13f, 0.06f, 3).Colored(kBark);
    }
    return tree;
}

// The outline scales with the height, apart from the foot of 0.2. At a height of 9 the tree is
// widest, 1.26, at 1.98 above the ground.
Scenery Cypress(float height) {
    Scenery tree;
    const float radius = height * 0.14f;
    tree.Bulk += Lathe({{0.2f, 0}, {radius, height * 0.22f}, {radius * 0.75f, height * 0.58f}, {0, height}}, 6)
                     .Colored(Rgb(0x2F8450))
                     .Graded({0.7f, 0.75f, 0.8f}, {1.25f, 1.2f, 1})
                     .Glowing(0.15f);
    // One caster made of points: a ring of the widest radius at height 1, and then the tip, which
    // has to join that same list.
    tree.Casters.push_back(RingY(Ellipse(Vec2(radius), 6), kUp));
    tree.Casters.back().push_back(kUp * height);
    return tree;
}

// The trunk ends at the crown's centre, so no gap can show between them. Both crowns use the same
// seed, and the coarse one is 8% larger.
Scenery GardenTree(Color crown, int seed) {
    const Vec3 centre(0, 3.9f, 0), radii(1.9f, 1.55f, 1.9f);
    Scenery tree;
    tree.Bulk += Bough(Vec3(0), centre, 0.2f, 0.1f, 4).Colored(kLeather);
    tree.Trim += Foliage(centre, radii, crown, seed, true);
    tree.Coarse += Foliage(centre, radii * 1.08f, crown, seed, false);
    tree.CastBall(centre, radii.x);
    return tree;
}

Scenery StreetLamp(Color banner) {
    constexpr Color kPole = Rgb(0x3E5560);
    const Vec3 knee(0, 6.4f, 0), elbow(0, 7.3f, -0.8f), head(0, 7.5f, -2.3f);
    Scenery lamp;
    lamp.Bulk += Bough(Vec3(0), knee, 0.11f, 0.07f, 4).Colored(kPole);
    lamp.Bulk += Wire(knee, elbow, 0.07f, kPole) + Wire(elbow, head, 0.06f, kPole);
    lamp.Trim += Bough(Vec3(0), kUp, 0.2f, 0.13f, 6).Colored(kPole);
    // Only the underside has a normal that points straight down, so it alone takes the colour of
    // light.
    lamp.Bulk += Box({0.38f, 0.16f, 0.95f})
                     .Tapered({0.6f, 0.8f})
                     .ColoredBy([&](Vec3, Vec3 normal) { return normal.y < -0.9f ? kHeadLamp : kPole; })
                     .At(head);
    // Makes a cloth that can be read from both directions along the street. `Around` adds a second
    // copy half a turn about the origin, so `out` must be applied before it, to lift both copies
    // off the cloth behind, and the move to the side of the pole after it. With a half width of
    // 0.34 the banner then hangs from z = -0.82 to -0.14, clear of the pole.
    const auto cloth = [](const Outline& outline, Color color, float out) {
        return Plate(outline, color)
            .At({0, 0, -out})
            .Around(kUp, 2)
            .Glowing(0.4f)
            .Turned({0, 90, 0})
            .At({0, 0, -0.48f});
    };
    lamp.Bulk += cloth({{-0.34f, 5.7f}, {0.34f, 5.7f}, {0.34f, 4.2f}, {0, 3.85f}, {-0.34f, 4.2f}}, banner, 0);
    lamp.Trim += cloth({{0, 5.3f}, {0.22f, 4.9f}, {0, 4.5f}, {-0.22f, 4.9f}}, kCream, 0.02f);
    lamp.CastBox({-0.07f, 0, -0.07f}, {0.07f, knee.y, 0.07f});
    return lamp;
}

Scenery CharityBox() {
    constexpr Color kBoxBlue = Rgb(0x1E8AD6);
    Scenery box;
    box.Trim += Post(Vec3(0), 0.95f, 0.1f, kBoxBlue);
    box.Trim += Lathe({{0.08f, 0.85f}, {0.33f, 1.1f}}, 6).Colored(kGold);
    box.Trim += Lathe({{0.33f, 1.1f}, {0.33f, 1.5f}}, 6).Colored(kBoxBlue);
    box.Trim += Lathe({{0.39f, 1.5f}, {0, 1.75f}}, 6).Colored(kGold);
    // This acts on what `Trim` holds by now, so it has to follow the last part.
    box.Trim.Glowing(0.2f);
    box.CastBall(kUp * 1.2f, 0.35f);
    return box;
}

// Ledge depths count towards -z. The seat therefore runs from z = -0.3 to 0.25, and the negative
// depth of the back rest puts it from 0.22 to 0.3.
Scenery Bench() {
    Scenery bench;
    AddLedge(bench.Props, Area::Around(0, 1.9f, 0.4f, 0.09f), 0.3f, kWood, -0.25f);
    AddLedge(bench.Props, Area::Around(0, 1.9f, 0.6f, 0.35f), -0.22f, kWood, -0.3f);
    for (const float x : {-0.75f, 0.75f})
        AddLedge(bench.Props, Area::Around(x, 0.1f, 0, 0.4f), 0.25f, kCharcoal, -0.3f);
    return bench;
}

// Builds on a finished bench, moved back by 0.3 to stand under the roof. Only the roof gets a
// caster of its own here, a thin slab at its lower edge.
Scenery BusStop() {
    Scenery stop = Bench().Placed({0, 0, 0.3f});
    stop.Bulk += ExtrudeSide({{-0.9f, 2.55f}, {-0.6f, 2.85f}, {0.3f, 2.9f}, {0.8f, 2.55f}}, 4.4f).Colored(kRed);
    AddPanel(stop.Bulk, Area::Around(0, 4, 0.3f, 2.3f), -0.7f, Rgb(0x8DBFD0), Rgb(0xCFEAF0));
    for (const float end : {-1.f, 1.f}) {
        stop.Bulk += BoxBetween({end * 2, 0, -0.6f}, {end * 2.12f, 2.55f, 0.75f}).Colored(kCharcoal);
        stop.Signs += MuralPlate(Mural::Tea, 1.2f).Turned({0, end * -90, 0}).At({end * 2.16f, 1.45f, 0.07f});
    }
    stop.Signs += BoardPlate(Board::Bus, 2.4f).At({0, 3.1f, -0.62f});
    stop.CastBox({-2.2f, 2.5f, -0.9f}, {2.2f, 2.6f, 0.8f});
    return stop;
}

Scenery Kiosk() {
    constexpr std::array kPapers{kChalk, Rgb(0xF29CB0), Rgb(0x9ED2F0), kCream, kRed};
    Scenery kiosk;
    kiosk.Bulk += Block({2.6f, 2.6f, 1.5f}).Colored(kGold).ShadedNearGround(2.6f, 0.25f);
    kiosk.Bulk += Box({3.2f, 0.6f, 2.2f}).Tapered({0.5f, 0.3f}).Colored(kGreen).At({0, 2.9f, 0});
    Shape face =
        WindowPlate(Trade::Books, {1.3f, 1}).At({0, 1.5f, 0}) + BoardPlate(Board::Kiosk, 1.45f).At({0, 2.3f, 0});
    // The copy is needed because these calls change the shape they are made on, and the next
    // statement wants the plate still at the origin. The pair ends up at x = -1.33 and 1.33, just
    // outside the walls at 1.3.
    kiosk.Signs += Shape(face).At({0, 0, -1.33f}).Around(kUp, 2).Turned({0, 90, 0});
    kiosk.Signs += face.Scaled({1.4f, 1, 1}).At({0, 0, -0.78f});
    for (int i = 0; i < 5; ++i)
        AddLedge(kiosk.Props, Area::Around(i * 0.5f - 1, 0.4f, 0, 0.25f), 1.2f, kPapers[i], 0.8f);
    kiosk.CastBox({-1.4f, 0, -0.9f}, {1.4f, 2.8f, 0.9f});
    return kiosk;
}

// Reads the leaf mesh three vertices at a time, each three being one face, and lays a square
// blossom on the faces it keeps. `corners` refers into `shrub`, so the blossoms are gathered apart
// and joined only after the loop.
Shape Shrub(Vec3 radii, Color blooms, int seed) {
    Shape shrub = Foliage(Vec3(0), radii, Rgb(0x55A845), seed, false);
    // Each blossom lies on one of its faces.
    Shape blossoms;
    const std::vector<engine::Vertex>& corners = shrub.Data.Vertices;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 normal = corners[i].Normal,
                   middle = (corners[i].Position + corners[i + 1].Position + corners[i + 2].Position) / 3.f;
        // Faces that look down or to the back (+z) stay bare.
        if (normal.y < -0.3f || normal.z > 0.5f) continue;
        // Both vectors lie in the face and have the same length, 0.3 of the height radius: 0.108
        // for the shrubs of a flower bed. The small lift along the normal keeps the blossom from
        // flickering against the leaves.
        const Vec3 across = glm::normalize(corners[i].Position - middle) * radii.y * 0.3f,
                   along = glm::cross(normal, across);
        const Vec3 at = middle + normal * 0.02f;
        blossoms.Face({at + across, at + along, at - across, at - along}, blooms);
    }
    return shrub + blossoms.Glowing(0.6f);
}

Scenery FlowerBed(Color blooms) {
    Scenery bed;
    bed.Props += Block({2.1f, 0.35f, 0.6f}).Tapered({1.05f, 1.15f}).Colored(Rgb(0xC9744C)).ShadedNearGround(0.35f);
    bed.Props += Shrub({0.62f, 0.36f, 0.36f}, blooms, 2).At({-0.5f, 0.52f, 0}).Repeated(2, kRight);
    return bed;
}

Scenery Footbridge(Color paint, Board banner) {
    constexpr float kReach = 9.6f, kDeck = 7, kRoof = 9.2f, kHalfWidth = 1;
    constexpr int kPanels = 12;
    Scenery bridge;
    bridge.Bulk += BoxBetween({-kReach, kDeck - 0.4f, -kHalfWidth}, {kReach, kDeck, kHalfWidth}).Colored(paint);
    bridge.Bulk +=
        ExtrudeSide({{-1.25f, kRoof}, {-0.6f, kRoof + 0.45f}, {0.6f, kRoof + 0.45f}, {1.25f, kRoof}}, 2 * kReach)
            .Colored(kChalk);
    // The truss zigzags between deck and roof: even joints are low, odd ones high, 1.6 apart.
    // Joint 0 is at x = -9.6 and joint 12 at 9.6, both on the deck, so `kPanels` has to stay even
    // for the ends to match.
    for (int i = 0; i < kPanels; ++i) {
        const auto joint = [](int n, float z) {
            return Vec3(kReach * (2.f * n / kPanels - 1), n % 2 ? kRoof : kDeck, z);
        };
        bridge.Bulk += Wire(joint(i, -kHalfWidth), joint(i + 1, -kHalfWidth), 0.1f, paint);
        bridge.Trim += Wire(joint(i, kHalfWidth), joint(i + 1, kHalfWidth), 0.1f, paint);
    }
    bridge.Bulk += BoxBetween({-4.1f, kDeck - 0.5f, -1.2f}, {4.1f, kDeck + 1.7f, -1.1f}).Colored(kChalk);
    bridge.Signs += BoardPlate(banner, 8).At({0, kDeck + 0.6f, -1.25f});

    // The stairs come down towards the rider on both pavements.
    Shape stairs = Post({7.7f, 0, 0}, kDeck, 0.4f, paint);
    stairs += Beam({8.8f, 0, -10.5f}, {8.8f, kDeck - 0.15f, -kHalfWidth}, {1.4f, 0.25f}).Colored(kConcrete);
    stairs += Beam({8.1f, 0.4f, -10.5f}, {8.1f, kDeck + 0.3f, -kHalfWidth}, {0.1f, 0.85f}).Colored(paint);
    bridge.Bulk += stairs.Mirrored();
    Shape step;
    AddPanel(step, {8.15f, 9.5f, 0.3f, 0.5f}, 10.4f, kIron);
    // Each step adds a seventeenth of the climb, about 0.40 up and 0.56 along, which is the slope
    // of the beam beneath. A change to that beam's ends has to be made here too.
    bridge.Trim += step.Repeated(16, Vec3(0, kDeck - 0.15f, 9.5f) / 17.f).Mirrored();
    bridge.CastBox({-kReach, kDeck, -kHalfWidth}, {kReach, kRoof, kHalfWidth});
    return bridge;
}

Scenery RouteGantry(Board left, Board right) {
    constexpr float kLeg = kPavementX + 0.2f, kBeam = 7;
    Scenery gantry;
    gantry.Bulk += Post({kLeg, 0, 0}, kBeam + 0.9f, 0.28f, kSteel).Mirrored();
    gantry.Bulk += Wire({-kLeg, kBeam, 0}, {kLeg, kBeam, 0}, 0.1f, kSteel).Repeated(2, kUp * 0.8f);
    for (int i = 0; i < 14; ++i) {
        const auto joint = [](int n) { return Vec3(kLeg * (n / 7.f - 1), kBeam + n % 2 * 0.8f, 0); };
        gantry.Trim += Wire(joint(i), joint(i + 1), 0.05f, kSteel);
    }
    // Boards 5.2 wide at 2.75 from the middle leave a gap of 0.3 between them. Only the boards
    // cast a shadow, not the legs or beams.
    for (const auto& [board, x] : {std::pair{left, -2.75f}, std::pair{right, 2.75f}}) {
        gantry.Bulk += Box({5.2f, 1.3f, 0.08f}).Colored(kSteel).At({x, kBeam + 0.3f, -0.16f});
        gantry.Signs += BoardPlate(board, 5.2f).At({x, kBeam + 0.3f, -0.24f});
        gantry.CastBox({x - 2.6f, kBeam - 0.3f, -0.1f}, {x + 2.6f, kBeam + 1, 0.1f});
    }
    return gantry;
}

Scenery Bunting() {
    constexpr std::array kFlags{kRed, kGold, kTurquoise, kChalk, kGreen, kOrange};
    constexpr int kCount = 26;
    // The line sags as a parabola, from 8.7 at the walls to 7 in the middle, and crosses at a
    // slant, from z = -1.5 to 1.5. `i` is a float so that flags can hang between knots.
    const auto knot = [](float i) {
        const float along = 2 * i / kCount - 1;
        return Vec3(along * kFacadeX, 7 + along * along * 1.7f, along * 1.5f);
    };
    Scenery line;
    for (int i = 0; i < kCount; ++i) {
        line.Bulk.Face({knot(i + 0.1f), knot(i + 0.9f), knot(i + 0.5f) - kUp * 0.7f}, kFlags[i % kFlags.size()]);
        // One wire spans two flags, so `kCount` must be even: the wire from 24 ends at 26, the
        // last knot.
        if (i % 2 == 0) line.Trim += Wire(knot(i), knot(i + 2), 0.025f, kCharcoal);
    }
    line.Bulk.Glowing(0.6f).TwoSided();
    return line;
}

}  // namespace game::art
