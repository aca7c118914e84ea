#pragma once

#include "foundation/data/menu_kinds.h"
#include "foundation/vocabulary.h"

namespace game {

/// The player's stored volumes and camera view. Volumes are in decibels, from -80 to 20, and reach the mixer at once.
class SettingsInformation : public Component, public Singleton<SettingsInformation> {
public:
    SettingsInformation();

    float SfxVolume() const;
    void SetSfxVolume(float decibels);
    float MusicVolume() const;
    void SetMusicVolume(float decibels);
    float DialogVolume() const;
    void SetDialogVolume(float decibels);

    game::CameraMode CameraMode() const;
    void SetCameraMode(game::CameraMode mode);

    /// While the radio speaks: other voices are silent and the music is at full volume.
    void RadioPlaying();
    /// Back to the stored volumes.
    void RadioOff();
    /// The muffled sound of a pause, and the normal one.
    void SetEffective();
    void NotEffective();
};

}  // namespace game
