/*
 * Gives a node a one-shot clip that ends by hiding it.
 */
#include "match/hud/flash.h"

#include "engine/animation/animator.h"

namespace game {

void MakeFlash(Node& node, float seconds) {
    using engine::Ease;
    // Read once, so the node must be in its final place before this call.
    const Vec3 rest = node.LocalPosition();
    // The fade keys stay in order only above 0.33 seconds; for 2 seconds they fall at 0, 0.08,
    // 1.75 and 2.
    node.Add<Animator>().AddState("Flash", engine::Clip::Once(seconds)
                                               .Scale(node, {{0, 0.4f}, {0.22f, 1, Ease::Overshoot}})
                                               .Move(node, {{0, rest}, {seconds, rest + Vec3(0, 24, 0), Ease::In}})
                                               .Fade(node, {{0, 0}, {0.08f, 1}, {seconds - 0.25f, 1}, {seconds, 0}})
                                               .Event(seconds, [&node] { node.SetActive(false); }));
    node.SetActive(false);
}

}  // namespace game
