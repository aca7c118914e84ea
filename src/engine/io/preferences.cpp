/*
 * Holds the saved values in memory, loaded once from the host's store, and answers reads from
 * there. `Set` and `DeleteKey` change that memory at once and note the difference in `changes_`,
 * which `Commit` hands to the store as one batch. A refused batch stays and grows with later
 * changes until a retry succeeds.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/per_run.h"

namespace engine {
namespace {

constexpr int kStepsBetweenTries = 120;

template <class T>
const T* Lookup(const StoredValues& values, const std::string& key) {
    const auto found = values.find(key);
    // `get_if` gives null for another type, so callers treat a wrong type just like a missing key.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences() : values_(Host().Store.Load()) {}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const auto* value = Lookup<std::int64_t>(values_, key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    if (const auto* real = Lookup<double>(values_, key)) {
        // NaN fails this comparison as infinity does, and so does a double too large for a float.
        return std::abs(*real) <= std::numeric_limits<float>::max() ? static_cast<float>(*real) : fallback;
    }
    const auto* whole = Lookup<std::int64_t>(values_, key);
    return whole ? static_cast<float>(*whole) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto* value = Lookup<std::string>(values_, key);
    return value ? *value : fallback;
}

bool Preferences::HasKey(const std::string& key) const { return values_.contains(key); }

void Preferences::Set(const std::string& key, StoredValue value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // Writing the value that is already there notes no change and so causes no work for the store.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    changes_[key] = std::move(value);
}

void Preferences::DeleteKey(const std::string& key) {
    // An empty entry stands for the deletion and replaces a value set earlier in the same batch.
    if (values_.erase(key) > 0) changes_[key] = std::nullopt;
}

void Preferences::Commit() {
    const bool flush = std::exchange(flushWanted_, false);
    // After a failure the counter starts at 120: the next 119 calls return here and the 120th
    // tries again. A wanted flush tries at once.
    if (stepsUntilRetry_ > 0 && --stepsUntilRetry_ > 0 && !flush) return;
    if (!changes_.empty() && !Host().Store.Commit(changes_)) {
        stepsUntilRetry_ = kStepsBetweenTries;
        failing_ = true;
        return;
    }
    changes_.clear();
    stepsUntilRetry_ = 0;
    failing_ = false;
    if (flush) Host().Store.Sync();
}

Preferences& Prefs() { return PerRun<Preferences>(); }

}  // namespace engine
