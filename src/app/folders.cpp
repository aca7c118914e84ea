/*
 * Finds the program's own files through the link to its executable, whatever the working folder,
 * and the player's files through the argument or the environment.
 */
#include "app/folders.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace game {

namespace fs = std::filesystem;

std::string AssetsFolder() {
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path() / "assets";
    // With an error code a failed look-up is just false, so it ends in this message too.
    if (!fs::is_directory(folder, error)) throw engine::FatalError("the folder " + folder.string() + " is missing");
    return folder;
}

std::string DataFolder(const std::string& given) {
    if (!given.empty()) return fs::absolute(given);
    // The XDG standard has relative paths ignored, hence the test for a slash.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && *shared == '/')
        return fs::path(shared) / "drovane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::absolute(home) / ".local/share/drovane";
    throw engine::FatalError("there is no home folder for the saved state; name a folder with --data");
}

}  // namespace game
