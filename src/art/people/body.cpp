// Dresses the skeleton: trunk, limbs and what is worn on them.
#include <algorithm>

#include "art/kit/kit.h"
#include "art/people/belongings.h"
#include "art/people/head.h"
#include "art/people/look.h"

namespace game::art {
namespace {

// Signs for the z axis: the front of a figure faces positive z. Panel multiplies by them, so they
// have to stay 1 and -1.
constexpr float kFront = 1;
constexpr float kBack = -1;

/// The chest as a stack of cuts, with the means to put stripes and panels on it. Heights count from the waist.
class Trunk {
public:
    // Sets the cuts from bottom to top, an order that At and Heights rely on. Belly pushes the
    // front out and leaves the depth of the back alone: with a Girth of 1 and a Belly of 0.1 the
    // cut at 0.1 is 0.12 + 0.1 = 0.22 deep in front and 0.12 behind. Muscle deepens the upper
    // chest both ways.
    explicit Trunk(const Look& look) {
        const float waist = 0.18f * look.Girth + look.Belly * 0.4f, depth = 0.12f * look.Girth;
        const float shoulders = ShoulderWidth(look), chest = depth + 0.012f + 0.04f * look.Muscle;
        cuts_ = {{-0.07f, waist, depth + look.Belly * 0.5f, depth},
                 {0.1f, waist + 0.004f, depth + look.Belly, depth},
                 {0.3f, shoulders - 0.002f, chest, chest},
                 {0.405f, shoulders - 0.018f, chest * 0.72f, chest * 0.8f},
                 {0.465f, 0.085f, 0.06f, 0.07f}};
    }

    Shape Solid(bool simple) const {
        std::vector<std::vector<Vec3>> rings;
        for (const Cut& cut : cuts_) {
            if (!simple || (cut.Y != cuts_[1].Y && cut.Y != cuts_[2].Y)) rings.push_back(Ring(cut.Y, 0));
        }
        return Loft(rings).Smooth(70);
    }

    /// A stripe all the way round.
    Shape Band(float from, float to, Color color) const {
        std::vector<std::vector<Vec3>> rings;
        for (const float y : Heights(from, to)) rings.push_back(Ring(y, 0.004f));
        return Loft(rings, true).Smooth(70).Colored(color);
    }

    /// A panel on the front or back, from `bottom` to `top`, each a half width and a height, around `x`.
    Shape Panel(float side, Vec2 bottom, Vec2 top, Color color, float x = 0, float layer = 1) const {
        // Turning both the offset across and z by `side` gives a back panel a half turn rather
        // than a mirror image, so the same corner order faces outwards on both sides. The half
        // width changes evenly with height: from {0.002, 0.08} to {0.11, 0.43} it is 0.056
        // halfway. The two heights must differ, as their difference is a divisor. The depth is
        // that of the flat middle of a ring, so a panel that reaches beyond two thirds of the
        // trunk's half width would stand off the body.
        const auto corner = [&](float across, float y) {
            const float halfWidth = engine::Lerp(bottom.x, top.x, (y - bottom.y) / (top.y - bottom.y));
            return Vec3(x + across * side * halfWidth, y,
                        side * ((side > 0 ? At(y).Front : At(y).Back) + 0.004f * layer));
        };
        const std::vector<float> heights = Heights(bottom.y, top.y);
        Shape panel;
        for (std::size_t i = 1; i < heights.size(); ++i) {
            const float low = heights[i - 1], high = heights[i];
            panel.Face({corner(1, low), corner(1, high), corner(-1, high), corner(-1, low)}, color);
        }
        return panel.Smooth();
    }

    /// Two rows of squares, front and back.
    Shape Chequers(float y) const {
        constexpr float kSquare = 0.046f;
        Shape band = Band(y, y + 2 * kSquare, kChalk);
        for (int i = 0; i < 6; ++i) {
            // Even columns take the lower square and odd ones the upper. The six centres run from
            // -0.115 to 0.115, and layer 2 keeps the navy squares above the chalk band, which lies
            // as high as layer 1.
            const float low = y + kSquare * static_cast<float>(i % 2), x = kSquare * (static_cast<float>(i) - 2.5f);
            for (const float side : {kFront, kBack})
                band += Panel(side, {kSquare / 2, low}, {kSquare / 2, low + kSquare}, kNavy, x, 2);
        }
        return band;
    }

    struct Cut {
        float Y;
        float HalfWidth;
        float Front;
        float Back;
    };

    // Blends the two cuts around `y`: 0.2 lies halfway between those at 0.1 and 0.3. A height
    // below the first cut or above the last is not clamped but carries on the slope of the nearest
    // pair.
    Cut At(float y) const {
        std::size_t next = 1;
        while (next + 1 < cuts_.size() && cuts_[next].Y < y) ++next;
        const Cut &a = cuts_[next - 1], &b = cuts_[next];
        const float t = (y - a.Y) / (b.Y - a.Y);
        return {y, engine::Lerp(a.HalfWidth, b.HalfWidth, t), engine::Lerp(a.Front, b.Front, t),
                engine::Lerp(a.Back, b.Back, t)};
    }

    /// The cut at `y`, grown by `margin`.
    std::vector<Vec3> Ring(float y, float margin) const {
        const Cut cut = At(y);
        // The eight points come in the same order at each height, so that rings match point for
        // point when they are lofted. `flat` keeps the middle two thirds of the front and back
        // level, which is where panels can lie.
        const float w = cut.HalfWidth + margin, f = cut.Front + margin, b = -cut.Back - margin, flat = w * 0.66f;
        return RingY({{flat, f},
                      {w, f * 0.4f},
                      {w, b * 0.4f},
                      {flat, b},
                      {-flat, b},
                      {-w, b * 0.4f},
                      {-w, f * 0.4f},
                      {-flat, f}},
                     {0, y, 0});
    }

private:
    // Adds each cut between the two ends, so that a stripe or panel bends where the trunk does
    // instead of cutting through it. For 0.08 to 0.43 that gives 0.08, 0.1, 0.3, 0.405 and 0.43.
    // The 0.001 leaves out a cut that falls on an end, which would make a face of no height.
    std::vector<float> Heights(float from, float to) const {
        std::vector<float> heights{from};
        for (const Cut& cut : cuts_) {
            if (cut.Y > from + 0.001f && cut.Y < to - 0.001f) heights.push_back(cut.Y);
        }
        heights.push_back(to);
        return heights;
    }

    std::vector<Cut> cuts_;
};

/// Makes the pieces of one figure, each in the space of its joint.
class Tailor {
public:
    Tailor(const Look& look, Finish finish)
        : look_(look),
          trunk_(look),
          finish_(finish),
          far_(finish == Finish::Far),
          sides_(far_                       ? 4
                 : finish == Finish::Street ? 6
                                            : 10) {}

    // Borrows the trunk's lowest ring and moves it to heights counted from the hips, so that the
    // pelvis follows Girth and Belly as the waist does. A coat flares by 0.022 at its hem, while
    // trousers draw in by 0.05.
    Shape Pelvis() const {
        const bool coat = look_.Garment == Top::Coat;
        std::vector<std::vector<Vec3>> rings;
        // The height of each ring, and how much wider than the waist it is.
        for (const Vec2& ring : coat ? Outline{{-0.13f, 0.022f}, {-0.04f, 0.012f}, {0.12f, -0.015f}}
                                     : Outline{{-0.1f, -0.05f}, {-0.04f, -0.004f}, {0.12f, -0.02f}}) {
            for (Vec3& point : rings.emplace_back(trunk_.Ring(-0.07f, ring.y))) point.y = ring.x;
        }
        return Loft(rings).Smooth(70).Colored(coat ? look_.Cloth : look_.Trousers);
    }

    // A far figure gets just the trunk here: neck, clothing details and extras, even the child,
    // are left out.
    Shape Chest() const {
        Shape chest = trunk_.Solid(far_).Colored(look_.Cloth);
        if (far_) return chest;
        chest += Lathe({{0.062f, 0.43f}, {0.058f, 0.53f}}, 6).Smooth(70).Colored(look_.Skin.Shaded(0.9f));
        if (look_.Hairdo == Hair::Headscarf) chest += Kerchief(look_.HeadwearColor, look_.Accent);
        return chest + Trimmings() + Worn();
    }

    Shape Arm() const {
        const float r = 0.066f * look_.Girth + 0.04f * look_.Muscle;
        if (look_.Garment == Top::Singlet) return Capsule(kArmLength, r, r * 0.72f).Colored(look_.Skin);
        if (look_.Garment != Top::Tee) return Capsule(kArmLength, r, r * 0.85f).Colored(SleeveColor());
        return Capsule(kArmLength, r * 0.85f, r * 0.75f).Colored(look_.Skin) +
               Sleeve(0.16f, r * 1.08f, r * 1.05f).Colored(look_.Cloth);
    }

    Shape Forearm() const {
        const float r = 0.056f * look_.Girth + 0.022f * look_.Muscle;
        if (look_.Garment == Top::Singlet || look_.Garment == Top::Tee)
            return Capsule(kForearmLength, r * 0.92f, 0.038f).Colored(look_.Skin);
        Shape arm = Sleeve(kForearmLength, r, r * 0.88f).Colored(SleeveColor());
        return finish_ == Finish::Hero ? arm + Cuff(kForearmLength, r * 0.98f, look_.Accent) : arm;
    }

    /// The right one.
    Shape Hand() const {
        Shape hand = Blob({0.056f, 0.072f, 0.05f}).At({0, -kPalmReach + 0.005f, 0});
        // The thumb sits at negative x, which is towards the body on the right; addPair flips the
        // shape for the left hand.
        if (!far_) hand += Rod({-0.02f, -0.02f, 0.015f}, {-0.06f, -0.065f, 0.035f}, 0.022f, 4, 0.016f).Smooth(95);
        return hand.Colored(look_.Skin).Glowing(0.15f);
    }

    // Each thigh carries its own half of the coat's skirt, so the skirt moves with the legs. It
    // ends 0.04 short of the knee and widens downwards.
    Shape Thigh() const {
        const float r = 0.092f * look_.Girth;
        Shape thigh = Capsule(kThighLength, r, r * 0.8f).Colored(look_.Trousers);
        return look_.Garment == Top::Coat
                   ? thigh + Sleeve(kThighLength - 0.04f, r * 1.2f, r * 1.45f).Colored(look_.Cloth)
                   : thigh;
    }

    Shape Shin() const {
        const float r = 0.074f * look_.Girth;
        return Sleeve(kShinLength, r, r * 0.86f).Colored(look_.Trousers);
    }

    Shape Shoe() const {
        const Outline side = {
            {-0.075f, -0.07f}, {0.175f, -0.07f}, {0.165f, -0.015f}, {0.05f, 0.025f}, {-0.07f, 0.025f}};
        if (far_) return Box({0.12f, 0.1f, 0.24f}).Colored(look_.Shoes).At({0, -0.04f, 0.05f});
        const Color sole = look_.Shoes.R > 0.5f ? kChalk : look_.Shoes.Shaded(0.55f);
        // The sole is 0.03 thick and centred 0.015 above -kAnkleHeight, so its underside lies at
        // the ground that HipPosition in acting.cpp reckons with.
        return ExtrudeSide(side, 0.125f, finish_ == Finish::Hero ? 0.022f : 0)
                   .Tapered({0.8f, 1})
                   .Smooth(50)
                   .Colored(look_.Shoes) +
               Box({0.125f, 0.03f, 0.25f}).Colored(sole).At({0, 0.015f - kAnkleHeight, 0.05f});
    }

private:
    Color SleeveColor() const {
        return look_.Garment == Top::Vest || look_.Garment == Top::TaxiVest ? look_.Under : look_.Cloth;
    }

    Shape Blob(Vec3 radii) const { return Ball(radii, sides_, std::max(sides_ / 2, 3)).Smooth(95); }

    /// Round at the top and cut off below.
    Shape Sleeve(float length, float top, float bottom) const {
        return Rounded({{0, -length}, {bottom, -length}}, top);
    }
    /// Round at both ends.
    Shape Capsule(float length, float top, float bottom) const {
        return Rounded({{0, -length - bottom * 0.7f}, {bottom, -length}}, top);
    }
    // Callers give the lower end, from the axis outwards. This adds the full radius at the joint
    // and a dome above it, which reaches into the neighbouring piece and covers the gap when the
    // joint bends. Hero gets an extra ring and a higher dome, 0.85 of the radius against 0.7.
    Shape Rounded(Outline profile, float top) const {
        profile.push_back({top, 0});
        if (finish_ == Finish::Hero) profile.push_back({top * 0.72f, top * 0.62f});
        profile.push_back({0, top * (finish_ == Finish::Hero ? 0.85f : 0.7f)});

        if (far_) {
            // Four sides make a limb look thinner than it is.
            for (Vec2& point : profile) point.x *= 1.25f;
        }
        // Lit as an endless tube, a limb shows no seam where it meets the next.
        return Lathe(profile, sides_).Smooth(75).Edited([](engine::Vertex& vertex) {
            // Drops the height to get the direction away from the axis. Points on the axis have no
            // such direction and keep their normal, as does the dome above the joint.
            const Vec3 outwards = engine::Normalized(vertex.Position * Vec3(1, 0, 1));
            if (vertex.Position.y <= 0 && outwards != Vec3(0)) vertex.Normal = outwards;
        });
    }
    Shape Cuff(float end, float radius, Color color) const {
        return Cylinder(radius, 0.04f, sides_).Smooth(70).At({0, -end - 0.002f, 0}).Colored(color);
    }
    Shape Collar(Color color, float thickness = 0.026f) const {
        return Torus(0.068f + thickness / 2, thickness, sides_, finish_ == Finish::Hero ? 5 : 3)
            .Smooth(125)
            .Turned({14, 0, 0})
            .At({0, 0.455f, 0})
            .Colored(color);
    }
    Shape Buttons(Color color) const {
        Shape row;
        for (const float y : {0.02f, 0.13f, 0.24f})
            row += trunk_.Panel(kFront, {0.011f, y}, {0.011f, y + 0.022f}, color, 0, 2);
        return row;
    }
    // A wedge whose tip lies `depth` below 0.44. As its top is at 0.43, `depth` has to exceed
    // 0.01, or the panel would have no height.
    Shape Neckline(float depth, float halfWidth, Color color, float layer = 1) const {
        return trunk_.Panel(kFront, {0.002f, 0.44f - depth}, {halfWidth, 0.43f}, color, 0, layer);
    }

    /// The point of a scarf that hangs down the back.
    Shape Kerchief(Color cloth, Color border) const {
        // The border is the larger panel, one layer below the cloth; its tip reaches down to 0.17
        // and the cloth's to 0.21, so a rim shows along the edge.
        return trunk_.Panel(kBack, {0.002f, 0.17f}, {0.125f, 0.42f}, border, 0, 3) +
               trunk_.Panel(kBack, {0.002f, 0.21f}, {0.106f, 0.43f}, cloth, 0, 4);
    }

    // Layers settle what covers what: on the suit the shaded wedge is layer 1, the one in the
    // colour below it 2, and the tie that Worn may add 3. Overlapping panels on the same layer
    // would flicker.
    Shape Trimmings() const {
        const Color shade = look_.Cloth.Shaded(0.75f);
        switch (look_.Garment) {
            case Top::Tee: return trunk_.Band(0.2f, 0.29f, look_.Accent) + Collar(look_.Accent, 0.016f);
            case Top::Singlet:
                return Neckline(0.17f, 0.1f, look_.Skin) +
                       trunk_.Panel(kFront, {0.09f, 0.43f}, {0.05f, 0.465f}, look_.Skin) +
                       trunk_.Band(0.12f, 0.17f, look_.Accent);
            case Top::Shirt:
                return Collar(look_.Under) + Buttons(look_.Under) + trunk_.Band(-0.07f, -0.02f, kLeather) +
                       trunk_.Panel(kFront, {0.032f, 0.22f}, {0.032f, 0.29f}, shade, 0.085f).Mirrored();
            case Top::Jacket: {
                Shape jacket = Collar(shade, 0.032f) + trunk_.Band(-0.07f, -0.02f, look_.Accent) +
                               trunk_.Panel(kFront, {0.04f, -0.07f}, {0.06f, 0.45f}, look_.Under, 0, 2);
                if (look_.Hairdo == Hair::Headscarf) return jacket;
                return jacket + trunk_.Panel(kBack, {0.019f, -0.02f}, {0.022f, 0.45f}, look_.Accent, 0.036f).Mirrored();
            }
            case Top::Suit:
                return Collar(look_.Under, 0.02f) + Neckline(0.36f, 0.11f, shade) +
                       Neckline(0.27f, 0.065f, look_.Under, 2) +
                       trunk_.Panel(kFront, {0.022f, 0.27f}, {0.022f, 0.29f}, look_.Accent, -0.105f, 2);
            case Top::Vest:
                return Collar(look_.Under) + Neckline(0.18f, 0.075f, look_.Under) + Buttons(look_.Accent) +
                       trunk_.Panel(kBack, {0.09f, 0.05f}, {0.09f, 0.085f}, shade);
            case Top::TaxiVest:
                return Collar(look_.Under) + Neckline(0.15f, 0.075f, look_.Under) + trunk_.Chequers(0.17f) +
                       trunk_.Band(-0.07f, -0.03f, look_.Accent);
            case Top::Hoodie:
                return Collar(shade, 0.036f) + Blob({0.13f, 0.1f, 0.07f}).Colored(shade).At({0, 0.39f, -0.13f}) +
                       trunk_.Panel(kFront, {0.1f, 0}, {0.07f, 0.11f}, shade) +
                       trunk_.Panel(kFront, {0.006f, 0.27f}, {0.006f, 0.42f}, kChalk, 0.04f).Mirrored();
            case Top::Coat: return trunk_.Band(0.03f, 0.075f, look_.Under) + Buttons(look_.Under);
        }
        return {};
    }

    /// A little girl who rides on the back and looks over the left shoulder.
    Shape Child() const {
        // She becomes part of the chest piece, so she moves with that bone, and the blink does not
        // reach her eyes as it does the figure's own. Her head is put together around its own
        // origin, then shrunk, tilted and moved to negative x, the left side.
        const Look girl{.Size = 0.5f, .Skin = look_.Skin, .Hairdo = Hair::Shaggy, .Expression = Mouth::Grin};
        const HeadShapes head = ModelHead(girl, finish_);
        Shape face = head.Head + head.Eyes;
        face += (Blob({0.07f, 0.11f, 0.07f}).Colored(girl.HairColor).At({0.26f, 0.02f, -0.04f}) +
                 Blob(Vec3(0.05f)).Colored(kRed).At({0.22f, 0.13f, 0}))
                    .Mirrored();
        const Color dress = Rgb(0xFF8FB5);
        Shape child = face.Scaled(0.62f).Turned({0, -12, 14}).At({-0.29f, 0.56f, -0.12f});
        child += Blob({0.12f, 0.2f, 0.1f}).Colored(dress).Turned({0, 0, 28}).At({-0.15f, 0.29f, -0.19f});
        child += Rod({-0.25f, 0.42f, -0.12f}, {-0.17f, 0.45f, 0.07f}, 0.032f, 5).Smooth(80).Colored(look_.Skin);
        return child + Tube({{-0.1f, 0.15f, -0.18f}, {-0.21f, 0.1f, -0.1f}, {-0.21f, -0.04f, -0.11f}}, 0.04f, 5)
                           .Smooth(80)
                           .Colored(kChalk);
    }

    Shape Worn() const {
        // Rigid things are placed by the depth of the body beneath them. The backpack is 0.15 deep
        // and centred 0.06 behind the back, so it sinks in by 0.015 and leaves no gap at that
        // height.
        const float front = trunk_.At(0.33f).Front, back = trunk_.At(0.25f).Back;
        switch (look_.Wears) {
            case Extra::None: return {};
            case Extra::Tie: return trunk_.Panel(kFront, {0.028f, 0.2f}, {0.012f, 0.43f}, look_.Accent, 0, 3);
            case Extra::NeckScarf:
                return Collar(look_.Accent, 0.042f) +
                       trunk_.Panel(kFront, {0.034f, 0.1f}, {0.03f, 0.43f}, look_.Accent, 0.06f, 4) +
                       Kerchief(look_.Accent, kCream);
            case Extra::Backpack:
                return Box({0.28f, 0.33f, 0.15f}, 0.04f).Colored(look_.Accent).At({0, 0.22f, -back - 0.06f}) +
                       Box({0.19f, 0.13f, 0.04f}).Colored(look_.Accent.Shaded(0.75f)).At({0, 0.16f, -back - 0.14f}) +
                       trunk_.Panel(kFront, {0.02f, 0.1f}, {0.02f, 0.42f}, look_.Accent.Shaded(0.75f), 0.1f, 3)
                           .Mirrored();
            case Extra::Headphones:
                return Blob({0.04f, 0.055f, 0.055f}).Colored(look_.Accent).At({0.09f, 0.44f, 0.1f}).Mirrored();
            case Extra::Child: return Child();
            case Extra::Badge:
                return Box({0.11f, 0.016f, 0.055f})
                           .Colored(look_.Trousers)
                           .Turned({0, 0, -20})
                           .At({0.16f, 0.445f, 0})
                           .Mirrored() +
                       trunk_.Band(0.1f, 0.17f, Rgb(0xC6F03C)) +
                       Blob({0.025f, 0.03f, 0.012f}).Colored(kGold).Glossy().At({-0.085f, 0.33f, front});
            case Extra::Sash: return trunk_.Band(-0.05f, 0.06f, look_.Accent) + Collar(look_.Accent, 0.036f);
            case Extra::Necklace:
                // The second wedge covers the middle of the golden one, so that just a thin V of
                // gold is left.
                return Neckline(0.2f, 0.08f, kGold, 3).Glossy() + Neckline(0.15f, 0.06f, look_.Under, 4);
        }
        return {};
    }

    const Look& look_;
    Trunk trunk_;
    Finish finish_;
    // Has to stay above `sides_`, whose starting value depends on it, as members are set up in the
    // order of their declaration.
    bool far_;
    int sides_;
};

}  // namespace

// Puts each piece on its bone. Limbs are modelled with their joint at the origin, so scaling by
// Size leaves them attached; the prop and the head are first moved into the space of their bone.
Shape FigureShape(const Look& look, Finish finish) {
    const Tailor tailor(look, finish);
    Shape figure;
    const auto add = [&](Shape piece, auto bone, float size) {
        figure += piece.Scaled(size).OnBone(static_cast<int>(bone));
    };
    const auto addPair = [&](Shape piece, Joint left, Joint right) {
        add(piece, right, look.Size);
        add(piece.Scaled({-1, 1, 1}), left, look.Size);
    };
    add(tailor.Pelvis(), Joint::Hips, look.Size);
    add(tailor.Chest(), Joint::Chest, look.Size);
    addPair(tailor.Arm(), Joint::LeftArm, Joint::RightArm);
    addPair(tailor.Forearm(), Joint::LeftForearm, Joint::RightForearm);
    addPair(tailor.Hand(), Joint::LeftHand, Joint::RightHand);
    addPair(tailor.Thigh(), Joint::LeftThigh, Joint::RightThigh);
    addPair(tailor.Shin(), Joint::LeftShin, Joint::RightShin);
    addPair(tailor.Shoe(), Joint::LeftFoot, Joint::RightFoot);
    // From afar a thing in the left hand is dropped, while one in the right hand is kept.
    if (finish != Finish::Far || InRightHand(look.Holds))
        add(PropShape(look).At({0, -kPalmReach, 0}), kPropBone, look.Size);

    HeadShapes head = ModelHead(look, finish);
    add(head.Head.At(kHeadCentre), Joint::Head, HeadSize(look));
    add(head.Headwear.At(kHeadCentre), kHeadwearBone, HeadSize(look));
    // Shifted by kEyeLevel so that the eyes lie around the origin of their own bone, and the
    // blink, which squashes y to 0.1 there, closes them in place.
    add(head.Eyes.At(kHeadCentre - kEyeLevel), kEyesBone, HeadSize(look));
    return figure;
}

}  // namespace game::art
