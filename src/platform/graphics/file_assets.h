#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ports.h"

namespace platform {

class Fonts;

/// The fonts and picture files of the assets folder. Needs no display.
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

    /// The pixels of a picture file at `scale` times its own size. For a file, this touches nothing that other names
    /// share: several files may be loaded at once, each on a thread of its own, while this one goes on.
    std::optional<engine::Pixels> LoadPicture(const std::string& name, float scale);
    bool IsFile(const std::string& name) const { return files_.contains(name); }
    Fonts& GetFonts() { return *fonts_; }

private:
    std::unique_ptr<Fonts> fonts_;
    struct File {
        std::string Path;
        int OwnWidth = 0;  ///< Known once it has been rasterised at its own size.
    };
    std::unordered_map<std::string, File> files_;  ///< By picture name.
};

}  // namespace platform
