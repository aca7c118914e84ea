#pragma once

#include <string>

#include "engine/ports.h"

namespace engine {

/// The saved state: ints, floats and texts under string keys. Reads come from memory; what one step wrote is stored
/// together or not at all. A missing key, or one that holds another type, reads as the default.
class Preferences {
public:
    Preferences();

    int GetInt(const std::string& key, int fallback = 0) const;
    /// A stored int is read as a float too; what is not finite gives the default.
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const;

    void SetInt(const std::string& key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(const std::string& key, float value) { Set(key, double{value}); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Set(const std::string& key, StoredValue value);
    void DeleteKey(const std::string& key);

    const StoredValues& All() const { return values_; }

    /// Has this step's commit reach the disk itself, not only the system's cache.
    void Flush() { flushWanted_ = true; }

    /// For the engine: stores what changed. After a failure the changes are kept and tried again a little later.
    void Commit();
    /// From a commit that the store refused until one that it takes: what the player does meanwhile lives only here.
    bool IsFailing() const { return failing_; }

private:
    StoredValues values_;
    StoredChanges changes_;
    bool flushWanted_ = false;
    int stepsUntilRetry_ = 0;
    bool failing_ = false;
};

Preferences& Prefs();

}  // namespace engine
