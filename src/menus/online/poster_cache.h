// Pictures of the promotions, downloaded once and kept in a folder of the data folder. Both promotions use it.
//
// Their addresses come from a feed, which is outside input: only http and https are fetched, only a whole PNG or JPEG
// within `kMostPosterBytes` and `kMostPosterPixels` is taken, and a cached file is named by `CacheFileName`, so that
// no address leads out of its folder. A file is written whole or not at all, and one that no longer reads as a
// picture is fetched again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ports.h"

namespace game {

inline constexpr std::size_t kMostPosterBytes = 4 << 20;
inline constexpr int kMostPosterPixels = 2048 * 2048;

/// One picture on its way. Poll it once a step until it is done; letting go of it abandons the download.
class PosterFetch {
public:
    /// `folder` is a path in the data folder, such as "PelkoQuorrAds". The download starts at once unless the picture
    /// is in the cache.
    PosterFetch(const std::string& url, const std::string& folder);

    /// True once it has ended, well or not.
    bool Poll();
    /// Notes in the log how the poster of `title` came, or why it did not.
    void Log(const std::string& title) const;

    /// None when it failed; then `Error` says why.
    std::optional<engine::Pixels> Picture;
    bool FromDisk = false;
    std::string Error;
    std::string CacheFile;  ///< In the data folder.

private:
    std::shared_ptr<const engine::WebReply> reply_;
};

}  // namespace game
