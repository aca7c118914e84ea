// Plain work on strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The pieces between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, char separator);
/// Without white space at either end.
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
/// None unless all of `text` is a decimal number that fits an int.
std::optional<int> ParseInt(std::string_view text);

}  // namespace game
