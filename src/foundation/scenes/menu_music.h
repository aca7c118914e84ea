#pragma once

#include "foundation/vocabulary.h"

namespace game {

/// The tune of the menus. The scene loader switches it; each switch is a fade of at most a second.
class MenuMusic : public Component, public Singleton<MenuMusic> {
public:
    enum class State { Playing, Stop };

    explicit MenuMusic(AudioSource& source);

    State CurrentState() const { return state_; }
    /// Fades from the present volume. A tune that still plays is not started again.
    void SetCurrentState(State state);

    bool Mute = false;  ///< Forces silence; a fade waits meanwhile.

private:
    void Update() override;

    AudioSource& source_;
    State state_ = State::Stop;
    float fadeFrom_ = 0;
    float fadeTime_ = 1;
};

MenuMusic& BuildMenuMusic(Node& parent);

}  // namespace game
