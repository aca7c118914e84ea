#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"

namespace game {

class Json;

/// Clips that are played one after the other.
struct RadioPart {
    static RadioPart Read(const Json& json);

    std::string name;  ///< What the history of spoken segments knows it by.
    std::vector<std::string> ClipList;
};

/// What the radio can play besides the player's own tracks, from content/radio.json.
struct RadioProgramme {
    /// A spoken segment to be downloaded.
    struct RawServerPart {
        static RawServerPart Read(const Json& json);
        std::vector<std::string> urls;
    };

    static RadioProgramme Read(const Json& json);

    std::vector<RadioPart> RadioVoices;
    std::vector<RadioPart> EidRadioVoices;
    std::vector<RadioPart> RadioMusics;
    std::vector<RawServerPart> Raws;
};

/// The radio's programme and its downloader. It lasts for the run, so that what one scene fetched can be written to
/// the cache behind the black page of the next.
class RadioSystem : public Component, public Singleton<RadioSystem>, public RadioProgramme {
public:
    RadioSystem();

    /// Adds a spoken segment for each of `Raws`, from the cache or the web. A clip that fails is logged and left out.
    void FetchGamePosters() { StartRoutine(Fetch()); }
    /// Has `SavePendingClips` write `clip` into the data folder under `path`.
    void SaveAudio(std::string clip, std::string path);
    /// Writes what is waiting as 16-bit WAV, whatever the ending of its name.
    void SavePendingClips();

    /// Puts paths whose file names run "<a>_<b>_<number>.<ending>" in the order of their numbers.
    static std::vector<std::string> Sort(std::vector<std::string> paths);
    /// Writes bytes as they came under `path` in the data folder, with ".mp3" added unless it ends so. Gives the clip's
    /// name, or none.
    static std::optional<std::string> MySaveAudio(std::string_view bytes, std::string path);

private:
    struct SaveFeed {
        std::string Clip;
        std::string Path;
    };

    Routine Fetch();

    std::vector<SaveFeed> saveFeedList_;
};

}  // namespace game
