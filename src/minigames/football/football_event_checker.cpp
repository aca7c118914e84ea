/*
 * Fetches one word at start and writes the outcome to MainManager::IsFootball. Fetch begins with
 * fallbackValue and replaces it only when the request has no error and ReadFlag understands the
 * body, so a failure is logged and the flag is still written, provided a manager is found.
 */
#include "minigames/football/football_event_checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/ports.h"
#include "foundation/data/main_manager.h"
#include "foundation/services/service_urls.h"

namespace game {

FootballEventChecker::FootballEventChecker() : configUrl(ServiceUrl("football")) {}

std::optional<bool> FootballEventChecker::ReadFlag(std::string_view body) {
    // The parameter is unsigned char because isspace and tolower are undefined for the negative
    // values that a signed char can hold.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!body.empty() && blank(body.front())) body.remove_prefix(1);
    while (!body.empty() && blank(body.back())) body.remove_suffix(1);
    std::string word(body);
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true") return true;
    if (word == "false") return false;
    // Nothing rather than false, so that an unexpected page leads to the fallback, which may be
    // true.
    return std::nullopt;
}

void FootballEventChecker::Start() { StartRoutine(Fetch()); }

Routine FootballEventChecker::Fetch() {
    bool flag = fallbackValue;
    const auto reply =
        engine::Host().Net.Send({.Url = configUrl, .TimeoutSeconds = static_cast<float>(timeoutSeconds)});
    do {
        co_await engine::NextStep();
    } while (!reply->IsDone);

    if (!reply->Error.empty()) {
        engine::LogError(fmt::format("Football config request failed: {} — using fallback.", reply->Error));
    } else if (const std::optional<bool> read = ReadFlag(reply->Body)) {
        flag = *read;
    } else {
        engine::LogError(fmt::format("Football config text not understood: \"{}\" — using fallback.", reply->Body));
    }

    if (MainManager* main = MainManager::Find()) {
        main->IsFootball = flag;
    } else {
        engine::LogError("MainManager.Instance is null; could not set IsFootball.");
    }
}

}  // namespace game
