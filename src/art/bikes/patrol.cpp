/*
 * Dresses a finished bike for the police by changing its paint and hanging cases and a light bar
 * on its box mount. Each style takes its paint and bar size from `kTurnouts`, and both the dark
 * bar and the lit lenses are built from that row, so they stay aligned. The dark lenses belong to
 * the dress itself. The lit ones are separate nodes under "Beacons", which an animator scales in
 * turn and which stay hidden until a caller activates them.
 */
#include "art/bikes/patrol.h"

#include "art/bikes/bike.h"
#include "art/kit/kit.h"
#include "engine/animation/animator.h"
#include "foundation/data/enum_names.h"

namespace game::art {
namespace {

using engine::Clip;
using engine::Ease;

constexpr Color kPoliceGreen = Rgb(0x1E7A45);
constexpr Color kPoliceNavy = Rgb(0x1B3A6B);
constexpr Color kRedLens = Rgb(0xE0262B);
constexpr Color kBlueLens = Rgb(0x2D6BF0);
constexpr float kFlashSeconds = 0.5f;
constexpr float kBarBack = -0.22f;  ///< Behind the rack, where the rider does not hide it.

struct Turnout {
    Color Paint;
    float BarHeight;  ///< Of the light bar over the rack.
    float BarWidth;
};

// Indexed by the value of `PatrolStyle`, so the rows have to keep the order of the enum and a new
// style needs a row here.
constexpr Turnout kTurnouts[] = {
    {kChalk, 0.98f, 0.44f},
    {kPoliceNavy, 0.94f, 0.48f},
    {Rgb(0x2A2E36), 0.58f, 0.38f},
};

const Turnout& TurnoutOf(PatrolStyle style) { return kTurnouts[ToInt(style)]; }

/// A case with a band round it and the force's badge on its back.
Shape Case(Vec3 size, Color shell, Color band, bool badge) {
    Shape box = Block(size, 0.03f).Colored(shell).Glossy(0.4f);
    // Stands 0.004 proud of the shell on each side, so that the two surfaces do not coincide.
    box += Block({size.x + 0.008f, 0.07f, size.z + 0.008f}).Colored(band).At({0, size.y * 0.45f, 0});
    if (badge) {
        box += Cylinder(0.055f, 0.01f, 10)
                   .Turned({90, 0, 0})
                   .Colored(kGold)
                   .Glossy()
                   .At({0, size.y * 0.7f, -size.z / 2 - 0.005f});
        box += Cylinder(0.03f, 0.012f, 6).Turned({90, 0, 0}).Colored(band).At({0, size.y * 0.7f, -size.z / 2 - 0.01f});
    }
    return box;
}

/// The bar on its mast, with its lenses dark.
Shape LightBar(const Turnout& turnout) {
    const float top = turnout.BarHeight, half = turnout.BarWidth / 2;
    Shape bar = Rod({0, 0, -0.1f}, {0, top - 0.03f, kBarBack}, 0.016f, 5).Colored(kIron);
    bar += Box({turnout.BarWidth, 0.07f, 0.1f}, 0.01f).Colored(kCharcoal).At({0, top, kBarBack});
    // Red is on the left and blue on the right, as in `Lens`. With a bar 0.44 wide, `half` is
    // 0.22, and a lens 0.19 wide around 0.115 runs from 0.02 to 0.21.
    for (const float side : {-1.f, 1.f}) {
        const Color lens = (side < 0 ? kRedLens : kBlueLens).Shaded(0.55f);
        bar +=
            Box({half - 0.03f, 0.06f, 0.105f}).Colored(lens).Glossy().At({side * (half / 2 + 0.005f), top, kBarBack});
    }
    return bar;
}

Shape Dress(PatrolStyle style) {
    const Turnout& turnout = TurnoutOf(style);
    Shape dress = LightBar(turnout);
    switch (style) {
        case PatrolStyle::Beat:
            dress += Case({0.4f, 0.3f, 0.36f}, kChalk, kPoliceGreen, true).At({0, 0, -0.02f});
            break;
        case PatrolStyle::Highway:
            // `Mirrored` applies to this case alone, before it joins the dress, so the light bar
            // is not doubled.
            dress += Case({0.15f, 0.3f, 0.44f}, kChalk, kPoliceNavy, false).At({0.28f, -0.36f, 0.06f}).Mirrored();
            dress += Case({0.34f, 0.22f, 0.3f}, kChalk, kPoliceNavy, true).At({0, 0, -0.02f});
            break;
        case PatrolStyle::Interceptor:
            dress += Box({0.12f, 0.05f, 0.2f}, 0.01f).Colored(kChalk).At({0, 0.02f, -0.02f});
            break;
    }
    return dress.ShadedNearGround(0.1f, 0.1f);
}

Shape Lens(const Turnout& turnout, bool right) {
    const float half = turnout.BarWidth / 2;
    // Shares its middle with the dark lens in `LightBar` but is slightly larger in each direction,
    // so while it is shown it covers the dark one.
    return std::move(Box({half - 0.02f, 0.068f, 0.112f})
                         .Colored(right ? kBlueLens : kRedLens)
                         .Glowing()
                         .At({(half / 2 + 0.005f) * (right ? 1 : -1), turnout.BarHeight, kBarBack}));
}

/// A scale that is 1 for one half of the flash and 0 for the other.
engine::Curve Flash(bool firstHalf) {
    // The second key jumps at 0.25 s, halfway through the loop. Red gets `true` and is lit from 0
    // to 0.25, blue gets `false` and is lit from 0.25 to 0.5, so one of them is lit at each
    // moment.
    return {{0, firstHalf ? 1.f : 0.f}, {kFlashSeconds / 2, firstHalf ? 0.f : 1.f, Ease::Jump}};
}

}  // namespace

PatrolDress DressAsPatrol(const Bike& bike, PatrolStyle style) {
    const Turnout& turnout = TurnoutOf(style);
    bike.Renderer.Paint = turnout.Paint;
    Node& dress = bike.BoxMount.AddChild("PatrolDress");
    const std::string name = "patrol/" + NameOf(style);
    AddModel(dress, name, [style] { return Dress(style); });

    Node& beacons = dress.AddChild("Beacons");
    Node& red = beacons.AddChild("Red");
    Node& blue = beacons.AddChild("Blue");
    // Capturing by reference is sound here because `turnout` refers to a row of `kTurnouts`, which
    // outlives this call. `style` is a parameter and is copied above.
    AddModel(red, name + " red", [&turnout] { return Lens(turnout, false); });
    AddModel(blue, name + " blue", [&turnout] { return Lens(turnout, true); });
    beacons.Add<Animator>().AddState("Flashing",
                                     Clip::Loop(kFlashSeconds).Scale(red, Flash(true)).Scale(blue, Flash(false)));
    beacons.SetActive(false);
    return {beacons};
}

Bike BuildPatrolBike(Node& node, CarType type, PatrolStyle style) {
    const Bike bike = BuildBike(node, type);
    bike.Steering.SetLocalEuler({0, 8, 0});
    // The returned struct is a temporary, but its member refers to a node in the bike's tree, so
    // the reference stays valid.
    Node& beacons = DressAsPatrol(bike, style).Beacons;
    beacons.SetActive(true);
    beacons.FindChild("Blue")->SetLocalScale(0);  // A portrait catches the red lamp lit.
    return bike;
}

}  // namespace game::art
