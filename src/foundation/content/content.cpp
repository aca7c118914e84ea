/*
 * Reads JSON into typed values, and stops with a `FatalError` that names the file and the field
 * when something does not suit. Parsing makes one document; a `Json` is a light handle with a
 * share in that document, a pointer to one value in it and the path that led there. A step to a
 * field or an entry lengthens the path, and `As` leads to the `ReadInto` that checks the type
 * before it converts. Loaders are collected before `main`, and `CheckContent` runs them.
 */
#include "foundation/content/content.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/text/texts.h"

namespace game {
namespace {

using Value = nlohmann::ordered_json;

const Value& ValueAt(const void* value) {
    // Stands for a missing field: a JSON null is of none of the expected types, so the type checks
    // below fail, and `Fail` then reports the field as missing.
    static const Value kNothing;
    return value ? *static_cast<const Value*>(value) : kNothing;
}

/// Filled before `main`, and constant from then on.
std::vector<void (*)()>& Loaders() {
    // Made at the first call, so constants in other source files can add their loaders before
    // `main`, in whatever order they are initialised.
    static std::vector<void (*)()> loaders;
    return loaders;
}

template <class Number>
Number ReadBetween(const Json& json, Number min, Number max) {
    const auto number = json.As<Number>();
    if (number < min) json.Fail(fmt::format("expected at least {}", min));
    if (number > max) json.Fail(fmt::format("expected at most {}", max));
    return number;
}

}  // namespace

// Shared by the handles on it, and constant, so their pointers into `Root` stay valid as long as
// one handle lives.
struct Json::Document {
    std::string Name;
    Value Root;
};

Json::Json(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document_(std::move(document)), value_(value), path_(std::move(path)) {}

Json Json::Load(const std::string& file) {
    std::ifstream stream(engine::Options().ContentFolder + "/" + file, std::ios::binary);
    if (!stream) throw engine::FatalError(file + ": the file cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file);
}

Json Json::Parse(std::string_view text, const std::string& name) {
    try {
        const auto document = std::make_shared<const Document>(name, Value::parse(text));
        return {document, &document->Root, ""};
    } catch (const Value::exception& error) {
        // What follows the library's own "[json.exception...]" gives the line and the column.
        const std::string_view message = error.what();
        // Without a bracket `find` gives `npos`, the sum wraps to 0 and the whole message is kept.
        throw engine::FatalError(fmt::format("{}:{}", name, message.substr(message.find(']') + 1)));
    }
}

void Json::Fail(std::string_view reason) const {
    throw engine::FatalError(fmt::format("{}: {}{}{}", document_->Name, path_, path_.empty() ? "" : ": ",
                                         Exists() ? reason : "the field is missing"));
}

void Json::Require(bool holds, std::string_view reason) const {
    if (!holds) Fail(reason);
}

bool Json::IsList() const { return ValueAt(value_).is_array(); }

bool Json::IsObject() const { return ValueAt(value_).is_object(); }

Json Json::operator[](std::string_view field) const {
    // In a chain of fields only the last may be missing: a further step from a missing one fails
    // here and names it. A field that holds null does exist, so `Or` will not replace it.
    Require(IsObject(), "expected an object");
    const Value& object = ValueAt(value_);
    const auto found = object.find(std::string(field));
    return {document_, found == object.end() ? nullptr : &*found,
            fmt::format("{}{}{}", path_, path_.empty() ? "" : ".", field)};
}

std::vector<Json> Json::Items() const {
    Require(IsList(), "expected a list");
    std::vector<Json> items;
    for (const Value& item : ValueAt(value_)) {
        // The path is built before the entry is added, so the size is still the entry's own index,
        // from 0.
        items.push_back({document_, &item, fmt::format("{}[{}]", path_, items.size())});
    }
    return items;
}

std::vector<Json> Json::Items(std::size_t count) const {
    std::vector<Json> items = Items();
    Require(items.size() == count, fmt::format("expected a list of {}", count));
    return items;
}

// The order is the file's because `Value` is the library's ordered kind; its plain one sorts the
// names.
std::vector<std::string> Json::Fields() const {
    Require(IsObject(), "expected an object");
    std::vector<std::string> names;
    for (const auto& field : ValueAt(value_).items()) names.push_back(field.key());
    return names;
}

const Json& Json::NonEmpty() const {
    Require(IsList() && !ValueAt(value_).empty(), "expected a list with at least one entry");
    return *this;
}

int Json::Between(int min, int max) const { return ReadBetween(*this, min, max); }

float Json::Between(float min, float max) const { return ReadBetween(*this, min, max); }

int Json::AtLeast(int min) const { return Between(min, std::numeric_limits<int>::max()); }

float Json::AtLeast(float min) const { return Between(min, std::numeric_limits<float>::max()); }

std::string Json::Text() const {
    // What stands under "display" is taken as it is; a plain text goes through `Display` first.
    return IsObject() ? (*this)["display"].As<std::string>() : Display(As<std::string>());
}

std::vector<std::string> Json::Texts() const {
    if (IsObject()) return (*this)["display"].NonEmpty().As<std::vector<std::string>>();
    std::vector<std::string> texts;
    for (const Json& item : NonEmpty().Items()) texts.push_back(item.Text());
    return texts;
}

std::string Json::Picture() const {
    auto name = As<std::string>();
    Require(engine::Host().Art.HasPicture(name), fmt::format("there is no picture \"{}\"", name));
    return name;
}

std::string Json::Clip() const {
    auto name = As<std::string>();
    engine::AudioOutput& audio = engine::Host().Audio;
    // A line with variants passes by its first one: "hello" is accepted when only "hello_1"
    // exists, and is returned without the number.
    Require(audio.ClipLength(name) || audio.ClipLength(name + "_1"), fmt::format("there is no clip \"{}\"", name));
    return name;
}

int Json::PositionAmong(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    // `As` uses this as an index into the enum's values, so names and values must come in the same
    // order.
    return static_cast<int>(found - names.begin());
}

void Json::ReadInto(bool& value) const {
    Require(ValueAt(value_).is_boolean(), "expected true or false");
    value = ValueAt(value_).get<bool>();
}

void Json::ReadInto(int& value) const {
    const Value& number = ValueAt(value_);
    Require(number.is_number_integer(), "expected a whole number");
    // Compared as a double, before narrowing to int could change the value. 3000000000 is refused,
    // and so is -2147483648, whose absolute value is one above the maximum.
    Require(std::abs(number.get<double>()) <= std::numeric_limits<int>::max(), "the number is too large");
    value = number.get<int>();
}

void Json::ReadInto(float& value) const {
    const Value& number = ValueAt(value_);
    Require(number.is_number(), "expected a number");
    Require(std::abs(number.get<double>()) <= std::numeric_limits<float>::max(), "the number is too large");
    value = number.get<float>();
}

void Json::ReadInto(std::string& value) const {
    Require(ValueAt(value_).is_string(), "expected a text");
    value = ValueAt(value_).get<std::string>();
}

void Json::ReadInto(engine::Vec2& value) const {
    const auto [x, y] = As<std::array<float, 2>>();
    value = {x, y};
}

void Json::ReadInto(engine::Vec3& value) const {
    const auto [x, y, z] = As<std::array<float, 3>>();
    value = {x, y, z};
}

void Json::ReadInto(engine::Color& value) const {
    constexpr std::string_view kExpected = "expected a colour such as \"#FFC21A\"";
    auto text = As<std::string>();
    if (text.size() == 7) text += "FF";
    Require(text.size() == 9 && text[0] == '#', kExpected);
    std::uint32_t rgba = 0;
    // Parsing stops at the first character that is no hexadecimal digit, so it must have reached
    // the end. "#FFC21A80" gives the colour FFC21A with an alpha of 128 / 255.
    Require(std::from_chars(&text[1], text.data() + text.size(), rgba, 16).ptr == text.data() + text.size(), kExpected);
    value = engine::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

void Json::ReadInto(engine::Curve& value) const {
    for (const Json& key : NonEmpty().Items()) {
        const std::vector<Json> parts = key.Items();
        key.Require(parts.size() == 2 || parts.size() == 3, "expected [time, value] or [time, value, ease]");
        const float time = parts[0];
        // Asked of the key and not of the whole curve, so the message gives the key's index. Two
        // keys at the same time are refused.
        key.Require(value.empty() || time > value.back().Time, "the times must rise");
        value.push_back({time, parts[1], parts.size() == 3 ? parts[2].As<engine::Ease>() : engine::Ease::Linear});
    }
}

bool detail::ListContent(void (*load)()) {
    Loaders().push_back(load);
    return true;
}

void CheckContent() {
    // The order is that of the initialisation before `main`, which the language does not fix
    // across source files. The first loader that throws ends the loop.
    for (const auto load : Loaders()) load();
}

}  // namespace game
