/*
 * Writes the share picture as a PNG into the data folder and offers it, with the text and link
 * from `MenuSettings`, through Android's send intent. A press only queues this work.
 */
#include "menus/options/share_button.h"

#include <fmt/format.h>

#include "engine/io/data_files.h"
#include "engine/ports.h"
#include "engine/render/pictures.h"
#include "foundation/services/calendar.h"
#include "menus/menu_settings.h"

namespace game {
namespace {

std::string FileNameOfNow() {
    const CalendarDate date = Today();
    // The seconds since midnight: 3,725 gives 01, 02 and 05, so the name ends in "-010205.png".
    const std::int64_t second = DeviceSeconds() % (24 * 3600);
    return fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", date.Year, date.Month, date.Day, second / 3600,
                       second / 60 % 60, second % 60);
}

}  // namespace

void ShareButton::shareImage() {
    // `exchange` sets the flag and tests its old value, so presses before the queued call are
    // dropped.
    if (std::exchange(isProcessing_, true)) return;
    After(0, [this] {
        // Cleared before `Share`, whose early return would otherwise leave the button dead.
        isProcessing_ = false;
        Share();
    });
}

void ShareButton::Share() const {
    const MenuSettings& settings = MenuSettings::Instance();
    const engine::Ports& host = engine::Host();
    const std::string file = FileNameOfNow();
    const std::optional<engine::Pixels> picture = host.Art.LoadPicture(settings.SharePicture);
    if (!picture || !engine::WriteDataFile(file, host.Art.EncodePng(*picture))) return;

    host.Phone.StartIntent({.Action = "android.intent.action.SEND",
                            .Type = "image/png",
                            .Extras = {{"android.intent.extra.STREAM", "file://" + engine::DataFilePath(file)},
                                       {"android.intent.extra.TEXT", settings.ShareText + settings.ShareLink},
                                       {"android.intent.extra.SUBJECT", settings.ShareSubject}}});
}

}  // namespace game
