#include <functional>
#include <future>
#include <random>

#include "app/command_line.h"
#include "app/folders.h"
#include "app/main_loop.h"
#include "app/run.h"
#include "platform/audio/speakers.h"
#include "platform/graphics/file_assets.h"
#include "platform/graphics/renderer.h"
#include "platform/storage/sqlite_store.h"
#include "platform/system/desktop.h"
#include "platform/web/curl_web.h"
#include "platform/window.h"

namespace {

/// The ports of a run but the assets and the window, and the run itself, which goes first.
struct Machine {
    std::unique_ptr<engine::PreferenceStore> Store;
    std::unique_ptr<engine::AudioOutput> Speakers;
    std::unique_ptr<engine::WallClock> Clock;
    std::unique_ptr<engine::Web> Net;
    std::unique_ptr<engine::Device> Phone;
    std::unique_ptr<engine::Engine> Run;
};

Machine Start(const game::LaunchOptions& options, platform::FileAssets& assets) {
    Machine machine{.Store = platform::OpenSqliteStore(options.DataFolder),
                    .Speakers = platform::OpenSpeakers(game::AssetsFolder() + "/sounds"),
                    .Clock = platform::MakeSystemClock(),
                    .Net = platform::MakeCurlWeb(),
                    .Phone = platform::MakeDesktopDevice()};
    machine.Run =
        game::StartRun({*machine.Store, *machine.Clock, assets, *machine.Speakers, *machine.Net, *machine.Phone},
                       options, std::random_device{}());
    return machine;
}

void Play(game::LaunchOptions options) {
    options.DataFolder = game::DataFolder(options.DataFolder);
    platform::FileAssets assets(game::AssetsFolder());
    // Opening the window is the longest wait of the start, so the rest is done meanwhile. The two share nothing: the
    // renderer, which uses the assets' fonts as the run does, is made after.
    std::future<Machine> starting = std::async(std::launch::async, Start, std::cref(options), std::ref(assets));
    platform::Window window("Drovane", options.ScreenSize);
    const Machine machine = starting.get();
    platform::Renderer renderer(assets, window);
    game::RunMainLoop(*machine.Run, window, renderer);
}

}  // namespace

int main(int argc, char** argv) {
    return game::RunProgram("drovane", [&] {
        if (const auto options = game::ParseCommandLine("drovane", {argv + 1, argv + argc})) Play(*options);
        return 0;
    });
}
