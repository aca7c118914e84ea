/*
 * Builds a motorcycle's parts as shapes and adds them to a blueprint. The functions that return a
 * `Shape` work from sizes alone. The Add functions read points such as `Head`, `Grip` and the
 * axles from the blueprint and append to its `Fork` or `Frame`, so those points have to be set
 * first. Some also write a point back: `Headlamp`, `Exhaust` or `BrakeLamp`. Here x runs across
 * the bike, y up and z ahead, and a part that comes in pairs is modelled on one side and mirrored.
 */
#include "art/bikes/parts.h"

#include <cmath>

namespace game::art::parts {
namespace {

// A multiple of three, so that the light tread pieces in `Tyre` keep their spacing where the
// circle closes. The ring in `Spokes` shares the count, so its corners meet the tyre's.
constexpr int kWheelSides = 18;
constexpr Vec3 kOnItsSide{0, 0, 90};
constexpr Vec3 kFacingAhead{90, 0, 0};

/// `outline` runs from -1 to 1 both ways and is fitted to each cut.
Shape Skin(const std::vector<Section>& cuts, const Outline& outline) {
    std::vector<std::vector<Vec3>> rings;
    for (const Section& cut : cuts) {
        Outline fitted;
        // Puts -1 on `Bottom` and 1 on `Top`: for a cut from 0.6 to 0.8, y is scaled by 0.1 and
        // then moved up by 0.7. Each ring gets as many points as the outline.
        for (const Vec2& point : outline) fitted.push_back(point * Vec2(cut.HalfWidth, (cut.Top - cut.Bottom) / 2));
        rings.push_back(RingZ(fitted, {0, (cut.Top + cut.Bottom) / 2, cut.Z}));
    }
    return Loft(rings);
}

/// Completes the right half of an outline.
Outline Symmetric(Outline half) {
    // Walks back from the last point, so that the left half carries on where the right one ended
    // and the outline stays one loop; five points become ten. A point at x 0 would come out twice.
    for (auto i = half.size(); i-- > 0;) half.push_back({-half[i].x, half[i].y});
    return half;
}

Shape Tyre(const WheelPlan& wheel) {
    const float r = wheel.Radius, w = wheel.Width / 2, rim = r - wheel.Sidewall,
                shoulder = r - wheel.Sidewall * (wheel.Whitewall ? 0.55f : 0.35f);
    Shape tyre =
        Lathe({{rim, -w * 0.8f}, {shoulder, -w}, {r, -w * 0.45f}, {r, w * 0.45f}, {shoulder, w}, {rim, w * 0.8f}},
              kWheelSides);
    // Every third piece of the tread is lighter, so that the wheel is seen to turn from behind.
    tyre.Smooth(70).ColoredBy([&](Vec3 centre, Vec3) {
        // A flat side of an 18-sided ring has its middle at 0.985 of its corners' radius, the
        // cosine of 10 degrees. The factor thus picks the faces between rim and shoulder and
        // leaves those further out dark.
        if (wheel.Whitewall && glm::length(Vec2(centre.x, centre.z)) < shoulder * 0.985f) return kChalk;
        // Turns the angle into a piece number: along +x the angle is 0, which gives 9.25 and so
        // piece 9, a light one. The quarter keeps a centre on a whole number from rounding down.
        // At the seam both 0 and 18 divide by three, so the colours agree.
        const int piece =
            static_cast<int>((std::atan2(centre.z, centre.x) / engine::kPi + 1) * kWheelSides / 2 + 0.25f);
        return std::abs(centre.y) < w * 0.3f && piece % 3 == 0 ? kRubber.Shaded(1.35f) : kRubber;
    });
    if (wheel.Knobbly) {
        tyre += Box({0.04f, wheel.Width * 0.95f, 0.055f})
                    .Without(-kRight)
                    .Colored(kRubber)
                    .At({r - 0.012f, 0, 0})
                    .Around(kUp, kWheelSides);
    }
    return tyre;
}

/// What lies inside the tyre, flat around the y axis.
Shape Spokes(const WheelPlan& wheel) {
    // 0.4 of the width is 0.8 of half of it, the same edge that `Tyre` ends on, so tyre and ring
    // meet without a gap. Change the two together.
    const float rim = wheel.Radius - wheel.Sidewall, w = wheel.Width * 0.4f;
    Shape ring = Lathe({{rim, w}, {rim - 0.035f, w * 0.6f}, {rim - 0.035f, -w * 0.6f}, {rim, -w}}, kWheelSides);
    ring.Smooth(30).Colored(wheel.Rim).Glossy();
    const Shape hub = Drum({0, 0, 0}, 0.07f, w * 2 + 0.02f, 8).Turned(kOnItsSide).Colored(kSteel).Glossy();
    switch (wheel.Kind) {
        case WheelPlan::Style::Wire:
            return ring + hub + Chromed(Rod({0.04f, 0, 0.04f}, {rim - 0.02f, 0, 0}, 0.008f, 3)).Around(kUp, 12);
        case WheelPlan::Style::Alloy:
            return ring + hub + Drum({0, 0, 0}, rim * 0.58f, 0.05f, 12).Turned(kOnItsSide).Colored(kIron).Glossy() +
                   Enamelled(Beam({0, 0, 0}, {rim - 0.02f, 0, 0}, {0.04f, 0.06f}), wheel.Rim).Around(kUp, 5);
        case WheelPlan::Style::Disc:
            return ring + hub + Drum({0, 0, 0}, rim - 0.02f, w, 12).Turned(kOnItsSide).Colored(kCharcoal) +
                   Enamelled(Beam({0, 0, 0}, {rim - 0.02f, 0, 0}, {rim * 0.45f, w * 1.3f}), wheel.Rim).Around(kUp, 5);
        case WheelPlan::Style::Hubless:
            return ring.Glowing().ColoredBy(
                [&](Vec3 centre, Vec3) { return std::abs(centre.z) < rim * 0.25f ? kChalk : wheel.Rim; });
    }
    return ring;
}

}  // namespace

Shape Bodywork(Shape shape) { return shape.Painted().Glossy(0.45f); }
Shape Chromed(Shape shape) { return shape.Colored(kChrome.Shaded(0.88f)).Glossy(); }
Shape Enamelled(Shape shape, Color color) { return shape.Colored(color).Glossy(0.45f); }

Shape Hull(const std::vector<Section>& cuts) {
    return Skin(cuts, Symmetric({{0.7f, -1}, {1, -0.4f}, {1, 0.25f}, {0.8f, 0.75f}, {0.35f, 1}})).Smooth(55);
}

Shape Saddle(const std::vector<Section>& cuts, Color color) { return Hull(cuts).Colored(color).Glossy(0.15f); }

Shape Wedge(const std::vector<Section>& cuts) {
    return Skin(cuts, Symmetric({{0.55f, -1}, {1, -0.4f}, {1, 0.25f}, {0.45f, 1}}));
}

Shape Flash(const std::vector<Section>& cuts, Color color) {
    // The outlines of `Hull` and `Wedge` are upright from 0.3 to 0.625 of the height. The stripe's
    // shares, 0.38 and 0.6, stay within that, so the skin there is exactly `HalfWidth` out and
    // 0.004 lifts the stripe clear of it.
    const auto flank = [](const Section& cut, float share) {
        return Vec3(cut.HalfWidth + 0.004f, engine::Lerp(cut.Bottom, cut.Top, share), cut.Z);
    };
    Shape stripe;
    // Joins each cut to the one before it, so a single cut gives no stripe. The cuts have to run
    // from back to front, or the faces are wound the wrong way round.
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Section &back = cuts[i - 1], &ahead = cuts[i];
        stripe.Face({flank(back, 0.38f), flank(back, 0.6f), flank(ahead, 0.6f), flank(ahead, 0.38f)}, color);
    }
    return stripe.Mirrored().Smooth().Glossy(0.45f);
}

Shape Drum(Vec3 centre, float radius, float width, int sides) {
    // The cylinder stands on its base, so it is lowered by half its width before the turn. The
    // move to `centre` comes last, or the turn would swing it about the origin.
    return Cylinder(radius, width, sides).At({0, -width / 2, 0}).Turned(kOnItsSide).At(centre).Smooth(50);
}

Shape Pipe(const std::vector<Vec3>& path, float radius) { return Tube(Curved(path, 2), radius, 5).Smooth(80); }

Shape Mudguard(const WheelPlan& wheel, float from, float to, float depth) {
    const float w = wheel.Width / 2 + 0.025f, r = wheel.Radius + 0.06f;
    // Heights count from the crown at `r`. With the default depth of 0.04 the lips hang 0.06 below
    // it, level with the tread's radius, and 0.025 clear of the tyre's sides.
    const Outline profile = Symmetric({{w * 0.85f, -0.025f}, {w, -0.02f - depth}, {w * 0.7f, 0}});
    // Keeps each step under 22 degrees: from 20 to 130 gives 110 / 22 = 5, plus one, so six steps
    // of about 18.
    const int steps = static_cast<int>((to - from) / 22) + 1;
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& outwards : Arc({0, 0}, 1, from, to, steps)) {
        auto& ring = rings.emplace_back();
        for (const Vec2& p : profile) {
            ring.push_back(wheel.Axle() + Vec3(p.x, outwards.y * (r + p.y), outwards.x * (r + p.y)));
        }
    }
    return Loft(rings).Smooth(75);
}

Shape Wheel(const WheelPlan& wheel) { return (Tyre(wheel) + Spokes(wheel)).Turned(kOnItsSide); }

Shape Barrel(float height, float tilt) {
    Shape barrel = Block({0.14f, height, 0.12f}).Colored(kRubber);
    // The fins are 0.04 apart but counted by 0.045, so the top one stays below the barrel's head:
    // a height of 0.3 gives six, the last at 0.24. Below 0.045 there are none.
    const int fins = static_cast<int>(height / 0.045f);
    barrel += Box({0.21f, 0.018f, 0.18f}).Colored(kSteel).At({0, 0.04f, 0}).Repeated(fins, {0, 0.04f, 0});
    barrel += Chromed(Block({0.17f, 0.05f, 0.15f}).Tapered({0.75f, 0.75f})).At({0, height - 0.02f, 0});
    return barrel.Turned({tilt, 0, 0});
}

Shape RoundLamp(Vec3 centre, float radius) {
    const float r = radius;
    // The lens starts at the shell's last point, so the two join. Its tip lies half a radius ahead
    // of the centre, which is where `AddRoundHeadlamp` puts `Headlamp`.
    Shape lamp = Chromed(Lathe({{0, -1.1f * r}, {0.8f * r, -0.6f * r}, {r, 0.25f * r}, {0.82f * r, 0.3f * r}}, 10));
    lamp += Lathe({{0.82f * r, 0.3f * r}, {0, 0.5f * r}}, 10).Colored(kHeadLamp).Glowing();
    return lamp.Smooth().Turned(kFacingAhead).At(centre);
}

Shape Windscreen(Vec3 foot, Vec3 top, float halfWidth, Color color) {
    const auto point = [&](float across, float up) {
        // `across` goes from -1 to 1 and `up` from 0 to 1. A top corner lies at 0.75 of the
        // half-width, 0.86 of the way from `foot` to `top`, and is set back by 0.4 of the
        // half-width.
        const float narrowing = 1 - 0.25f * up * up, rounding = 1 - 0.14f * across * across;
        return engine::Lerp(foot, top, up * rounding) +
               Vec3(across * halfWidth * narrowing, 0, -0.4f * halfWidth * across * across);
    };
    Shape pane;
    for (const float x : {-1.0f, -0.5f, 0.0f, 0.5f}) {
        for (const float y : {0.0f, 0.5f}) {
            pane.Face({point(x, y), point(x + 0.5f, y), point(x + 0.5f, y + 0.5f), point(x, y + 0.5f)}, color);
        }
    }
    return pane.Smooth().Graded(Rgb(0xC8D4DC), engine::kWhite).Glossy(0.4f).Glowing(0.35f).TwoSided();
}

void AddFork(Blueprint& bike, float radius, Color sliders) {
    const Vec3 side{bike.Front.Width / 2 + radius + 0.025f, 0, 0};
    const Vec3 axle = bike.Front.Axle(), middle = engine::Lerp(axle, bike.Head, 0.45f);
    Shape leg = Chromed(Rod(middle + side, bike.Head + side, radius * 0.75f));
    leg += Enamelled(Rod(axle + side - (middle - axle) * 0.12f, middle + side, radius), sliders);
    bike.Fork += leg.Smooth(70).Mirrored();
    for (const float share : {0.74f, 0.99f}) {
        bike.Fork +=
            Box({side.x * 2 + 0.06f, 0.03f, 0.08f}).Colored(kCharcoal).At(engine::Lerp(axle, bike.Head, share));
    }
    bike.Fork += Drum(axle, 0.02f, side.x * 2 + 0.08f, 5).Colored(kSteel);
}

void AddBars(Blueprint& bike, Color color, Mirrors mirrors) {
    // Makes `Grip` the middle of the rubber, which runs from one `along` before it to one `along`
    // past it.
    const Vec3 along{0.07f, 0, -0.015f}, inner = bike.Grip - along, clamp = bike.Head + Vec3(0, 0.03f, 0);
    const Vec3 low = clamp + Vec3(0.09f, 0, 0), high = inner + Vec3(-0.08f, 0, 0.03f);
    Shape half = Enamelled(Tube({clamp, low, high, inner}, 0.017f, 5).Smooth(80), color);
    half += Rod(inner, bike.Grip + along, 0.026f).Smooth(70).Colored(kRubber);
    half += Chromed(Rod(inner + Vec3(0, 0, 0.03f), bike.Grip + Vec3(0.06f, -0.01f, 0.07f), 0.009f, 3));
    if (mirrors != Mirrors::None) {
        const bool round = mirrors == Mirrors::Round;
        const Vec3 glass = inner + (round ? Vec3(0.13f, 0.22f, 0.05f) : Vec3(0.15f, 0.16f, 0.07f));
        const Outline rim = round ? Ellipse({0.062f, 0.055f}, 8)
                                  : Outline{{-0.06f, -0.035f}, {0.05f, -0.03f}, {0.085f, 0.04f}, {-0.05f, 0.03f}};
        half += Enamelled(Tube({inner, inner + Vec3(0.01f, 0.1f, 0.05f), glass}, 0.009f, 3), color);
        half += Enamelled(Extrude(rim, 0.025f), color).At(glass);
        // Scaled before it is placed, so it shrinks about its own middle and leaves a border of
        // the housing.
        half += Plate(rim, Rgb(0xA9D8F2)).Glowing(0.6f).Scaled(0.8f).At(glass - Vec3(0, 0, 0.016f));
    }
    bike.Fork += half.Mirrored();
}

void AddDials(Blueprint& bike) {
    Shape dial = Cylinder(0.048f, 0.05f, 8).Smooth(50).Colored(kCharcoal);
    dial += Plate(Ellipse({0.038f, 0.038f}), kCream).Turned(kFacingAhead).At({0, 0.053f, 0});
    bike.Fork += dial.Turned({-35, 0, 0}).At(bike.Head + Vec3(0.055f, 0.03f, 0.08f)).Mirrored();
}

void AddRoundHeadlamp(Blueprint& bike, Vec3 centre, float radius) {
    bike.Fork += RoundLamp(centre, radius);
    const Vec3 indicator = centre + Vec3(radius + 0.07f, -0.02f, -0.06f);
    bike.Fork += Ball({0.036f, 0.03f, 0.04f}, 6, 3).Colored(kAmberLamp).Glowing(0.6f).At(indicator).Mirrored();
    bike.Fork += Chromed(Drum({0, indicator.y, indicator.z}, 0.01f, indicator.x * 2, 4));
    bike.Headlamp = centre + Vec3(0, 0, radius / 2);
}

void AddCrankcase(Blueprint& bike, Vec3 centre, Vec3 size, Color color) {
    bike.Frame += Box(size, 0.04f).Colored(color).Glossy(0.3f).At(centre);
    bike.Frame += Chromed(Drum(centre + Vec3(0, 0, size.z * 0.16f), size.y * 0.38f, size.x + 0.05f));
    bike.Frame += Drum(centre - Vec3(0, 0, size.z * 0.24f), size.y * 0.22f, size.x + 0.03f, 8).Colored(kIron);
}

void AddSwingarm(Blueprint& bike, Color color, float thickness) {
    const Vec3 side{bike.Rear.Width / 2 + 0.04f, 0, 0}, axle = bike.Rear.Axle();
    const Vec3 pivot{0, 0.36f, bike.Rear.Z + bike.Rear.Radius + 0.2f};
    bike.Frame += Enamelled(Beam(pivot + side, axle + side - Vec3(0, 0, 0.05f), {0.04f, thickness}), color).Mirrored();
    bike.Frame += Drum(axle, 0.022f, side.x * 2 + 0.08f, 5).Colored(kSteel);
}

void AddShocks(Blueprint& bike, Vec3 top, Color color) {
    const Vec3 foot{top.x, bike.Rear.Radius, bike.Rear.Z + 0.03f};
    std::vector<Vec3> path;
    std::vector<float> radii;
    for (int i = 0; i <= 8; ++i) {
        // Nine points from 0.2 to 0.84 of the way up, thin and thick in turn, make four coils with
        // thin ends. Each point needs a radius, so both lists grow together.
        path.push_back(engine::Lerp(foot, top, 0.2f + 0.08f * static_cast<float>(i)));
        radii.push_back(i % 2 ? 0.038f : 0.02f);
    }
    bike.Frame += (Chromed(Rod(foot, top, 0.016f, 4)) + Enamelled(Tube(path, radii, 5), color)).Mirrored();
}

void AddSilencer(Blueprint& bike, Vec3 from, Vec3 mouth, float radius, Color color, bool twin) {
    const auto at = [&](float share) { return from + (mouth - from) * share; };
    Shape can = Tube({from, at(0.25f), at(0.9f)}, {radius * 0.45f, radius, radius}, 8).Colored(color).Glossy();
    can += Chromed(Rod(at(0.9f), mouth, radius * 1.04f, 8, radius * 0.85f));
    can += Rod(at(0.98f), at(1.008f), radius * 0.6f, 8).Colored(Rgb(0x121216));
    can.Smooth(50);
    bike.Frame += twin ? can.Mirrored() : can;
    // A single point even with `twin`: the mouth as passed in, not its mirror image.
    bike.Exhaust = mouth;
}

void AddRack(Blueprint& bike, Color color) {
    // Lowers the tubes by their own radius, so that their upper edge, not their middle, is level
    // with `bike.Rack`.
    const Vec3 top = bike.Rack - Vec3(0, 0.013f, 0);
    Shape side = Tube({{0.12f, -0.07f, 0.2f}, {0.13f, 0, 0.13f}, {0.13f, 0, -0.1f}, {0.09f, 0, -0.14f}, {0, 0, -0.14f}},
                      0.013f, 4);
    side += Rod({0.13f, 0, -0.06f}, {0.1f, -0.2f, 0.08f}, 0.011f, 4);
    // Mirrors `side` itself and then adds the two crossbars. They already span both rails, from
    // -0.13 to 0.13, and would be doubled if they were added before.
    side.Mirrored() += Drum({0, 0, -0.05f}, 0.01f, 0.26f, 4).Repeated(2, {0, 0, 0.1f});
    bike.Frame += Enamelled(side.At(top), color);
}

void AddTailLamps(Blueprint& bike, Vec3 centre, Vec2 size) {
    bike.Frame += Box({size + 0.025f, 0.09f}).Colored(kCharcoal).At(centre + Vec3(0, 0, 0.05f));
    bike.Frame += Extrude(Rectangle(size, size.y * 0.25f), 0.04f).Colored(kTailLamp).Glowing(0.75f).At(centre);
    const Vec3 indicator = centre + Vec3(size.x / 2 + 0.085f, -0.02f, 0.04f);
    bike.Frame += Ball({0.04f, 0.03f, 0.035f}, 6, 3).Colored(kAmberLamp).Glowing(0.7f).At(indicator).Mirrored();
    bike.Frame += Drum({0, indicator.y, indicator.z}, 0.01f, indicator.x * 2, 4).Colored(kCharcoal);
    bike.BrakeLamp = centre + Vec3(size.x / 4, 0, -0.03f);
}

void AddNumberPlate(Blueprint& bike, Vec3 centre) {
    const auto mark = [](Vec2 size, Vec2 at, Color color) { return Plate(Rectangle(size), color).At({at, -0.012f}); };
    Shape plate = Box({0.2f, 0.13f, 0.012f}).Colored(kChalk).Glowing(0.3f);
    plate += Box({0.1f, 0.2f, 0.012f}).Colored(kRubber).At({0, 0.06f, 0.012f});
    plate += mark({0.035f, 0.055f}, {-0.075f, 0.03f}, kBlue);
    // The upper row starts at -0.02 to leave room for the blue field and ends at 0.056. The lower
    // five run evenly from -0.068 to 0.068. The tilt comes after all marks are placed, so they
    // stay on the plate.
    plate += mark({0.016f, 0.036f}, {-0.02f, 0.03f}, kRubber).Repeated(3, {0.038f, 0, 0});
    plate += mark({0.016f, 0.036f}, {-0.068f, -0.03f}, kRubber).Repeated(5, {0.034f, 0, 0});
    bike.Frame += plate.Turned({15, 0, 0}).At(centre);
}

void AddPegs(Blueprint& bike) {
    // Lowered by its radius, so that the top of the bar is level with `Peg`.
    bike.Frame += Drum({0, bike.Peg.y - 0.02f, bike.Peg.z}, 0.02f, bike.Peg.x * 2 + 0.1f, 5).Colored(kRubber);
}

}  // namespace game::art::parts
