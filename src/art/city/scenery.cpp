/*
 * Joins, moves and fills `Scenery`, and builds the simple faces that street models are made of.
 * The free functions append to a shape or return a new one, and leave out faces that they expect
 * nobody to see. Shadows and ground are kept as bare points beside the shapes, so whatever moves a
 * piece has to move all three alike, as `Placed` does.
 */
#include "art/city/scenery.h"

namespace game::art {

// `CoarseAtLowDetail` keeps the value of the left side. `other` must be another object, since a
// vector cannot insert a range of itself.
Scenery& Scenery::operator+=(const Scenery& other) {
    Bulk += other.Bulk;
    Trim += other.Trim;
    Props += other.Props;
    Coarse += other.Coarse;
    Signs += other.Signs;
    Ground.insert(Ground.end(), other.Ground.begin(), other.Ground.end());
    Casters.insert(Casters.end(), other.Casters.begin(), other.Casters.end());
    return *this;
}

// Changes the piece itself. A second call also turns the offset of the first, because the turn is
// about the origin. Ground takes only x and z from the move.
Scenery& Scenery::Placed(Vec3 offset, float yawDegrees) {
    const Quat turn = engine::Euler({0, yawDegrees, 0});
    for (Shape* shape : {&Bulk, &Trim, &Props, &Coarse, &Signs}) {
        if (yawDegrees != 0) shape->Rotated(turn);
        shape->At(offset);
    }
    for (Patch& patch : Ground) {
        for (Vec2& corner : patch.Corners) {
            const Vec3 moved = turn * Vec3(corner.x, 0, corner.y) + offset;
            corner = {moved.x, moved.z};
        }
    }
    for (std::vector<Vec3>& caster : Casters) {
        for (Vec3& point : caster) point = turn * point + offset;
    }
    return *this;
}

void Scenery::CastBox(Vec3 a, Vec3 b) {
    std::vector<Vec3>& corners = Casters.emplace_back();
    // Three bits of `i` choose between `a` and `b` for x, y and z, so all eight corners come out
    // whichever opposite corners are given.
    for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? a.x : b.x, i & 2 ? a.y : b.y, i & 4 ? a.z : b.z);
}

void Scenery::CastBall(Vec3 centre, float radius) {
    // The ball is reduced to a level ring at its middle. Its starting angle depends on the height,
    // so that balls above one another do not line up. A full circle ends where it began, hence the
    // point dropped below.
    Outline rim = Arc({0, 0}, radius, centre.y * 100, centre.y * 100 + 360, radius < 0.6f ? 5 : 7);
    rim.pop_back();
    Casters.push_back(RingY(rim, centre));
}

void Scenery::Pave(Vec2 a, Vec2 b, Color tint, int level, bool asphalt) {
    Ground.push_back({{a, {b.x, a.y}, b, {a.x, b.y}}, tint, level, asphalt});
}

void AddPanel(Shape& shape, Area area, float out, Color bottom, Color top) {
    const auto [left, right, low, high] = area;
    const std::size_t first = shape.Data.Vertices.size();
    shape.Face({{left, low, -out}, {left, high, -out}, {right, high, -out}, {right, low, -out}}, bottom);
    // The second and third corners of the face are the upper ones, and the order above must stay
    // so. If `Face` added nothing, there is no vertex to colour.
    if (top == bottom || shape.Data.Vertices.size() == first) return;
    shape.Data.Vertices[first + 1].SetColor(top);
    shape.Data.Vertices[first + 2].SetColor(top);
}

void AddLedge(Shape& shape, Area area, float out, Color color, float from) {
    constexpr float kLowestEye = 1.5f, kHighestEye = 7;
    const auto [left, right, low, high] = area;
    const float front = -out, back = -from;
    AddPanel(shape, area, out, color);
    shape.Face({{left, low, back}, {left, high, back}, {left, high, front}, {left, low, front}}, color);
    shape.Face({{right, low, front}, {right, high, front}, {right, high, back}, {right, low, back}}, color);
    // A top at 7 or higher and an underside at 1.5 or lower are out of sight for eyes between
    // these heights. A crate from 0 to 0.5 thus gets a top but no underside.
    if (high < kHighestEye) {
        shape.Face({{left, high, front}, {left, high, back}, {right, high, back}, {right, high, front}}, color);
    }
    if (low > kLowestEye) {
        shape.Face({{left, low, back}, {left, low, front}, {right, low, front}, {right, low, back}}, color);
    }
}

void AddArch(Shape& shape, Area area, float out, Color color) {
    const auto [left, right, low, high] = area;
    // For a width of 2 the sides bend inwards 1.1 below the tip, so `area` must be taller than
    // 0.55 of its width.
    const float rise = area.Width() * 0.55f, in = area.Width() * 0.13f;
    shape.Face({{left, low, -out},
                {left, high - rise, -out},
                {left + in, high - rise * 0.48f, -out},
                {area.Middle(), high, -out},
                {right - in, high - rise * 0.48f, -out},
                {right, high - rise, -out},
                {right, low, -out}},
               color);
}

Shape Post(Vec3 foot, float height, float thickness, Color color) {
    const Outline section = Rectangle(Vec2(thickness));
    return std::move(Loft({RingY(section, foot), RingY(section, foot + kUp * height)}, true).Colored(color));
}

Shape Wire(Vec3 from, Vec3 to, float radius, Color color) {
    const Vec3 along = glm::normalize(to - from);
    // A nearly upright wire takes another helper axis, since the cross product with a parallel one
    // is zero and has no direction. For the same reason `from` and `to` must differ.
    const Vec3 across = glm::normalize(glm::cross(along, std::abs(along.y) > 0.9f ? kRight : kUp)) * radius;
    const Vec3 above = glm::cross(along, across);
    const std::array rim{above, across * -0.87f - above * 0.5f, across * 0.87f - above * 0.5f};
    Shape wire;
    for (int i = 0; i < 3; ++i) {
        const Vec3 a = rim[i], b = rim[(i + 1) % 3];
        wire.Face({from + a, from + b, to + b, to + a}, color);
    }
    return wire;
}

}  // namespace game::art
