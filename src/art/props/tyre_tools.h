// What a tyre is changed with, in close-up. Wheels and nuts have their axle along x and are seen from +x.
#pragma once

#include "foundation/vocabulary.h"

namespace game::art {

inline constexpr float kTyreRadius = 0.275f;
/// From the axle to the ground when the tyre is flat.
inline constexpr float kFlatHeight = 0.15f;

/// Fills `node` with a wheel around its origin. Returns the part below `kFlatHeight`, whose y scale flattens the tyre.
Node& BuildTyre(Node& node, bool isNew);
/// The brake drum with its four studs, around the origin.
void BuildHub(Node& node);
/// Where a nut sits on the hub.
Vec3 StudPlace(int index);
void BuildNut(Node& node);
/// A cross wrench whose socket is at the origin.
void BuildWrench(Node& node);
/// An open tin that stands on the origin.
void BuildNutTin(Node& node);

/// A scissor jack that stands on its node.
class Jack : public Component {
public:
    static constexpr float kFoldedHeight = 0.14f;
    Jack();

    void SetHeight(float height);

    Node& Crank;  ///< Turn it about its own x. At rest its handle points down.

private:
    Node& saddle_;
    std::array<Node*, 4> arms_;
};

}  // namespace game::art
