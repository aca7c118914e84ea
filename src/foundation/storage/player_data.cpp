/*
 * Puts the user's letters before each key and passes the call on to the engine's preferences.
 * SetUsername has to come first, since the keys are built from the name that is current at each
 * call. Bools are stored as ints, and a long is split over two ints by the raw functions at the
 * end, which take finished keys.
 */
#include "foundation/storage/player_data.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/io/preferences.h"
#include "foundation/text/math_helper.h"

namespace game {
namespace {

using engine::Prefs;

// Splits a long into two ints: 1234567890 is stored as 123456 and 7890. Changing it would make
// stored times read wrongly.
constexpr std::int64_t kLongDivisor = 10000;

struct KeyPrefix {
    std::string Letters;
};

// Must build the same form as GetKey, or another user's values would not be found. It takes the
// real name: the letters from Username would be converted a second time and give a different key.
std::string KeyOfUser(std::string_view user, std::string_view key) {
    return fmt::format("{}-{}", MathHelper::ConvertUnicodeNameToAsciiName(user), key);
}

}  // namespace

void PlayerData::SetUsername(std::string_view name) {
    engine::PerRun<KeyPrefix>().Letters = MathHelper::ConvertUnicodeNameToAsciiName(name);
}

const std::string& PlayerData::Username() { return engine::PerRun<KeyPrefix>().Letters; }

std::string PlayerData::GetKey(std::string_view key) { return fmt::format("{}-{}", Username(), key); }

int PlayerData::GetInt(std::string_view key, int fallback) { return Prefs().GetInt(GetKey(key), fallback); }

void PlayerData::SetInt(std::string_view key, int value) { Prefs().SetInt(GetKey(key), value); }

float PlayerData::GetFloat(std::string_view key, float fallback) { return Prefs().GetFloat(GetKey(key), fallback); }

void PlayerData::SetFloat(std::string_view key, float value) { Prefs().SetFloat(GetKey(key), value); }

float PlayerData::GetFloat(std::string_view user, std::string_view key, float fallback) {
    return Prefs().GetFloat(KeyOfUser(user, key), fallback);
}

void PlayerData::SetFloat(std::string_view user, std::string_view key, float value) {
    Prefs().SetFloat(KeyOfUser(user, key), value);
}

std::string PlayerData::GetString(std::string_view key, const std::string& fallback) {
    return Prefs().GetString(GetKey(key), fallback);
}

void PlayerData::SetString(std::string_view key, std::string value) {
    Prefs().SetString(GetKey(key), std::move(value));
}

bool PlayerData::GetBool(std::string_view key) { return GetInt(key) == 1; }

void PlayerData::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

int PlayerData::GetIndex(std::string_view key, std::size_t count) { return GetRawIndex(GetKey(key), count); }

// The suffixes follow the prefix, as in "HLXK-Time1" and "HLXK-Time2". HasKey and DeleteKey with
// the bare "Time" therefore do not reach a stored long.
std::int64_t PlayerData::GetLong(std::string_view key) { return GetRawLong(GetKey(key) + "1", GetKey(key) + "2"); }

void PlayerData::SetLong(std::string_view key, std::int64_t value) {
    SetRawLong(GetKey(key) + "1", GetKey(key) + "2", value);
}

bool PlayerData::HasKey(std::string_view key) { return Prefs().HasKey(GetKey(key)); }

void PlayerData::DeleteKey(std::string_view key) { Prefs().DeleteKey(GetKey(key)); }

// A plain match of the beginning: "Bike1" also removes "Bike10". The user's prefix is part of it,
// so keys under other letters stay.
void PlayerData::DeleteKeysStartingWith(std::string_view start) {
    const std::string prefix = GetKey(start);
    // Gathered first, so that the store is not changed while it is being walked.
    std::vector<std::string> keys;
    for (const auto& [key, value] : Prefs().All()) {
        if (key.starts_with(prefix)) keys.push_back(key);
    }
    for (const std::string& key : keys) Prefs().DeleteKey(key);
}

int GetRawIndex(const std::string& key, std::size_t count) {
    const int index = Prefs().GetInt(key);
    // With a count of 0 the answer is still 0, so a caller with an empty list must check before
    // using it.
    return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
}

std::int64_t GetRawLong(const std::string& highKey, const std::string& lowKey) {
    // The divisor has 64 bits, so the product does not overflow an int.
    return Prefs().GetInt(highKey) * kLongDivisor + Prefs().GetInt(lowKey);
}

void SetRawLong(const std::string& highKey, const std::string& lowKey, std::int64_t value) {
    // The high part must fit an int. Negative values survive, as both parts carry the sign: -12345
    // becomes -1 and -2345.
    Prefs().SetInt(highKey, static_cast<int>(value / kLongDivisor));
    Prefs().SetInt(lowKey, static_cast<int>(value % kLongDivisor));
}

}  // namespace game
