#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

inline constexpr int kMaxBones = 24;

struct Vertex {
    Vec3 Position{0};
    Vec3 Normal = kUp;
    Vec2 Uv{0};  ///< (0, 0) is the picture's top left; it repeats.
    glm::vec<4, std::uint8_t> Rgba{255};
    std::uint8_t Bone = 0;   ///< In a jointed mesh, the bone in whose space the vertex lies.
    std::uint8_t Glow = 0;   ///< 255: shines in its own colour, whatever the light.
    std::uint8_t Paint = 0;  ///< 255: is multiplied by the renderer's `Paint`, like the body of a car.
    std::uint8_t Gloss = 0;  ///< 255: catches the sun and the sky like chrome or glass.

    void SetColor(Color color);
    Color GetColor() const;
};

/// Triangles that are being put together. A triangle (a, b, c) faces the side that cross(b - a, c - a) points to;
/// from there it is seen clockwise.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// Finished triangles, shared by all who draw them. The renderer keeps a copy for as long as the mesh lives.
class Mesh {
public:
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data_; }
    const Bounds& GetBounds() const { return bounds_; }
    /// The box around the vertices of each bone, in that bone's space.
    const std::vector<Bounds>& BoneBounds() const { return boneBounds_; }
    int TriangleCount() const { return static_cast<int>(data_.Indices.size() / 3); }

private:
    MeshData data_;
    Bounds bounds_;
    std::vector<Bounds> boneBounds_;
};

using MeshRef = std::shared_ptr<const Mesh>;
inline MeshRef MakeMesh(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }

enum class Blending {
    Opaque,
    Cutout,    ///< Opaque, with holes where alpha is below one half.
    Alpha,     ///< Drawn after the opaque things, far to near, without hiding anything.
    Additive,  ///< As `Alpha`, adding light.
};

/// The surface of a mesh: vertex colour times picture times tint. Renderers that share one change together.
struct Material {
    Color Tint = kWhite;
    std::string Picture;  ///< None when empty.
    Vec2 UvOffset{0};
    Blending Blend = Blending::Opaque;
    bool Lit = true;
    bool Hazed = true;
    bool TwoSided = false;
    bool Decal = false;  ///< Lies on another surface and wins over it at any distance.

    bool operator==(const Material&) const = default;
};

using MaterialRef = std::shared_ptr<Material>;
inline MaterialRef MakeMaterial(Material material = {}) { return std::make_shared<Material>(std::move(material)); }

}  // namespace engine
