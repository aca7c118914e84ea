/*
 * Packs colours into bytes, and measures a mesh once as it takes over the data, as a whole and
 * bone by bone, so that later tests need not walk the vertices.
 */
#include "engine/render/mesh.h"

#include <limits>

namespace engine {

void Vertex::SetColor(Color color) {
    // The conversion to bytes cuts off fractions, so the added half rounds: 0.5 becomes 128.
    Rgba = glm::clamp(Vec4(color.R, color.G, color.B, color.A), 0.0f, 1.0f) * 255.0f + 0.5f;
}

Color Vertex::GetColor() const {
    const Vec4 color = Vec4(Rgba) / 255.0f;
    return {color.r, color.g, color.b, color.a};
}

Mesh::Mesh(MeshData data) : data_(std::move(data)) {
    constexpr float kFar = std::numeric_limits<float>::max();
    constexpr Bounds kNothing{Vec3(kFar), Vec3(-kFar)};
    const auto widen = [](Bounds& box, Vec3 point) { box = {glm::min(box.Min, point), glm::max(box.Max, point)}; };

    if (!data_.Vertices.empty()) bounds_ = kNothing;
    for (const Vertex& vertex : data_.Vertices) {
        if (vertex.Bone >= boneBounds_.size()) boneBounds_.resize(vertex.Bone + 1, kNothing);
        widen(bounds_, vertex.Position);
        widen(boneBounds_[vertex.Bone], vertex.Position);
    }
    for (Bounds& box : boneBounds_) {
        // A bone number that no vertex uses still has its inside-out box here.
        if (box.Min.x > box.Max.x) box = {};
    }
    data_.Vertices.shrink_to_fit();
    data_.Indices.shrink_to_fit();
}

}  // namespace engine
