/*
 * Maps relative names to absolute paths below the data folder, and reads, writes, tests and
 * removes the files there. Each call that takes a name goes through `DataFilePath`, which answers
 * an empty string for a name it refuses, so a refused name ends up as a file that does not exist.
 * Writing goes through `ReplaceFile`, which also takes paths outside the folder.
 */
#include "engine/io/data_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace engine {

namespace fs = std::filesystem;

std::string DataFilePath(const std::string& name) {
    const fs::path path(name);
    // Compares whole path components, so "a/../b" is refused while "a..b" is an ordinary name.
    const bool leadsOut = path.is_absolute() || std::ranges::count(path, fs::path("..")) > 0;
    if (name.empty() || name.find('\0') != std::string::npos || leadsOut || Options().DataFolder.empty()) return {};
    std::error_code ignored;
    return fs::absolute(Options().DataFolder / path, ignored);
}

bool HasDataFile(const std::string& name) {
    std::error_code ignored;
    return fs::is_regular_file(DataFilePath(name), ignored);
}

std::optional<std::string> ReadDataFile(const std::string& name) {
    if (!HasDataFile(name)) return std::nullopt;
    std::ifstream file(DataFilePath(name), std::ios::binary);
    if (!file) {
        LogError("cannot read " + DataFilePath(name));
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file inserts nothing and sets the failbit of `bytes`; that is not looked at, so the
    // result is an empty string and not `nullopt`.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteDataFile(const std::string& name, std::string_view bytes) {
    const std::string path = DataFilePath(name);
    return !path.empty() && ReplaceFile(path, bytes);
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    // Written beside its place and then renamed, so that nobody ever finds half of it.
    const fs::path draft = path + ".new";
    std::error_code error;
    fs::create_directories(draft.parent_path(), error);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the old file is replaced.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;

    fs::remove(draft, error);
    LogError("cannot write " + path);
    return false;
}

void RemoveDataFile(const std::string& name) {
    std::error_code ignored;
    fs::remove(DataFilePath(name), ignored);
}

}  // namespace engine
