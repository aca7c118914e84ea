/*
 * Builds solids as Shapes, mostly by joining rings of points. Outlines become rings through RingY,
 * RingZ, Lathe or Tube; Skin joins neighbouring rings with bands, and Loft adds the ends and sees
 * to it that the result faces outwards. Box and Lump instead add single faces around the origin
 * and let AddOutward pick their winding. Rings that are joined need equally many points, and a
 * ring that shrinks to a point must do so exactly, since AddBand compares corners for equality.
 */
#include "art/kit/solids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace game::art {

using engine::kPi;

namespace {

using Ring = std::vector<Vec3>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive when the outline runs from +x towards +y.
float DoubleArea(const Outline& outline) {
    float sum = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) sum += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return sum;
}

/// Points the way that the polygon faces, and is twice its area long.
Vec3 Facing(const Ring& ring) {
    Vec3 sum(0);
    for (std::size_t i = 2; i < ring.size(); ++i) sum += glm::cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return sum;
}

/// Adds a face that need not be convex, by cutting off one empty corner after another.
void AddPolygon(Shape& shape, const Ring& ring, Color color = engine::kWhite) {
    const auto base = static_cast<std::uint32_t>(shape.Data.Vertices.size());
    const std::size_t firstIndex = shape.Data.Indices.size();
    // Face lays down a fan first, which settles the normal and makes room for count - 2 triangles.
    // A dented outline needs just as many, so only the indices are rewritten below.
    shape.Face(ring, color);
    if (shape.Data.Vertices.size() == base) return;

    const Vec3 normal = shape.Data.Vertices.back().Normal;
    const auto turn = [&](std::size_t a, std::size_t b, std::size_t c) {
        return glm::dot(glm::cross(ring[b] - ring[a], ring[c] - ring[a]), normal);
    };
    const std::size_t count = ring.size();
    bool convex = true;
    // The small tolerance lets corners on a straight line pass as convex.
    for (std::size_t i = 0; i < count; ++i) convex = convex && turn(i, (i + 1) % count, (i + 2) % count) > -1e-9f;
    if (convex) return;

    // The first and the last corner are never cut off, and the triangles are listed backwards: so the first triangle
    // spans all vertices, which is how a shape tells its faces apart.
    std::vector<std::uint32_t> left(count);
    std::iota(left.begin(), left.end(), 0u);
    auto out = shape.Data.Indices.end();
    while (out != shape.Data.Indices.begin() + firstIndex) {
        const auto isEar = [&](std::size_t i) {
            const std::uint32_t a = left[i - 1], b = left[i], c = left[i + 1];
            // A corner can be cut off if it bulges outwards and no other remaining corner lies in
            // its triangle or on its edge.
            return turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::uint32_t p) {
                       return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                              turn(c, a, p) >= 0;
                   });
        };
        // The search stops at the last corner but one even if no ear was found, so each round
        // removes a corner and the loop ends.
        std::size_t ear = 1;
        while (ear + 2 < left.size() && !isEar(ear)) ++ear;
        // Writing from the back, the corners go in reverse, so that they read ear - 1, ear, ear +
        // 1 and keep the ring's winding.
        for (const std::size_t i : {ear + 1, ear, ear - 1}) *--out = base + left[i];
        left.erase(left.begin() + ear);
    }
}

/// A face between two rings; where a ring has shrunk to a point, a triangle.
void AddBand(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    std::array<Vec3, 4> corners{a, b, c, d};
    // If the second ring is a point, b equals c and `unique` drops one. If the first is, a equals
    // d, which are not neighbours in the list, so the next line compares the two ends. If both
    // are, two corners remain and Face adds nothing.
    auto end = std::unique(corners.begin(), corners.end());
    if (end - corners.begin() > 1 && *(end - 1) == corners[0]) --end;
    shape.Face(std::span(corners.begin(), end));
}

Shape Skin(const std::vector<Ring>& rings) {
    Shape shape;
    if (rings.empty()) return shape;
    const std::size_t count = rings[0].size();
    // Leaves room for the two ends that Loft adds: two rings of 8 need 32 vertices for the bands
    // and 16 for the ends, which is 48.
    shape.Data.Vertices.reserve((rings.size() * 4 - 2) * count);
    shape.Data.Indices.reserve(rings.size() * 6 * count);
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            AddBand(shape, rings[r - 1][i], rings[r][i], rings[r][next], rings[r - 1][next]);
        }
    }
    return shape;
}

/// Positive when the skin over the rings, closed at both ends, faces outwards.
float SignedVolume(const std::vector<Ring>& rings) {
    // Measuring from a point on the first ring makes that end's share 0, so it is left out. The
    // last ring counts negatively because Loft adds it reversed.
    const Vec3 origin = rings[0][0];
    float sum = -glm::dot(Facing(rings.back()), rings.back()[0] - origin);
    for (std::size_t r = 1; r < rings.size(); ++r) {
        for (std::size_t i = 0; i < rings[r].size(); ++i) {
            const std::size_t next = (i + 1) % rings[r].size();
            // The cross product of a band's diagonals is its normal, twice its area long.
            const Vec3 facing = glm::cross(rings[r][next] - rings[r - 1][i], rings[r - 1][next] - rings[r][i]);
            sum += glm::dot(facing, rings[r][i] - origin);
        }
    }
    return sum;
}

Outline Inset(const Outline& outline, float distance) {
    const float side = DoubleArea(outline) > 0 ? 1.f : -1.f;
    const auto inwards = [side](Vec2 edge) {
        const float length = glm::length(edge);
        return length > 0 ? Vec2(-edge.y, edge.x) * (side / length) : Vec2(0);
    };
    Outline inset;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = inwards(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = inwards(outline[(i + 1) % count] - outline[i]);
        // Moves each corner so that both its edges shift by `distance`. At a right angle the dot
        // product is 0 and the corner moves by `distance` along both normals; on a straight line
        // it is 1 and halves the doubled normal. The limit of 0.3 keeps sharp tips from shooting
        // far off. Each corner gives one point, so the result can be joined to the outline.
        inset.push_back(outline[i] + (before + after) * (distance / std::max(1 + glm::dot(before, after), 0.3f)));
    }
    return inset;
}

/// Takes +z to `direction` and keeps +x level.
Quat Towards(Vec3 direction) {
    const Vec3 unit = engine::Normalized(direction);
    // Close to vertical, kUp no longer tells which way to roll, so another direction stands in.
    return engine::LookRotation(unit, std::abs(unit.y) > 0.999f ? -kForward : kUp);
}

/// Adds a convex face of a solid that lies around the origin, whichever way its corners run.
template <std::size_t Count>
void AddOutward(Shape& shape, std::array<Vec3, Count> corners) {
    // Seen from the origin inside the solid, an outward normal points the same way as the corner
    // itself.
    if (glm::dot(glm::cross(corners[1] - corners[0], corners[2] - corners[0]), corners[0]) < 0) {
        std::ranges::reverse(corners);
    }
    shape.Face(corners);
}

}  // namespace

Outline Ellipse(Vec2 radii, int sides) {
    Outline outline;
    outline.reserve(sides);
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last corners level at the bottom. The radii reach to
        // the corners: with 8 sides, the flats lie at about 0.92 of them.
        const float angle = (i + 0.5f) * 2 * kPi / sides;
        outline.push_back(radii * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return outline;
}

Outline Rectangle(Vec2 size, float corner) {
    const float x = size.x / 2, y = size.y / 2, c = corner;
    if (corner <= 0) return {{x, -y}, {x, y}, {-x, y}, {-x, -y}};
    return {{x - c, -y}, {x, c - y}, {x, y - c}, {x - c, y}, {c - x, y}, {-x, y - c}, {-x, c - y}, {c - x, -y}};
}

// Both ends are included, so a full circle has its first point twice. `segments` divides and must
// be above 0.
Outline Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline outline;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * i / segments);
        outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

Shape Box(Vec3 size, float bevel) {
    const Vec3 outer = size / 2.f;
    // A bevel may take at most 98% of the smallest half, so the flat faces never vanish: a box 0.1
    // thick is cut by 0.049 at most.
    const float cut = std::min({bevel, outer.x * 0.98f, outer.y * 0.98f, outer.z * 0.98f});
    const Vec3 inner = outer - cut;
    Shape box;
    // With a bevel there are 6 faces and 12 edge strips of 4 corners and 8 corner triangles: 24 +
    // 48 + 24 = 96.
    box.Data.Vertices.reserve(cut > 0 ? 96 : 24);
    box.Data.Indices.reserve(cut > 0 ? 132 : 36);
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const auto point = [&](float alongA, float alongB, float alongC) {
            Vec3 p;
            p[a] = alongA, p[b] = alongB, p[c] = alongC;
            return p;
        };
        for (const float s : {-1.f, 1.f}) {
            const float face = s * outer[a], rim = s * inner[a];
            AddOutward<4>(box, {point(face, -inner[b], -inner[c]), point(face, inner[b], -inner[c]),
                                point(face, inner[b], inner[c]), point(face, -inner[b], inner[c])});
            if (cut <= 0) continue;
            // Pairs each axis only with the next one, so every one of the 12 edges gets its strip
            // once.
            for (const float t : {-1.f, 1.f}) {
                AddOutward<4>(box, {point(face, t * inner[b], -inner[c]), point(face, t * inner[b], inner[c]),
                                    point(rim, t * outer[b], inner[c]), point(rim, t * outer[b], -inner[c])});
            }
        }
    }
    for (int corner = 0; corner < 8 && cut > 0; ++corner) {
        // The three bits of `corner` choose the signs: 5 is (1, -1, 1).
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        AddOutward<3>(box,
                      {sign * (inner + kRight * cut), sign * (inner + kUp * cut), sign * (inner + kForward * cut)});
    }
    return box;
}

// The chained calls return a reference to the temporary, so std::move hands its arrays on instead
// of copying them.
Shape BoxBetween(Vec3 a, Vec3 b, float bevel) { return std::move(Box(glm::abs(b - a), bevel).At((a + b) / 2.f)); }

Shape Block(Vec3 size, float bevel) {
    const Vec2 foot(size.x, size.z);
    std::vector<Ring> rings{RingY(Rectangle(foot, bevel), Vec3(0)),
                            RingY(Rectangle(foot, bevel), kUp * (size.y - bevel))};
    // Even a tiny corner makes Rectangle give eight points, to match the rings below. At 0.5, for
    // instance, taking off 1e-9 is lost in rounding, so the points fall together in pairs and the
    // bevel's corners become triangles.
    if (bevel > 0) rings.push_back(RingY(Rectangle(foot - 2 * bevel, 1e-9f), kUp * size.y));
    Shape block = Skin(rings);
    Ring top = bevel > 0 ? RingY(Rectangle(foot - 2 * bevel), kUp * size.y) : rings.back();
    std::ranges::reverse(top);
    return std::move(block.Face(top));
}

Shape Ball(Vec3 radii, int sides, int rings) {
    Outline profile = Arc({0, 0}, 1, -90, 90, rings);
    // The cosine of 90° does not come out as exactly 0, and only exact poles collapse into
    // triangles.
    profile.front().x = profile.back().x = 0;
    return std::move(Lathe(profile, sides).Scaled(radii));
}

Shape Lump(Vec3 radii, int seed, bool fine) {
    // The height of a point depends only on its direction, so the faces that meet there stay joined.
    const auto place = [&](Vec3 direction) {
        const Vec3 unit = glm::normalize(direction);
        const float bump = std::sin(glm::dot(unit, Vec3(12.9f, 7.8f, 9.4f)) + seed * 2.4f) *
                           std::cos(glm::dot(unit, Vec3(-5.3f, 11.1f, 6.7f)) + seed * 1.3f);
        // The bump lies between -1 and 1, so a coarse lump stays within 16% of `radii` and a fine
        // one within 11%.
        return unit * radii * (1 + bump * (fine ? 0.11f : 0.16f));
    };
    const auto girdle = [seed](int i) {
        const float angle = (i % 10) * kPi / 5 + seed;
        // Ten points of unit length, by turns above and below the middle; with the two poles they
        // are the corners of an icosahedron.
        return Vec3(std::cos(angle), i % 2 ? -0.5f : 0.5f, std::sin(angle)) / std::sqrt(1.25f);
    };
    Shape lump;
    const auto add = [&](Vec3 a, Vec3 b, Vec3 c) { AddOutward<3>(lump, {place(a), place(b), place(c)}); };
    for (int i = 0; i < 10; ++i) {
        const Vec3 a = girdle(i), b = girdle(i + 2);
        // Points i and i + 2 lie at one height. They form one triangle with the point between them
        // on the other level and one with the pole on their own side, so ten rounds give 20.
        for (const Vec3& c : {girdle(i + 1), i % 2 ? -kUp : kUp}) {
            if (!fine) {
                add(a, b, c);
                continue;
            }
            // The sum of two corners points to the middle of their edge, and `place` brings it to
            // the right length. Neighbouring triangles form the same sums, so they meet without
            // gaps.
            add(a, a + b, a + c);
            add(b, a + b, b + c);
            add(c, a + c, b + c);
            add(a + b, b + c, a + c);
        }
    }
    return lump;
}

Shape Cylinder(float radius, float height, int sides) { return Cone(radius, radius, height, sides); }

Shape Cone(float radius, float topRadius, float height, int sides) {
    // With a `topRadius` of 0 the upper ring is a single point: the sides become triangles and the
    // upper end has no area, so it is left out.
    return Loft({RingY(Ellipse(Vec2(radius), sides), Vec3(0)), RingY(Ellipse(Vec2(topRadius), sides), kUp * height)});
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    Outline profile = Arc({radius, 0}, thickness, 0, 360, tubeSides);
    // Makes the last ring equal to the first, so that rounding leaves no seam in the tube.
    profile.back() = profile.front();
    return Lathe(profile, sides);
}

Shape Lathe(const Outline& profile, int sides) {
    const Outline circle = Ellipse(Vec2(1), sides);
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        ring.reserve(sides);
        for (const Vec2& way : circle) ring.emplace_back(way.x * point.x, point.y, way.y * point.x);
    }
    // Goes straight to Skin, without the ends or the check on direction that Loft has, so the
    // order of the profile decides which way it faces.
    return Skin(rings);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides, float endRadius) {
    return Tube({from, to}, std::vector{radius, endRadius < 0 ? radius : endRadius}, sides);
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section) {
    // The box is made along z around the origin, so it has to be turned before it is moved to the
    // middle.
    return std::move(Box({section, glm::distance(from, to)}).Rotated(Towards(to - from)).At((from + to) / 2.f));
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return Tube(path, std::vector(path.size(), radius), sides);
}

Shape Tube(const std::vector<Vec3>& path, const std::vector<float>& radii, int sides) {
    if (path.size() < 2) return {};
    const Outline circle = Ellipse(Vec2(1), sides);
    std::vector<Ring> rings;
    Vec3 across = Towards(path[1] - path[0]) * kRight;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = i > 0 ? engine::Normalized(path[i] - path[i - 1]) : Vec3(0);
        const Vec3 after = i + 1 < path.size() ? engine::Normalized(path[i + 1] - path[i]) : Vec3(0);
        // At a bend the ring faces halfway between the two directions: from +x into +y it faces
        // (0.71, 0.71, 0). At either end one of them is 0 and the other decides.
        const Vec3 along = engine::Normalized(before + after);
        // Carrying one direction from ring to ring keeps the pipe from twisting.
        across = engine::Normalized(across - along * glm::dot(across, along));
        const Vec3 above = glm::cross(along, across);
        Ring& ring = rings.emplace_back();
        ring.reserve(sides);
        // `at` throws if there are fewer radii than points.
        for (const Vec2& way : circle) ring.push_back(path[i] + (across * way.x + above * way.y) * radii.at(i));
    }
    return Loft(rings);
}

std::vector<Vec3> Curved(const std::vector<Vec3>& path, int steps) {
    if (path.size() < 3) return path;
    std::vector<Vec3> curve;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vec3 from = path[i], to = path[i + 1];
        // The direction at a point is half the way from its neighbour before to the one after, and
        // the next segment leaves with the same value this one arrives with, so the curve has no
        // kinks. The two ends use the plain segment.
        const Vec3 leaving = i > 0 ? (to - path[i - 1]) / 2.f : to - from;
        const Vec3 arriving = i + 2 < path.size() ? (path[i + 2] - from) / 2.f : to - from;
        // Each segment leaves out its end, which the next one adds as its start; the final point
        // follows after the loop. Four points with 3 steps give 3 * 3 + 1 = 10.
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps, rest = 1 - t;
            curve.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest));
        }
    }
    curve.push_back(path.back());
    return curve;
}

Shape Plate(const Outline& outline, Color color) {
    Ring ring = RingZ(outline, Vec3(0));
    // An outline that runs from +x towards +y would face +z, so it is reversed to face -z either
    // way.
    if (DoubleArea(outline) > 0) std::ranges::reverse(ring);
    Shape plate;
    AddPolygon(plate, ring, color);
    return plate;
}

Shape Extrude(const Outline& outline, float depth, float bevel) {
    const Vec3 end = kForward * (depth / 2);
    if (bevel <= 0) return Loft({RingZ(outline, -end), RingZ(outline, end)});
    const Outline inset = Inset(outline, bevel);
    // If the bevel is more than half the depth, both rims meet at z = 0 and the band between them
    // has no area, so it drops out.
    const Vec3 rim = kForward * std::max(depth / 2 - bevel, 0.f);
    return Loft({RingZ(inset, -end), RingZ(outline, -rim), RingZ(outline, rim), RingZ(inset, end)});
}

Shape ExtrudeSide(const Outline& outline, float width, float bevel) {
    return std::move(Extrude(outline, width, bevel).Turned({0, -90, 0}));
}

Shape Loft(const std::vector<Ring>& rings, bool open) {
    if (rings.size() < 2 || rings[0].size() < 3) return {};
    const bool insideOut = SignedVolume(rings) < 0;
    // Reversing the order of the rings, not of their points, turns the whole skin round, and the
    // ends below follow from the same order.
    const std::vector<Ring> reversed = insideOut ? std::vector(rings.rbegin(), rings.rend()) : std::vector<Ring>();
    const std::vector<Ring>& ordered = insideOut ? reversed : rings;
    Shape shape = Skin(ordered);
    if (!open) {
        AddPolygon(shape, ordered.front());
        // The two ends look opposite ways, so the last ring is added with its corners reversed.
        AddPolygon(shape, Ring(ordered.back().rbegin(), ordered.back().rend()));
    }
    return shape;
}

std::vector<Vec3> RingZ(const Outline& outline, Vec3 centre) {
    Ring ring;
    ring.reserve(outline.size());
    for (const Vec2& point : outline) ring.push_back(centre + Vec3(point, 0));
    return ring;
}

std::vector<Vec3> RingY(const Outline& outline, Vec3 centre) {
    Ring ring;
    ring.reserve(outline.size());
    for (const Vec2& point : outline) ring.push_back(centre + Vec3(point.x, 0, point.y));
    return ring;
}

}  // namespace game::art
