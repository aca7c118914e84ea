/*
 * Provides scratch folders and whole-file reading and writing for the driver, with `Failure` as
 * the way to report trouble.
 */
#include "driver/files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "driver/words.h"

namespace driver {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "drovane-XXXXXX") {
    // `mkdtemp` replaces the X's in place, so `path_` holds the real name from here on.
    if (!mkdtemp(path_.data())) throw Failure("cannot make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Failure("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::error_code shownByTheWrite;
    fs::create_directories(fs::path(path).parent_path(), shownByTheWrite);
    // The flush brings out errors of buffered writing before the stream is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw Failure("cannot write " + path);
}

}  // namespace driver
