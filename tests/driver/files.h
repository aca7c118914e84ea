#pragma once

#include <string>

namespace driver {

/// A fresh folder that is removed, with all in it, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

/// Throws `Failure` when the file cannot be read.
std::string ReadFile(const std::string& path);
/// Makes the folders on the way. Throws `Failure` when the file cannot be written.
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace driver
