/*
 * Loads a JSON file into memory, lets a tool edit its fields in place, and writes it back in a
 * layout fit for reading by hand. Edits through operator[] stay in memory until Save, so a tool
 * that fails before that leaves the file as it was.
 */
#include "devtools/tools/content_document.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/io/data_files.h"

namespace game {
namespace {

constexpr std::size_t kLongestLine = 130;

// Lays a value out from the inside outwards. A part that had to be broken over lines is already
// too long for its parent, so the parent breaks as well. The top value has an empty indent and is
// always broken.
std::string Written(const ContentDocument::Value& value, const std::string& indent) {
    if (!value.is_structured()) return value.dump();
    const std::string inner = indent + "  ";
    std::vector<std::string> parts;
    for (auto part = value.begin(); part != value.end(); ++part) {
        // Only an object's iterator has a key; asking an array's for one throws. Dumping the key
        // as a value adds its quotes and escapes.
        const std::string name = value.is_object() ? ContentDocument::Value(part.key()).dump() + ": " : "";
        parts.push_back(name + Written(*part, inner));
    }
    const char* brackets = value.is_object() ? "{}" : "[]";
    const std::string line = fmt::format("{}{}{}", brackets[0], fmt::join(parts, ", "), brackets[1]);
    // Characters are counted, not bytes, so a Persian letter counts once. An indent of 4 leaves
    // room for 126.
    if (!indent.empty() && indent.size() + engine::DecodeUtf8(line).size() <= kLongestLine) return line;
    return fmt::format("{}\n{}{}\n{}{}", brackets[0], inner, fmt::join(parts, ",\n" + inner), indent, brackets[1]);
}

}  // namespace

ContentDocument::ContentDocument(const std::string& folder, const std::string& file) : path_(folder + "/" + file) {
    std::ifstream stream(path_);
    if (!stream) throw engine::FatalError(path_ + ": cannot be read");
    try {
        root_ = std::make_unique<Value>(Value::parse(stream));
    } catch (const Value::exception& error) {
        throw engine::FatalError(path_ + ": " + error.what());
    }
}

// Defined here because the header only declares the JSON type, and the unique_ptr needs the whole
// type to delete it.
ContentDocument::~ContentDocument() = default;

ContentDocument::Value& ContentDocument::operator[](const char* field) {
    // Without this check, the JSON library would quietly add a missing field as null.
    if (!root_->contains(field)) throw engine::FatalError(fmt::format("{}: {}: missing", path_, field));
    return (*root_)[field];
}

void ContentDocument::Save() const {
    if (!engine::ReplaceFile(path_, Written(*root_, "") + "\n"))
        throw engine::FatalError(path_ + ": cannot be written");
}

}  // namespace game
