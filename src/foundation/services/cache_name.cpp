/*
 * Makes a file name from an address by cutting, replacing and prefixing, in that order.
 */
#include "foundation/services/cache_name.h"

#include <algorithm>
#include <cctype>

namespace game {

std::string CacheFileName(std::string_view url) {
    constexpr std::size_t kLongest = 120;
    // With no slash, `npos + 1` wraps to 0 and nothing is cut.
    url.remove_prefix(url.find_last_of("/\\") + 1);
    // Keeps the end of a long name, and with it the extension.
    std::string name(url.substr(url.size() - std::min(url.size(), kLongest)));
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '-' && c != '.'; }, '_');
    return name.empty() || name.front() == '.' ? "_" + name : name;
}

}  // namespace game
