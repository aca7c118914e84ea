/*
 * Builds the models for deliveries: a bed for cargo on a bike, cartons in several wrappings, and a
 * tick or cross on a disc. Each public function hands `AddModel` a name and a function that makes
 * the shape, and each variant has its own name.
 */
#include "art/props/delivery.h"

#include <array>

#include "art/bikes/bike.h"
#include "art/kit/kit.h"

namespace game::art {
namespace {

Shape Bed() {
    // The room for the load plus 0.02 on each side; y is the full height, not half.
    constexpr Vec3 kHalf{kLoadBedRoom.x / 2 + 0.02f, kLoadBedRoom.y, kLoadBedRoom.z / 2 + 0.02f};
    constexpr float kRail = 0.02f;
    // Sunk by half its thickness, so the load rests at y = 0.
    Shape bed = Box({2 * kHalf.x, 0.05f, 2 * kHalf.z}).Colored(kWood).At({0, -0.025f, 0});

    // From here only the right half is modelled; `Mirrored` below supplies both. Rails across the
    // bed therefore start at x = 0.
    Shape side = Box({0.04f, 0.14f, 2 * kHalf.z}).Colored(kGold).At({kHalf.x, 0.03f, 0});
    Shape rails = Rod({kHalf.x, 0.3f, kHalf.z}, {kHalf.x, kHalf.y, -kHalf.z}, kRail, 4);
    rails += Rod({kHalf.x, 0, kHalf.z}, {kHalf.x, 0.3f, kHalf.z}, kRail, 4);
    rails += Rod({kHalf.x, 0, 0}, {kHalf.x, 0.4f, 0}, kRail, 4);
    // Uprights at a third of the half width and at its edge; mirrored, they make four at even
    // spacing.
    rails += Rod({kHalf.x / 3, 0, -kHalf.z}, {kHalf.x / 3, kHalf.y, -kHalf.z}, kRail, 4)
                 .Repeated(2, {kHalf.x * 2 / 3, 0, 0});
    rails += Rod({0, kHalf.y, -kHalf.z}, {kHalf.x, kHalf.y, -kHalf.z}, kRail, 4);
    rails += Rod({0, 0.3f, kHalf.z}, {kHalf.x, 0.3f, kHalf.z}, kRail, 4);
    rails += Rod({0.45f, -0.04f, -0.3f}, {0.12f, -0.55f, 0.25f}, kRail, 4);
    side += rails.Colored(kNavy);
    side += Box({0.16f, 0.08f, 0.03f}).Colored(kTailLamp).Glowing(0.6f).At({kHalf.x - 0.14f, 0.03f, -kHalf.z - 0.02f});
    bed += side.Mirrored();
    // The end boards span the full width, so they are added after the mirroring.
    return bed + Box({2 * kHalf.x, 0.14f, 0.04f}).Colored(kGold).At({0, 0.03f, kHalf.z}).Around(kUp, 2);
}

struct Wrapping {
    Color Paper;
    Color Tape;
};
constexpr std::array kWrappings{Wrapping{Rgb(0xE0A85E), kRed}, Wrapping{kCardboard, kCream},
                                Wrapping{kChalk, kTurquoise}, Wrapping{Rgb(0xC98B4A), kNavy}};

Shape Carton(const Wrapping& wrapping) {
    Shape carton = Box(Vec3(1), 0.04f).Colored(wrapping.Paper);
    // The tapes stand 0.01 proud of the carton. One is slightly taller, so they don't share a
    // plane where they cross.
    carton += (Box({0.18f, 1.02f, 1.02f}) + Box({1.02f, 1.03f, 0.18f})).Colored(wrapping.Tape);
    carton += Plate(Rectangle({0.26f, 0.2f}), kChalk).At({0.28f, -0.2f, -0.51f}).Around(kUp, 4);
    return std::move(carton.Glowing(0.2f));
}

Shape Verdict(bool tick) {
    const auto disc = [](float radius, Color color) { return Plate(Ellipse(Vec2(radius), 18), color); };
    const Outline check{{-0.3f, 0}, {-0.08f, -0.23f}, {0.3f, 0.15f}, {0.2f, 0.25f}, {-0.08f, -0.03f}, {-0.2f, 0.1f}};
    // One slanting bar and its mirror image make the cross.
    Shape sign = tick ? Plate(check) : Plate(Rectangle({0.6f, 0.14f})).Turned({0, 0, 45}).Mirrored();
    // The layers step towards negative z, the side they are seen from, so none lies in another's
    // plane.
    Shape verdict = disc(0.5f, kCream) + disc(0.44f, tick ? kGreen : kRed).At({0, 0, -0.01f});
    verdict += sign.Colored(kCream).At({0, 0, -0.02f});
    return std::move(verdict.Glowing());
}

}  // namespace

Node& AddLoadBed(const Bike& bike) {
    // Placed from the passenger's seat, so it follows where each bike has it.
    Node& bed = bike.Body.AddChild("LoadBed", bike.Pillion.LocalPosition() + Vec3(0, 0.13f, -0.45f));
    AddModel(bed, "props/load bed", Bed);
    return bed;
}

void BuildCarton(Node& node, int look) {
    // Any number picks a wrapping: 5 gives 1, and -1 gives 3 with four wrappings.
    const std::size_t index = look % kWrappings.size();
    AddModel(node, "props/carton " + std::to_string(index), [index] { return Carton(kWrappings[index]); });
}

void BuildVerdict(Node& node, bool tick) {
    AddModel(node, tick ? "props/tick" : "props/cross", [tick] { return Verdict(tick); }).CastsShadow = false;
}

}  // namespace game::art
