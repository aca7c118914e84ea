/*
 * Gets one picture from a folder on disk or, failing that, over the network. The constructor tries
 * the disk and sends a request only on a miss; `Poll` later decodes the reply and writes the
 * picture back under the same file name for the next fetch. `reply_` is null whenever there is
 * nothing to wait for, from the start for a cached picture, and that is what `Poll` goes by.
 */
#include "menus/online/poster_cache.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/data_files.h"
#include "foundation/services/cache_name.h"

namespace game {
namespace {

/// A cached picture, unless it is missing, too large or damaged.
std::optional<engine::Pixels> ReadCached(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(engine::DataFilePath(file), error);
    // The size is checked before the file is read, so an oversized one is not loaded; a missing
    // file sets `error` instead of throwing and counts as a miss.
    if (error || size > kMostPosterBytes) return std::nullopt;
    const std::optional<std::string> bytes = engine::ReadDataFile(file);
    return bytes ? engine::Host().Art.DecodePicture(*bytes, kMostPosterPixels) : std::nullopt;
}

}  // namespace

PosterFetch::PosterFetch(const std::string& url, const std::string& folder)
    : CacheFile(folder + "/" + CacheFileName(url)) {
    Picture = ReadCached(CacheFile);
    FromDisk = Picture.has_value();
    if (!FromDisk) reply_ = engine::Host().Net.Send({.Url = url, .MaxBytes = kMostPosterBytes});
}

bool PosterFetch::Poll() {
    if (!reply_) return true;
    if (!reply_->IsDone) return false;

    if (reply_->Error.empty()) {
        Picture = engine::Host().Art.DecodePicture(reply_->Body, kMostPosterPixels);
        if (!Picture) Error = "not a PNG or JPEG picture of a size we take";
    } else {
        Error = reply_->Error;
    }
    // Saved as PNG whatever it came as, so that the cache reads one way.
    if (const std::string png = Picture ? engine::Host().Art.EncodePng(*Picture) : ""; !png.empty()) {
        engine::WriteDataFile(CacheFile, png);
    }
    // Without a reply, further calls return true at once and neither decode nor write again.
    reply_.reset();
    return true;
}

void PosterFetch::Log(const std::string& title) const {
    if (Picture) {
        engine::LogInfo(fmt::format("Poster of game {} fetched from {}", title, FromDisk ? "local disk" : "internet"));
    } else {
        engine::LogError(fmt::format("Error fetching file from local disk, game {}, image url={} , error={}", title,
                                     CacheFile, Error));
    }
}

}  // namespace game
