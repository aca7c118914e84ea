// The ports that a script controls or watches.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace driver {

/// A wall clock in UTC that moves only with the steps and when it is told to. Any thread may read it.
class ScriptClock final : public engine::WallClock {
public:
    explicit ScriptClock(std::int64_t seconds) : steps_(seconds * kStepsInASecond) {}

    std::int64_t UtcSeconds() const override { return steps_ / kStepsInASecond; }
    int UtcOffsetSeconds() const override { return 0; }

    void Step() { ++steps_; }
    void Move(double seconds) { steps_ += static_cast<std::int64_t>(seconds * kStepsInASecond); }

private:
    static constexpr int kStepsInASecond = 60;

    std::atomic<std::int64_t> steps_;
};

/// Notes what the game would open, and opens nothing.
class RecordingDevice final : public engine::Device {
public:
    bool OpenLink(const std::string& url) override;
    void StartIntent(const engine::Intent& intent) override;
    bool IsAppInstalled(const std::string&) override { return false; }

    std::vector<std::string> Links;
    std::vector<engine::Intent> Intents;
};

/// The real web behind a plug. While that is out, no host can be looked up.
class PluggedWeb final : public engine::Web {
public:
    PluggedWeb();

    std::shared_ptr<const engine::WebReply> Send(const engine::WebRequest& request) override;
    void Poll() override { web_->Poll(); }
    bool IsBusy() const override { return web_->IsBusy(); }
    bool CanResolve(const std::string& url) override { return Connected && web_->CanResolve(url); }

    bool Connected = true;

private:
    std::unique_ptr<engine::Web> web_;
};

/// Silent, except that it can be recorded.
class TappedAudio final : public engine::AudioOutput {
public:
    explicit TappedAudio(std::string soundsFolder);

    std::optional<float> ClipLength(const std::string& clip) override { return output_->ClipLength(clip); }
    std::optional<std::string> EncodeWav(const std::string& clip) override { return output_->EncodeWav(clip); }
    void Present(const std::vector<engine::Voice>& voices, bool muffled) override;

    /// Ends the recording under way, and starts another unless `file` is empty.
    void RecordTo(const std::string& file);
    /// The clips that sounded in the last step.
    const std::vector<std::string>& Audible() const { return audible_; }

private:
    std::string soundsFolder_;
    std::unique_ptr<engine::AudioOutput> output_;
    std::vector<std::string> audible_;
};

}  // namespace driver
