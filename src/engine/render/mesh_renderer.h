#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// Draws a mesh at its node, in one draw call.
class MeshRenderer : public Drawable {
public:
    /// Without a material: plain, lit vertex colours.
    explicit MeshRenderer(MeshRef shape, MaterialRef surface = nullptr);

    MeshRef Shape;
    MaterialRef Surface;
    Color Tint = kWhite;   ///< Multiplies all of this one copy.
    Color Paint = kWhite;  ///< Multiplies its painted vertices.

    /// Makes the mesh jointed: a vertex follows the node that its `Bone` names, so a whole figure or a car with turning
    /// wheels is still one call. The vertices of a hidden or destroyed bone are not drawn. At most `kMaxBones`.
    std::vector<Handle<Node>> Bones;

    MeshRef FarShape;  ///< A simpler mesh for beyond `FarDistance`, which is halved at low detail.
    float FarDistance = 60;
    float CullDistance = 1e9f;       ///< Not drawn beyond this.
    Detail MinDetail = Detail::Low;  ///< Not drawn below this level.
    bool CastsShadow = true;
    /// A sky: it stands around the camera wherever that is, behind everything. Left out when it lies wholly outside
    /// the directions that the view takes in, so a large one is best cut into pieces.
    bool Backdrop = false;

    /// Whether the main camera has any of it in view, walls or no walls.
    bool IsVisible() const;

    void Draw(ViewBuilder& view) const override;
};

}  // namespace engine
