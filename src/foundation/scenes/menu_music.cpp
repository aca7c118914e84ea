/*
 * Fades the menu music in and out: `SetCurrentState` notes where a fade begins, and `Update` moves
 * the volume along from there.
 */
#include "foundation/scenes/menu_music.h"

#include "engine/audio/audio.h"

namespace game {

MenuMusic::MenuMusic(AudioSource& source) : source_(source) { source_.Volume = 0; }

void MenuMusic::SetCurrentState(State state) {
    state_ = state;
    // Starting from the present volume lets a fade be reversed halfway without a jump.
    fadeFrom_ = source_.Volume;
    fadeTime_ = 0;
    if (state == State::Playing && !source_.IsPlaying()) source_.Play();
}

void MenuMusic::Update() {
    // Muting also holds `fadeTime_`, so an unfinished fade goes on from there afterwards.
    if (Mute) {
        source_.Volume = 0;
        return;
    }
    fadeTime_ = engine::Clamp01(fadeTime_ + Time().Delta());
    source_.Volume = engine::Lerp(fadeFrom_, state_ == State::Playing ? 1.0f : 0.0f, fadeTime_);
    if (state_ == State::Stop && source_.Volume == 0) source_.Stop();
}

MenuMusic& BuildMenuMusic(Node& parent) {
    Node& node = parent.AddChild("MenuMusic");
    auto& source = node.Add<AudioSource>("music/menu", engine::Bus::Music);
    source.Loop = true;
    return node.Add<MenuMusic>(source);
}

}  // namespace game
