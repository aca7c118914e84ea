/*
 * Gives an egg a new colour at each placement and, at the bike's first touch, reports that colour
 * to the match and plays the taking motion. The model holds a callback that takes the egg off the
 * road.
 */
#include "road/pickups/easter_egg.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "road/contacts.h"
#include "road/environment_admin.h"
#include "road/road_match.h"

namespace game {

EasterEgg::EasterEgg()
    : EnvironmentObject(ObstacleType::EasterEgg),
      model_(art::BuildEgg(GetNode(), [this] { EnvironmentAdmin::Instance().DeactiveEnvirnmentObject(*this); })) {
    // Long, so that it leaps before the rider hides it.
    AddStandingBox(GetNode(), {1.4f, 1.6f, 3}, layer::kUnseen);
}

void EasterEgg::Activate(int lineNumber, float z, LineManager& lines) {
    constexpr int kLooks = art::kEggColors.size();
    used_ = false;
    // The step is at least 1, so the initial -1 never becomes an index. With five looks, 3 and a
    // step of 4 give 2.
    lastSprite_ = (lastSprite_ + Random().Int(1, kLooks)) % kLooks;
    model_.Renderer.Paint = art::kEggColors[lastSprite_];
    EnvironmentObject::Activate(lineNumber, z, lines);
}

void EasterEgg::Interact() {
    used_ = true;
    CurrentMatch().AddEasterNumber(lastSprite_);
    model_.Motion.SetTrigger("Take");
    engine::PlaySound("effects/egg");
}

void EasterEgg::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other) && !used_) Interact();
}

}  // namespace game
