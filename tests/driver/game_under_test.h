#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "driver/files.h"
#include "driver/stand_ins.h"
#include "engine/core/event.h"

namespace engine {
class Engine;
}
namespace platform {
class FileAssets;
class Renderer;
struct DrawStats;
}  // namespace platform

namespace driver {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Setup {
    game::LaunchOptions Launch;  ///< Without a data folder, a temporary one is used.
    std::uint64_t Seed = 1;
    std::int64_t Clock = 1805619600;           ///< At the start, in seconds since 1970: 2027-03-21T09:00:00.
    engine::PreferenceStore* Store = nullptr;  ///< In place of the file in the data folder; it must outlive the game.
};

/// The whole game on a machine without display or speakers. The machine, with its clock and saved state, lasts through
/// any number of runs of the game.
class GameUnderTest {
public:
    /// Takes the data folder, but starts no run yet.
    explicit GameUnderTest(Setup setup);
    ~GameUnderTest();

    /// Starts a run unless there is one, and steps until its first scene stands.
    void Start();
    void Close();
    void Restart();
    bool IsStarted() const { return engine_ != nullptr; }
    /// A game that has quit stays as it was, and steps pass it by.
    bool HasQuit() const;

    /// As fast as it can, but at real speed while a web request is under way.
    void Step(int count = 1);
    /// After each step, with the time that the game took for it.
    engine::Event<Milliseconds> OnStepped;

    /// Draws the screen to its end.
    platform::DrawStats Draw();
    std::string ScreenAsPng();
    void Resize(engine::IVec2 size);

    /// Those of all runs so far.
    std::vector<std::string> Problems() const;
    std::uint64_t Seed() const { return setup_.Seed; }
    /// For the runs to come.
    game::LaunchOptions& Launch() { return setup_.Launch; }

    ScriptClock Clock;
    RecordingDevice Phone;
    PluggedWeb Net;
    TappedAudio Audio;

private:
    engine::PreferenceStore& OpenStore();
    void AwaitWeb();

    Setup setup_;
    std::optional<TemporaryFolder> temporaryData_;
    std::unique_ptr<engine::PreferenceStore> fileStore_;
    std::unique_ptr<platform::FileAssets> assets_;
    std::unique_ptr<platform::Renderer> renderer_;  ///< Made for the first picture.
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::string> earlierProblems_;
    int runs_ = 0;
};

}  // namespace driver
