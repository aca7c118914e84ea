#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/ports.h"

namespace platform {

class Fonts;

/// The fonts and picture files of the assets folder. Needs no display. Used from one thread; it may run work of its own
/// on others.
class FileAssets : public engine::Assets {
public:
    /// `folder` holds `fonts/` and `content/pictures/`. Throws `FatalError` for a missing font.
    explicit FileAssets(const std::string& folder);
    ~FileAssets() override;

    std::optional<float> GlyphAdvance(char32_t character) override;
    bool HasPicture(const std::string& name) override;
    std::optional<engine::Pixels> LoadPicture(const std::string& name) override;
    std::optional<engine::Pixels> DecodePicture(std::string_view bytes, int maxPixels) override;
    std::string EncodePng(const engine::Pixels& pixels) override;

    /// The pixels of a picture file at `scale` times its own size.
    std::optional<engine::Pixels> LoadPicture(const std::string& name, float scale);
    /// Begins rasterising a picture file at its own size on a thread of its own, for `LoadPicture` to take; so a screen
    /// that needs several waits for the slowest alone. A name that is no file, or under way, is passed over.
    void Prefetch(const std::string& name);
    Fonts& GetFonts() { return *fonts_; }

private:
    std::unique_ptr<Fonts> fonts_;
    struct File {
        std::string Path;
        int OwnWidth = 0;                                      ///< Known once it has been rasterised at its own size.
        std::future<std::optional<engine::Pixels>> AtOwnSize;  ///< Valid while a prefetch has not been taken.
    };
    std::unordered_map<std::string, File> files_;  ///< By picture name.
};

}  // namespace platform
