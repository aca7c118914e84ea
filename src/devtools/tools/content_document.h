#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace game {

/// A content file that a tool changes. Its fields keep their order. Failures are `engine::FatalError`s.
class ContentDocument {
public:
    using Value = nlohmann::ordered_json;

    ContentDocument(const std::string& folder, const std::string& file);
    ~ContentDocument();

    /// A field of the top object, which must exist.
    Value& operator[](const char* field);
    /// Writes the whole file or leaves the old one. What is short stays on one line, as a designer would write it.
    void Save() const;

private:
    std::string path_;
    std::unique_ptr<Value> root_;
};

}  // namespace game
