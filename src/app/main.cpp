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

void Play(game::LaunchOptions options) {
    options.DataFolder = game::DataFolder(options.DataFolder);
    platform::FileAssets assets(game::AssetsFolder());
    const auto store = platform::OpenSqliteStore(options.DataFolder);
    platform::Window window("Drovane", options.ScreenSize);
    platform::Renderer renderer(assets, window);
    const auto speakers = platform::OpenSpeakers(game::AssetsFolder() + "/sounds");
    const auto clock = platform::MakeSystemClock();
    const auto web = platform::MakeCurlWeb();
    const auto device = platform::MakeDesktopDevice();

    const auto run =
        game::StartRun({*store, *clock, assets, *speakers, *web, *device}, options, std::random_device{}());
    game::RunMainLoop(*run, window, renderer);
}

}  // namespace

int main(int argc, char** argv) {
    return game::RunProgram("drovane", [&] {
        if (const auto options = game::ParseCommandLine("drovane", {argv + 1, argv + argc})) Play(*options);
        return 0;
    });
}
