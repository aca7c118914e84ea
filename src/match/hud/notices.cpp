/*
 * Drives the notices in two ways: effects that hide themselves are restarted by switching their
 * node off and on, and the others follow a bool of their animator.
 */
#include "match/hud/notices.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/graphics.h"

namespace game {
namespace {

/// Plays a self-hiding effect from its start, even while it is showing.
void Replay(Node& effect, const std::string& sound) {
    effect.SetActive(false);
    effect.SetActive(true);
    engine::PlaySound(sound);
}

}  // namespace

void BorderColorSystem::Show(Color color) {
    for (Image* strip : glow_) {
        strip->Style.Tint = color;
        strip->Style.BottomTint = color.WithAlpha(0);
    }
    animator_.SetBool("Show", true);
}

void BorderColorSystem::Show(TrafficLightState light) {
    switch (light) {
        case TrafficLightState::Red: return Show(Rgb(0xFF0000));
        case TrafficLightState::Yellow: return Show(Rgb(0xFFEB04));
        case TrafficLightState::Green: return Show(Rgb(0x00FF00));
    }
}

void BorderColorSystem::Hide() { animator_.SetBool("Show", false); }

void BumpNotfication::Show() { Replay(notice_, "effects/bump_notice"); }

void NotficationGamePlay::Show(std::string text) {
    // The motion's own parameter doubles as the record that a toast is up, so no separate flag has
    // to be kept in step.
    if (animator_.GetBool("Showed")) return;
    text_.SetText(std::move(text));
    animator_.SetBool("Showed", true);
    engine::PlaySound("effects/popup");
    After(ShowTime, [this] { Hide(); });
}

void NotficationGamePlay::Hide() {
    // Drops the pending timed call too. Otherwise, with 3 seconds, a toast hidden after 1 and
    // followed by another at 2 would have the second vanish at 3.
    CancelCalls();
    animator_.SetBool("Showed", false);
}

void Mooii::Show(bool right) { Replay(right ? effectLeft_ : effectRight_, "effects/near_miss"); }

void WaitingAlert::Show() { animator_.SetBool("Show", true); }

void WaitingAlert::Hide() { animator_.SetBool("Show", false); }

}  // namespace game
