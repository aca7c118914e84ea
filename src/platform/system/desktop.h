// What a desktop answers in the place of a phone.
#pragma once

#include <memory>
#include <string_view>

#include "engine/ports.h"

namespace platform {

/// The machine's clock and time zone.
std::unique_ptr<engine::WallClock> MakeSystemClock();

/// Links open in the user's browser. No phone application is installed; an intent that views a web address opens it,
/// and one that shares a text puts it on the clipboard.
std::unique_ptr<engine::Device> MakeDesktopDevice();

/// Whether `url` is an http or https address, the only kind that may be opened.
bool IsWebAddress(std::string_view url);

}  // namespace platform
