/*
 * Hands out random numbers and keeps those given in a comma-separated list under the player's
 * prefix. A number is free when it is neither in the list nor reported by isInUse_. The list is
 * read once, on construction, so the user's name must be set by then; CreateInt saves it after
 * each new number.
 */
#include "foundation/storage/unique.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/storage/player_data.h"
#include "foundation/text/strings.h"

namespace game {
namespace {

constexpr std::string_view kKey = "MyUnique";

}  // namespace

Unique::Unique(std::function<bool(int)> isInUse) : isInUse_(std::move(isInUse)) { Load(); }

bool Unique::AvailabeInt(int number) const {
    return std::ranges::find(numbers_, number) == numbers_.end() && !isInUse_(number);
}

int Unique::CreateInt(int min, int max) {
    std::optional<int> number = DrawFree(min, max);
    if (!number) {
        // Forgets only the numbers of this range; those still in use are turned down again by
        // DrawFree.
        std::erase_if(numbers_, [&](int known) { return known >= min && known < max; });
        number = DrawFree(min, max);
    }
    // Starts at max, which the range itself leaves out: with 1, 2 and 3 in use, [1, 4) gives 4 if
    // that is free.
    for (int beyond = max; !number; ++beyond) {
        if (AvailabeInt(beyond)) number = beyond;
    }
    numbers_.push_back(*number);
    Save();
    return *number;
}

std::optional<int> Unique::DrawFree(int min, int max) const {
    const std::unordered_set<int> known(numbers_.begin(), numbers_.end());
    std::vector<int> candidates;
    for (int number = min; number < max; ++number) {
        if (!known.contains(number)) candidates.push_back(number);
    }
    // Use is asked about only for a drawn number. A refused one is erased, so the loop ends after
    // at most one try per candidate.
    while (!candidates.empty()) {
        const auto drawn = candidates.begin() + Random().Index(candidates);
        if (!isInUse_(*drawn)) return *drawn;
        candidates.erase(drawn);
    }
    return std::nullopt;
}

void Unique::Load() {
    for (const std::string& piece : Split(PlayerData::GetString(kKey), ',')) {
        // Pieces that do not parse are skipped; Save leaves a comma after the last number.
        if (const auto number = ParseInt(piece)) numbers_.push_back(*number);
    }
}

void Unique::Save() const {
    std::string list;
    for (const int number : numbers_) list += std::to_string(number) + ",";
    PlayerData::SetString(kKey, list);
}

}  // namespace game
