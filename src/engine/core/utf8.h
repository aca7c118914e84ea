// All texts are UTF-8 in `std::string`; these give the characters to code that must count or reorder them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
bool IsUtf8(std::string_view text);

}  // namespace engine
