/*
 * Converts between UTF-8 and code points. `DecodeUtf8` and `IsUtf8` both read through
 * `TakeCharacter`, so they agree on what is malformed.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

/// Takes one character off the front of `text`; of a malformed one, only its first byte.
std::optional<char32_t> TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte has one, giving 0, and is refused.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return std::nullopt;
    // Keeps the lead's payload bits: with two bytes following, the mask is 0x0F.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes require.
    if (character < kSmallest[following] || character > 0x10FFFF || isSurrogate) return std::nullopt;
    // Reached only by a valid character; after a fault, reading resumes at the very next byte.
    text.remove_prefix(following);
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text).value_or(U'\uFFFD');
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        // U+20AC passes two of the three tests, so two bytes follow its lead.
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
        bytes += static_cast<char>(kLead[following] | character >> (6 * following));
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    }
    return bytes;
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCharacter(text)) return false;
    }
    return true;
}

}  // namespace engine
