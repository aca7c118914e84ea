/*
 * Reads the radio's programme and adds the spoken segments that have to be downloaded. Fetch takes
 * each clip from the cache if it plays from there; otherwise it downloads the clip, plays it from
 * the arrivals folder and queues it with SaveAudio. SavePendingClips later turns the queue into
 * WAV files at the cache paths, where a later Fetch looks first.
 */
#include "match/sound/radio_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/io/data_files.h"
#include "engine/ports.h"
#include "foundation/content/content.h"
#include "foundation/services/cache_name.h"

namespace game {
namespace {

const std::string kCacheFolder = "QuorrGames/DrovaneAudio/";
/// Downloads are played from here, as they came, until the game is started again.
const std::string kArrivalsFolder = "QuorrGames/DrovaneAudioArrivals/";
constexpr std::size_t kLargestClip = 8 << 20;

bool IsPlayable(const std::string& clip) { return engine::Host().Audio.ClipLength(clip).has_value(); }

// For "x/a_b_12.mp3" this drops the folder, then "a_" and "b_", and reads 12 up to the dot. A
// missing slash or underscore removes nothing, because npos + 1 is 0, and a name without digits
// there counts as 0.
int NumberIn(std::string_view path) {
    path.remove_prefix(path.find_last_of('/') + 1);
    for (int skipped = 0; skipped < 2; ++skipped) path.remove_prefix(path.find('_') + 1);
    int number = 0;
    std::from_chars(path.begin(), path.end(), number);
    return number;
}

}  // namespace

RadioPart RadioPart::Read(const Json& json) {
    RadioPart part{.name = json["name"]};
    for (const Json& clip : json["ClipList"].NonEmpty().Items()) part.ClipList.push_back(clip.Clip());
    return part;
}

RadioProgramme::RawServerPart RadioProgramme::RawServerPart::Read(const Json& json) { return {json["urls"]}; }

RadioProgramme RadioProgramme::Read(const Json& json) {
    return {json["RadioVoices"], json["EidRadioVoices"], json["RadioMusics"], json["Raws"]};
}

RadioSystem::RadioSystem() : RadioProgramme(Content<RadioProgramme, "radio.json">()) {}

Routine RadioSystem::Fetch() {
    const std::vector<RawServerPart> raws = Raws;
    for (const RawServerPart& raw : raws) {
        std::vector<std::string> clips;
        for (std::size_t i = 0; i < raw.urls.size(); ++i) {
            const std::string file = CacheFileName(raw.urls[i]), path = kCacheFolder + file;
            // A cached file that cannot be played is treated as absent and downloaded again.
            if (engine::HasDataFile(path) && IsPlayable(engine::DataFilePath(path))) {
                clips.push_back(engine::DataFilePath(path));
                continue;
            }

            const auto reply = engine::Host().Net.Send({.Url = raw.urls[i], .MaxBytes = kLargestClip});
            while (!reply->IsDone) co_await engine::NextStep();
            const auto clip = reply->Error.empty() ? MySaveAudio(reply->Body, kArrivalsFolder + file) : std::nullopt;
            // A download can succeed and still not be sound, so the written file is tried before
            // it joins the part. A failure costs this clip alone.
            if (!clip || !IsPlayable(*clip)) {
                engine::LogError(fmt::format("Error fetching file from local disk, game {}, image url={} , error={}", i,
                                             path, reply->Error.empty() ? "not a sound" : reply->Error));
                continue;
            }
            engine::LogInfo(fmt::format("Poster of game {} fetched from internet", i));
            SaveAudio(*clip, path);
            clips.push_back(*clip);
        }
        // The count is read before the part is added: with three voices present the name is
        // "RadioPart31", and the next one is "RadioPart41". A part whose clips all failed is not
        // added, as the player reads the first clip unchecked.
        if (!clips.empty()) RadioVoices.push_back({fmt::format("RadioPart{}1", RadioVoices.size()), clips});
    }
}

void RadioSystem::SaveAudio(std::string clip, std::string path) {
    saveFeedList_.push_back({std::move(clip), std::move(path)});
}

void RadioSystem::SavePendingClips() {
    // The queue is emptied before the work starts, so a clip that cannot be encoded is dropped and
    // not tried again from here.
    for (const auto& [clip, path] : std::exchange(saveFeedList_, {})) {
        if (const auto wav = engine::Host().Audio.EncodeWav(clip)) engine::WriteDataFile(path, *wav);
    }
}

std::vector<std::string> RadioSystem::Sort(std::vector<std::string> paths) {
    // Numbers are compared as values, so 9 comes before 10, and equal numbers keep their order.
    std::ranges::stable_sort(paths, {}, NumberIn);
    return paths;
}

std::optional<std::string> RadioSystem::MySaveAudio(std::string_view bytes, std::string path) {
    if (!path.ends_with(".mp3")) path += ".mp3";
    return engine::WriteDataFile(path, bytes) ? std::optional(engine::DataFilePath(path)) : std::nullopt;
}

}  // namespace game
