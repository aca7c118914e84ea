// A machine made of plain fields, for tests that need the engine and no platform.
#pragma once

#include "engine/ports.h"

namespace test {

struct FakeStore : engine::PreferenceStore {
    engine::StoredValues Load() override { return Values; }
    bool Commit(const engine::StoredChanges& changes) override;
    void Sync() override { ++Syncs; }

    engine::StoredValues Values;
    bool Fails = false;
    int Commits = 0;
    int Syncs = 0;
};

struct FakeClock : engine::WallClock {
    std::int64_t UtcSeconds() const override { return Now; }
    int UtcOffsetSeconds() const override { return 0; }

    std::int64_t Now = 1'805'619'600;  ///< 2027-03-21, 09:00.
};

/// Every glyph is half a font size wide, except U+FFFD, which is missing; so is every picture named "missing...".
struct FakeAssets : engine::Assets {
    std::optional<float> GlyphAdvance(char32_t c) override { return c == 0xFFFD ? std::nullopt : std::optional(0.5f); }
    bool HasPicture(const std::string& name) override { return !name.starts_with("missing"); }
    std::optional<engine::Pixels> LoadPicture(const std::string&) override { return std::nullopt; }
    std::optional<engine::Pixels> DecodePicture(std::string_view, int) override { return std::nullopt; }
    std::string EncodePng(const engine::Pixels&) override { return {}; }
};

/// Every clip lasts a second, except those named "missing..." and third variants, which do not exist.
struct FakeAudio : engine::AudioOutput {
    std::optional<float> ClipLength(const std::string& clip) override;
    std::optional<std::string> EncodeWav(const std::string& clip) override { return "WAV of " + clip; }
    void Present(const std::vector<engine::Voice>& voices, bool) override { Voices = voices; }

    std::vector<engine::Voice> Voices;
};

/// Keeps each request with its reply, for the test to fill in.
struct FakeWeb : engine::Web {
    struct Exchange {
        engine::WebRequest Request;
        std::shared_ptr<engine::WebReply> Reply;
    };

    std::shared_ptr<const engine::WebReply> Send(const engine::WebRequest& request) override;
    void Poll() override {}
    bool IsBusy() const override { return false; }
    bool CanResolve(const std::string&) override { return Online; }

    std::vector<Exchange> Exchanges;
    bool Online = true;
};

struct FakeDevice : engine::Device {
    bool OpenLink(const std::string& url) override;
    void StartIntent(const engine::Intent& intent) override { Intents.push_back(intent); }
    bool IsAppInstalled(const std::string&) override { return false; }

    std::vector<std::string> Links;
    std::vector<engine::Intent> Intents;
};

}  // namespace test
