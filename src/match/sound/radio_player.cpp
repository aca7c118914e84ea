/*
 * Plays a list of clips through one source on the music bus and picks another list when it runs
 * out. StartRadio gathers the tracks and calls StartPlay, which settles on music or speech and
 * starts the first clip. After that Update polls the source, and silence leads to the next clip or
 * to new music. Stopping the source is thus enough to skip ahead, while turnOn_ tells a stopped
 * radio from a finished clip.
 */
#include "match/sound/radio_player.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "foundation/data/data_base.h"
#include "foundation/data/main_manager.h"
#include "foundation/data/necessary_info.h"
#include "foundation/data/settings_information.h"
#include "foundation/storage/player_data.h"

namespace game {
namespace {

/// The names of the spoken segments heard so far, each followed by a comma.
constexpr std::string_view kHistoryKey = "RadioPlayList";

}  // namespace

RadioPlayer::RadioPlayer() : source_(GetNode().Add<AudioSource>("", engine::Bus::Music)) {}

void RadioPlayer::StartRadio() {
    if (std::exchange(started_, true)) return;
    turnOn_ = true;
    for (const DataBase::Music& track : DataBase::Instance().Musics) {
        if (track.IsOwned()) myMusics_.push_back({track.Name, {track.AudioClip}});
    }
    std::ranges::copy(RadioSystem::Instance().RadioMusics, std::back_inserter(myMusics_));
    musicNumber_ = Random().Index(myMusics_);
    StartPlay(RadioState::Music);
}

void RadioPlayer::StopRadio() {
    turnOn_ = false;
    source_.Stop();
}

void RadioPlayer::NextMusic() { source_.Stop(); }

// A request for speech falls back to music without telling the caller. RadioVoices must hold
// something even on a holiday, so GetRadioRandom has a part to return.
void RadioPlayer::StartPlay(RadioState state) {
    NecessaryInfo& info = NecessaryInfo::Instance();
    const auto now = static_cast<float>(Time().Now());
    const bool speaks = state == RadioState::Radio && !RadioSystem::Instance().RadioVoices.empty() &&
                        now - info.LastPlayRadio >= info.RadioTime;
    if (speaks) info.LastPlayRadio = now;
    state_ = speaks ? RadioState::Radio : RadioState::Music;
    playListClips_ = speaks ? GetRadioRandom().ClipList : NextMusicClips();
    playListCounter_ = 0;
    PlayCurrentClip();
}

std::vector<std::string> RadioPlayer::NextMusicClips() {
    const DataBase& data = DataBase::Instance();
    if (MainManager::Instance().CarMusicModes != CarMusicMode::All || myMusics_.empty()) {
        return {data.Musics.at(data.CurrentMusicSelected).AudioClip};
    }
    // The step comes before the read, so the random start itself is passed over; from index 4 of
    // five tracks it wraps to 0.
    musicNumber_ = (musicNumber_ + 1) % myMusics_.size();
    return myMusics_[musicNumber_].ClipList;
}

const RadioPart& RadioPlayer::GetRadioRandom() const {
    const RadioSystem& station = RadioSystem::Instance();
    const bool holiday = IsHoliday();
    std::vector<const RadioPart*> all;
    if (holiday) {
        for (const RadioPart& part : station.EidRadioVoices) all.push_back(&part);
    }
    for (const RadioPart& part : station.RadioVoices) all.push_back(&part);

    std::string history = PlayerData::GetString(kHistoryKey);
    std::vector<const RadioPart*> unheard = all;
    // The commas make whole names match: ",part1," is not found in ",part12,".
    std::erase_if(unheard,
                  [&](auto* part) { return ("," + history).find("," + part->name + ",") != std::string::npos; });
    // When the last unheard part is about to play, the history starts again with that part alone.
    // If A and B of A, B and C were heard, C plays and "C," is stored, so the next pick is A or B.
    if (unheard.size() <= 1) history.clear();
    if (unheard.empty()) unheard = all;

    // Holiday segments were put in first, so taking the front plays them in their listed order
    // before the ordinary ones.
    const RadioPart& part = holiday ? *unheard.front() : *Random().Pick(unheard);
    PlayerData::SetString(kHistoryKey, history + part.name + ",");
    return part;
}

void RadioPlayer::PlayCurrentClip() {
    SettingsInformation& settings = SettingsInformation::Instance();
    state_ == RadioState::Radio ? settings.RadioPlaying() : settings.RadioOff();
    source_.SetClip(playListClips_[playListCounter_]);
    source_.Play();
}

void RadioPlayer::Update() {
    const bool speaking = turnOn_ && state_ == RadioState::Radio;
    if (speaking != std::exchange(speaking_, speaking)) OnSpeaking.Raise(speaking);
    if (!turnOn_ || source_.IsPlaying()) return;

    if (++playListCounter_ < playListClips_.size()) {
        PlayCurrentClip();
    } else {
        StartPlay(RadioState::Music);
    }
}

}  // namespace game
