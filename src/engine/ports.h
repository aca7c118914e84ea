// All that the game asks of the machine it runs on. `platform/` implements these; tests bring their own.
// No operation blocks for long or throws, unless it says so.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/pictures.h"

namespace engine {

using StoredValue = std::variant<std::int64_t, double, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;
/// New values by key; none where the key was deleted.
using StoredChanges = std::map<std::string, std::optional<StoredValue>>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual StoredValues Load() = 0;
    /// Stores all of the changes or none, and says which.
    virtual bool Commit(const StoredChanges& changes) = 0;
    /// Waits until what was committed is on the disk.
    virtual void Sync() = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    /// Whole seconds since the start of 1970, UTC.
    virtual std::int64_t UtcSeconds() const = 0;
    /// How far the local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;

    std::int64_t LocalSeconds() const { return UtcSeconds() + UtcOffsetSeconds(); }
};

/// What the game must know of fonts and picture files even when nothing is drawn.
class Assets {
public:
    virtual ~Assets() = default;
    /// How far the pen moves for a character at font size 1; none when no font has it.
    virtual std::optional<float> GlyphAdvance(char32_t character) = 0;
    /// Whether a picture file or an icon has this name.
    virtual bool HasPicture(const std::string& name) = 0;
    /// The pixels of a picture file at its own size.
    virtual std::optional<Pixels> LoadPicture(const std::string& name) = 0;
    /// None unless `bytes` are a whole PNG or JPEG of at most `maxPixels`, which is tested before decoding.
    virtual std::optional<Pixels> DecodePicture(std::string_view bytes, int maxPixels) = 0;
    virtual std::string EncodePng(const Pixels& pixels) = 0;
};

/// One clip that is sounding.
struct Voice {
    std::uint64_t Id;  ///< New for each start.
    std::string Clip;
    float Position;  ///< Seconds into the clip; where to begin when the id is new.
    float Gain;
    float Pitch;
    bool Loop;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// In seconds; none for a clip that is missing or unreadable. Works with no sound device.
    virtual std::optional<float> ClipLength(const std::string& clip) = 0;
    /// The clip as the bytes of a 16-bit PCM WAV file, at its own rate and with its own channels.
    virtual std::optional<std::string> EncodeWav(const std::string& clip) = 0;
    /// Called each step with all that should sound; a voice that is no longer listed ends.
    virtual void Present(const std::vector<Voice>& voices, bool muffled) = 0;
};

struct WebRequest {
    std::string Url;  ///< Only http and https are followed. An empty one fails as an unresolved host does.
    std::vector<std::pair<std::string, std::string>> Form;  ///< With fields, a form POST; otherwise a GET.
    float TimeoutSeconds = 30;                              ///< 0: none.
    std::size_t MaxBytes = 1 << 20;
};

struct WebReply {
    bool IsDone = false;
    /// Empty on success. Otherwise a fixed text, which holds "resolve" for an unknown host, "couldn't connect" for a
    /// refused connection and "not found" for status 404. Every status from 400 on is an error.
    std::string Error;
    std::string Body;
    std::optional<std::int64_t> Date;  ///< The reply's Date header, in seconds since 1970, UTC.
};

class Web {
public:
    virtual ~Web() = default;
    /// The reply is filled in by a later `Poll`. Letting go of it abandons the request.
    virtual std::shared_ptr<const WebReply> Send(const WebRequest& request) = 0;
    /// Called each step.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
    /// Whether the host of `url` can be looked up. Blocks, for a second or so at most.
    virtual bool CanResolve(const std::string& url) = 0;
};

/// A request to another application, in a phone's terms.
struct Intent {
    std::string Action;
    std::string Data;
    std::string Type;
    std::map<std::string, std::string> Extras;
};

class Device {
public:
    virtual ~Device() = default;
    /// Opens an http or https address; false for any other.
    virtual bool OpenLink(const std::string& url) = 0;
    virtual void StartIntent(const Intent& intent) = 0;
    virtual bool IsAppInstalled(const std::string& package) = 0;
};

/// Each must outlive the engine.
struct Ports {
    PreferenceStore& Store;
    WallClock& Clock;
    Assets& Art;
    AudioOutput& Audio;
    Web& Net;
    Device& Phone;
};

/// The ports of the running engine.
const Ports& Host();

}  // namespace engine
