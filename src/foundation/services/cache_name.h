#pragma once

#include <string>
#include <string_view>

namespace game {

/// The name under which a download is cached: the file-name part of its address, with every character that is not a
/// Latin letter, a digit, "-", "_" or "." replaced. It is never empty and can never lead out of the cache's folder.
std::string CacheFileName(std::string_view url);

}  // namespace game
