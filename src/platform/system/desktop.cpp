/*
 * Stands in for a phone's clock and system services through the C library and SDL. A link must
 * pass `IsWebAddress` before SDL is asked to open it, and an intent's data goes through the same
 * check before its extras are tried.
 */
#include "platform/system/desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

#include "engine/core/log.h"

namespace platform {
namespace {

class SystemClock final : public engine::WallClock {
public:
    std::int64_t UtcSeconds() const override { return std::time(nullptr); }

    int UtcOffsetSeconds() const override {
        // The offset is the one in force now, so summer time counts; three and a half hours ahead
        // gives 12600.
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

class DesktopDevice final : public engine::Device {
public:
    bool OpenLink(const std::string& url) override {
        if (!IsWebAddress(url)) return false;
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        engine::LogError(fmt::format("cannot open {}: {}", url, SDL_GetError()));
        return false;
    }

    void StartIntent(const engine::Intent& intent) override {
        if (OpenLink(intent.Data)) return;
        // Reached when the data is no web address or could not be opened. The first matching extra
        // that the clipboard accepts ends the search.
        for (const auto& [name, value] : intent.Extras) {
            if (name.ends_with("TEXT") && SDL_SetClipboardText(value.c_str()) == 0) return;
        }
        engine::LogError(fmt::format("nothing on this desktop answers {} {}", intent.Action, intent.Data));
    }

    bool IsAppInstalled(const std::string&) override { return false; }
};

}  // namespace

std::unique_ptr<engine::WallClock> MakeSystemClock() { return std::make_unique<SystemClock>(); }

std::unique_ptr<engine::Device> MakeDesktopDevice() { return std::make_unique<DesktopDevice>(); }

bool IsWebAddress(std::string_view url) {
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    return (hasScheme("http://") || hasScheme("https://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace platform
