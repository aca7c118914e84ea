/*
 * Keeps three volumes and the camera view in `PlayerData` and passes the volumes on to the mixer.
 * Each group's key and default sit in one `Volume` record, through which the constructor, the
 * setters and `RadioOff` reach the mixer. The radio and muffling calls change only the mixer, so
 * nothing of them is stored.
 */
#include "foundation/data/settings_information.h"

#include "engine/audio/audio.h"
#include "foundation/data/enum_names.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

using engine::Bus;
using engine::Mixer;

constexpr float kSilent = -80;
constexpr float kLoudest = 20;

struct Volume {
    Bus Group;
    std::string_view Key;
    float Default;

    // Too loud a value gives way to the default, while too quiet a one is raised to -80: for
    // `kSfx`, 25 reads as -5 and -100 as -80.
    float Get() const {
        const float decibels = PlayerData::GetFloat(Key, Default);
        return decibels > kLoudest ? Default : std::max(decibels, kSilent);
    }
    void Apply() const { Mixer().SetVolume(Group, Get()); }
    // Stores the value as given; `Apply` reads it back through `Get`, so the mixer receives the
    // bounded one.
    void Set(float decibels) const {
        PlayerData::SetFloat(Key, decibels);
        Apply();
    }
};

constexpr Volume kSfx{Bus::Sfx, "SoundVolume", -5};
constexpr Volume kMusic{Bus::Music, "MusicVolume", -10};
constexpr Volume kDialog{Bus::Dialog, "Dialog", 0};

}  // namespace

SettingsInformation::SettingsInformation() {
    for (const Volume& volume : {kSfx, kMusic, kDialog}) volume.Apply();
}

float SettingsInformation::SfxVolume() const { return kSfx.Get(); }

void SettingsInformation::SetSfxVolume(float decibels) { kSfx.Set(decibels); }

float SettingsInformation::MusicVolume() const { return kMusic.Get(); }

void SettingsInformation::SetMusicVolume(float decibels) { kMusic.Set(decibels); }

float SettingsInformation::DialogVolume() const { return kDialog.Get(); }

void SettingsInformation::SetDialogVolume(float decibels) { kDialog.Set(decibels); }

CameraMode SettingsInformation::CameraMode() const {
    return PlayerData::GetBool("CameraMode") ? game::CameraMode::SideView : game::CameraMode::BackView;
}

void SettingsInformation::SetCameraMode(game::CameraMode mode) { PlayerData::SetInt("CameraMode", ToInt(mode)); }

void SettingsInformation::RadioPlaying() {
    Mixer().SetVolume(Bus::Dialog, kSilent);
    Mixer().SetVolume(Bus::Music, 0);
}

void SettingsInformation::RadioOff() {
    kDialog.Apply();
    kMusic.Apply();
}

void SettingsInformation::SetEffective() { Mixer().Muffled = true; }

void SettingsInformation::NotEffective() { Mixer().Muffled = false; }

}  // namespace game
