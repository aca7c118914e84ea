/*
 * Grows, moves, colours and thins one list of triangles in place. Face lays down new geometry,
 * giving each face its own run of vertices with one shared normal, while Mirrored, Repeated,
 * Around and TwoSided copy what is there and append it through operator+=. ForEachFace later finds
 * the faces again from the indices alone, so Warped and ColoredBy rely on those runs staying in
 * order and unshared. The order of calls matters: Warped makes normals flat again and so undoes an
 * earlier Smooth, and Graded and ShadedNearGround work from the colours and heights of the moment.
 */
#include "art/kit/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game::art {

using engine::MeshData;
using engine::Vertex;

namespace {

// Clamps first, then rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128, and anything above
// 1 gives 255.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(engine::Clamp01(share) * 255 + 0.5f); }

Vec3 UnitOr(Vec3 v, Vec3 otherwise) {
    const float length = glm::length(v);
    return length > 1e-12f ? v / length : otherwise;
}

/// Calls `visit` with the vertices of each face, and a vector that points the way the face looks.
void ForEachFace(MeshData& data, const std::function<void(std::span<Vertex>, Vec3)>& visit) {
    const auto& indices = data.Indices;
    for (std::size_t i = 0; i < indices.size();) {
        std::uint32_t first = indices[i];
        std::uint32_t last = indices[i];
        Vec3 facing(0);
        for (; i < indices.size(); i += 3) {
            const auto [low, high] = std::minmax({indices[i], indices[i + 1], indices[i + 2]});
            // A triangle belongs to the face while it reaches back into the vertices seen so far.
            // After 0 1 2, the triangle 0 2 3 stays, as 0 is not above 2; the next face starts at
            // 4, above the last 3, and ends the run. The first triangle never breaks here, because
            // its lowest index is at most `last`, so the outer loop always moves on.
            if (low > last) break;
            first = std::min(first, low);
            last = std::max(last, high);
            const Vec3 a = data.Vertices[indices[i]].Position;
            facing +=
                glm::cross(data.Vertices[indices[i + 1]].Position - a, data.Vertices[indices[i + 2]].Position - a);
        }
        visit(std::span(data.Vertices).subspan(first, last - first + 1), facing);
    }
}

// Reverses the winding but keeps the vertices and the order of the triangles, so faces can still
// be told apart. The normals are left to the caller.
void TurnInsideOut(MeshData& data) {
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) std::swap(data.Indices[i + 1], data.Indices[i + 2]);
}

}  // namespace

Shape& Shape::operator+=(const Shape& other) {
    // Inserting a vector's own range into itself is undefined, so a shape added to itself goes
    // through a copy.
    if (&other == this) return *this += Shape(other);
    const auto base = static_cast<std::uint32_t>(Data.Vertices.size());
    const std::size_t firstIndex = Data.Indices.size();
    Data.Vertices.insert(Data.Vertices.end(), other.Data.Vertices.begin(), other.Data.Vertices.end());
    Data.Indices.insert(Data.Indices.end(), other.Data.Indices.begin(), other.Data.Indices.end());
    // Only the appended indices shift: with 24 vertices already here, the other shape's 0 becomes
    // 24.
    for (std::uint32_t& index : std::span(Data.Indices).subspan(firstIndex)) index += base;
    return *this;
}

Shape& Shape::Face(std::span<const Vec3> corners, Color color) {
    // The cross products carry a sign, so their sum is the true normal even if the outline has
    // dents, which AddPolygon needs.
    Vec3 facing(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        facing += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    // Fewer than three corners, or corners that span almost no area, add nothing; the solids count
    // on this for collapsed faces.
    if (glm::dot(facing, facing) < 1e-20f) return *this;

    const auto base = static_cast<std::uint32_t>(Data.Vertices.size());
    Vertex vertex{.Normal = glm::normalize(facing)};
    vertex.SetColor(color);
    for (const Vec3& corner : corners) {
        vertex.Position = corner;
        Data.Vertices.push_back(vertex);
    }
    // A fan around the first corner: five corners give 0 1 2, 0 2 3 and 0 3 4, counted from
    // `base`.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        Data.Indices.insert(Data.Indices.end(), {base, base + i - 1, base + i});
    }
    return *this;
}

Shape& Shape::Face(std::initializer_list<Vec3> corners, Color color) {
    return Face(std::span(corners.begin(), corners.size()), color);
}

Shape& Shape::Mirrored() { return *this += Shape(*this).Scaled({-1, 1, 1}); }

Shape& Shape::Repeated(int count, Vec3 step) {
    // Emptying this shape first lets the loop's first pass put the original back unmoved, and a
    // count of 0 leaves nothing.
    Shape copy = std::exchange(*this, {});
    for (int i = 0; i < count; ++i) {
        *this += copy;
        copy.At(step);
    }
    return *this;
}

Shape& Shape::Around(Vec3 axis, int count) {
    Shape copy = std::exchange(*this, {});
    // A count of 3 gives copies at 0°, 120° and 240°. The axis may have any length but 0.
    const Quat step = glm::angleAxis(2 * engine::kPi / count, glm::normalize(axis));
    for (int i = 0; i < count; ++i) {
        *this += copy;
        copy.Rotated(step);
    }
    return *this;
}

Shape& Shape::TwoSided() {
    Shape back = *this;
    TurnInsideOut(back.Data);
    for (Vertex& vertex : back.Data.Vertices) vertex.Normal = -vertex.Normal;
    return *this += back;
}

Shape& Shape::At(Vec3 offset) {
    for (Vertex& vertex : Data.Vertices) vertex.Position += offset;
    return *this;
}

Shape& Shape::Turned(Vec3 degrees) { return Rotated(engine::Euler(degrees)); }

Shape& Shape::Rotated(Quat rotation) {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    for (Vertex& vertex : Data.Vertices) {
        vertex.Position = matrix * vertex.Position;
        vertex.Normal = matrix * vertex.Normal;
    }
    return *this;
}

Shape& Shape::Scaled(Vec3 factors) {
    // One or three negative factors reverse the winding, which is swapped back below. For {-1, 1,
    // 1} the cofactors (1, -1, -1) times -1 give (-1, 1, 1), so only the x of a normal flips.
    const bool mirrors = factors.x * factors.y * factors.z < 0;
    // The cofactors do the work of dividing by the factors, and also serve when one of those is 0.
    const Vec3 forNormals =
        Vec3(factors.y * factors.z, factors.x * factors.z, factors.x * factors.y) * (mirrors ? -1.f : 1.f);
    for (Vertex& vertex : Data.Vertices) {
        vertex.Position *= factors;
        // A factor of 0 can wipe out a side's normal altogether; then the old one stays.
        vertex.Normal = UnitOr(vertex.Normal * forNormals, vertex.Normal);
    }
    if (mirrors) TurnInsideOut(Data);
    return *this;
}

Shape& Shape::Warped(const std::function<Vec3(Vec3)>& move) {
    for (Vertex& vertex : Data.Vertices) vertex.Position = move(vertex.Position);
    // The old normals say nothing about the moved faces, so they are taken anew from the
    // triangles; a face squashed to no area keeps its own.
    ForEachFace(Data, [](std::span<Vertex> face, Vec3 facing) {
        for (Vertex& vertex : face) vertex.Normal = UnitOr(facing, vertex.Normal);
    });
    return *this;
}

Shape& Shape::Tapered(Vec2 top) {
    const engine::Bounds bounds = GetBounds();
    const float height = std::max(bounds.Size().y, 1e-6f);
    return Warped([&](Vec3 p) {
        // The bounds were measured before any vertex moved. Over y from 0 to 2 with a `top` of
        // 0.5, a vertex at y = 1 is scaled by 0.75.
        const Vec2 factor = engine::Lerp(Vec2(1), top, (p.y - bounds.Min.y) / height);
        return Vec3(p.x * factor.x, p.y, p.z * factor.y);
    });
}

Shape& Shape::Colored(Color color) {
    Vertex sample;
    sample.SetColor(color);
    for (Vertex& vertex : Data.Vertices) vertex.Rgba = sample.Rgba;
    return *this;
}

Shape& Shape::ColoredBy(const std::function<Color(Vec3, Vec3)>& pick) {
    ForEachFace(Data, [&](std::span<Vertex> face, Vec3 facing) {
        Vec3 sum(0);
        for (const Vertex& vertex : face) sum += vertex.Position;
        const Color color = pick(sum / static_cast<float>(face.size()), UnitOr(facing, kUp));
        for (Vertex& vertex : face) vertex.SetColor(color);
    });
    return *this;
}

Shape& Shape::Graded(Color bottom, Color top) {
    const engine::Bounds bounds = GetBounds();
    // The lower limit keeps a flat shape from dividing by 0.
    const float height = std::max(bounds.Size().y, 1e-6f);
    for (Vertex& vertex : Data.Vertices) {
        vertex.SetColor(vertex.GetColor() * engine::Lerp(bottom, top, (vertex.Position.y - bounds.Min.y) / height));
    }
    return *this;
}

Shape& Shape::ShadedNearGround(float height, float darkness) {
    for (Vertex& vertex : Data.Vertices) {
        // Glowing vertices keep their colour, so Glowing has to come before this call to count.
        // Heights are measured from y = 0, so At belongs before it too.
        if (vertex.Position.y >= height || vertex.Glow > 0) continue;
        vertex.SetColor(vertex.GetColor().Shaded(engine::Lerp(1 - darkness, 1.f, vertex.Position.y / height)));
    }
    return *this;
}

Shape& Shape::Glowing(float amount) {
    for (Vertex& vertex : Data.Vertices) vertex.Glow = ToByte(amount);
    return *this;
}

Shape& Shape::Glossy(float amount) {
    for (Vertex& vertex : Data.Vertices) vertex.Gloss = ToByte(amount);
    return *this;
}

Shape& Shape::Painted() {
    for (Vertex& vertex : Data.Vertices) vertex.Paint = 255;
    return *this;
}

Shape& Shape::OnBone(int bone) {
    for (Vertex& vertex : Data.Vertices) vertex.Bone = static_cast<std::uint8_t>(bone);
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    constexpr float kPlacesPerUnit = 2000;
    struct Corner {
        std::array<long, 3> Place;
        Vec3 Normal;
        Vertex* Owner;
    };
    std::vector<Corner> corners;
    corners.reserve(Data.Vertices.size());
    for (Vertex& vertex : Data.Vertices) {
        const Vec3 p = vertex.Position * kPlacesPerUnit;
        // Rounding to a grid lets corners that were computed in different ways compare equal. Each
        // corner keeps a copy of its normal, so results written through `Owner` do not feed into
        // its neighbours.
        corners.push_back({{std::lround(p.x), std::lround(p.y), std::lround(p.z)}, vertex.Normal, &vertex});
    }
    std::ranges::sort(corners, {}, &Corner::Place);

    // The small slack lets faces that meet at just the crease angle count as smooth: at 60° the
    // limit is 0.499, and the sides of a hexagonal bar, at 0.5, pass.
    const float limit = std::cos(glm::radians(creaseDegrees)) - 1e-3f;
    for (auto first = corners.begin(); first != corners.end();) {
        const auto end = std::find_if(first, corners.end(), [&](const Corner& c) { return c.Place != first->Place; });
        const std::span together(first, end);
        for (const Corner& corner : together) {
            Vec3 sum(0);
            for (const Corner& other : together) {
                if (glm::dot(corner.Normal, other.Normal) >= limit) sum += other.Normal;
            }
            corner.Owner->Normal = UnitOr(sum, corner.Normal);
        }
        first = end;
    }
    return *this;
}

Shape& Shape::Edited(const std::function<void(Vertex&)>& change) {
    for (Vertex& vertex : Data.Vertices) change(vertex);
    return *this;
}

Shape& Shape::Without(Vec3 direction) {
    const Vec3 unit = glm::normalize(direction);
    return WithoutWhere([unit](Vec3, Vec3 normal) { return glm::dot(normal, unit) > 0.9f; });
}

Shape& Shape::WithoutWhere(const std::function<bool(Vec3, Vec3)>& drop) {
    constexpr std::uint32_t kUnused = ~0u;
    std::vector<std::uint32_t> newIndex(Data.Vertices.size(), kUnused);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < Data.Indices.size(); i += 3) {
        const std::array triangle{Data.Indices[i], Data.Indices[i + 1], Data.Indices[i + 2]};
        const Vec3 a = Data.Vertices[triangle[0]].Position;
        const Vec3 b = Data.Vertices[triangle[1]].Position;
        const Vec3 c = Data.Vertices[triangle[2]].Position;
        if (drop((a + b + c) / 3.f, UnitOr(glm::cross(b - a, c - a), kUp))) continue;
        for (const std::uint32_t index : triangle) {
            // `kept` never overtakes `i`, so the list can be packed in place. The 0 only marks the
            // vertex as used; its real number follows below.
            Data.Indices[kept++] = index;
            newIndex[index] = 0;
        }
    }
    Data.Indices.resize(kept);

    std::uint32_t count = 0;
    for (std::size_t i = 0; i < newIndex.size(); ++i) {
        if (newIndex[i] == kUnused) continue;
        // Vertices move down in their old order, so a face's vertices stay side by side. If 0 to 3
        // go, 4 becomes 0.
        Data.Vertices[count] = Data.Vertices[i];
        newIndex[i] = count++;
    }
    Data.Vertices.resize(count);
    for (std::uint32_t& index : Data.Indices) index = newIndex[index];
    return *this;
}

engine::Bounds Shape::GetBounds() const {
    if (Data.Vertices.empty()) return {};
    engine::Bounds bounds{Data.Vertices[0].Position, Data.Vertices[0].Position};
    for (const Vertex& vertex : Data.Vertices) {
        bounds.Min = glm::min(bounds.Min, vertex.Position);
        bounds.Max = glm::max(bounds.Max, vertex.Position);
    }
    return bounds;
}

}  // namespace game::art
