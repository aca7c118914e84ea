// Files in the player's data folder. A name is a relative path ("posters/a.png"); one that would lead out of the
// folder names no file. Failures are logged and answered, never thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadDataFile(const std::string& name);
/// Writes the whole file or leaves the old one, and makes the folders on the way.
bool WriteDataFile(const std::string& name, std::string_view bytes);
void RemoveDataFile(const std::string& name);
bool HasDataFile(const std::string& name);
/// The absolute path, for a sound clip or an intent; empty for a name that is not allowed.
std::string DataFilePath(const std::string& name);

/// As `WriteDataFile`, for any path.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace engine
