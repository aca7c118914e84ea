/*
 * Stands boxes on road nodes by raising each centre half its height, and passes on only the
 * player's touches.
 */
#include "road/contacts.h"

namespace game {

Collider& AddStandingBox(Node& node, Vec3 size, int layer, std::string_view tag, float middleZ) {
    node.Layer = layer;
    node.Tag = tag;
    return node.Add<Collider>(size, Vec3(0, size.y / 2, middleZ));
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) onTouched_();
}

}  // namespace game
