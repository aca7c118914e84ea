// The front to the saved state for all that belongs to the player. Each call reads or writes the store at once; a
// missing key, or one of another type, reads as the default. The few keys that carry no user prefix go through
// `engine::Prefs()` itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

class PlayerData {
public:
    PlayerData() = delete;

    /// The name whose letters prefix every key: "User" makes "Coin" into "HLXK-Coin".
    static void SetUsername(std::string_view name);
    static const std::string& Username();
    static std::string GetKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    /// Of another user than the present one.
    static float GetFloat(std::string_view user, std::string_view key, float fallback);
    static void SetFloat(std::string_view user, std::string_view key, float value);
    static std::string GetString(std::string_view key, const std::string& fallback = {});
    static void SetString(std::string_view key, std::string value);
    /// True only for a stored 1.
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);

    /// A stored position in a list of `count` entries; 0 when it lies outside.
    static int GetIndex(std::string_view key, std::size_t count);

    /// A time in seconds, kept in the two ints `key` + "1" and `key` + "2".
    static std::int64_t GetLong(std::string_view key);
    static void SetLong(std::string_view key, std::int64_t value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteKeysStartingWith(std::string_view start);
};

/// As `PlayerData::GetIndex`, `GetLong` and `SetLong`, for keys without the prefix.
int GetRawIndex(const std::string& key, std::size_t count);
std::int64_t GetRawLong(const std::string& highKey, const std::string& lowKey);
void SetRawLong(const std::string& highKey, const std::string& lowKey, std::int64_t value);

}  // namespace game
