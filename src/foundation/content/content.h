// Catalogues and tuning values: JSON files of the content folder, read into plain structs.
//
//     struct EggTuning {
//         float Chance;
//         std::vector<Gift> Gifts;                  // Gift has a `Read` of its own
//         static EggTuning Read(const Json& json) {
//             return {.Chance = json["Chance"].Between(0.f, 1.f), .Gifts = json["Gifts"].NonEmpty()};
//         }
//     };
//     const EggTuning& Eggs() { return Content<EggTuning, "eggs.json">(); }
//
// That is all: every file that the program names in a `Content` is read and checked at the start. Whatever is wrong
// in one is a `FatalError` such as "eggs.json: Gifts[2].Price: expected a whole number".
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/color.h"
#include "engine/core/per_run.h"
#include "foundation/data/enum_names.h"

namespace game {

class Json;

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);
template <class T>
concept ReadsItself = requires(const Json& json) {
    T::Read(json);
};
template <class T>
concept Readable = OneOf<T, bool, int, float, std::string, engine::Vec2, engine::Vec3, engine::Color> ||
    std::is_enum_v<T> || ReadsItself<T> || OneOf<T, std::vector<typename T::value_type>> ||
    OneOf<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

/// One value in a content file. It converts to what it is assigned to:
///
/// | type | written as |
/// |---|---|
/// | `bool`, `int`, `float`, `std::string` | themselves |
/// | an enum | the value's name |
/// | `Vec2`, `Vec3` | `[x, y]`, `[x, y, z]` |
/// | `Color` | "#RRGGBB" or "#RRGGBBAA" |
/// | `Curve` | `[[time, value], ...]`, straight between keys; a third entry names another `Ease` |
/// | `std::vector<T>`, `std::array<T, N>` | a list |
/// | a struct with `static T Read(const Json&)` | whatever that reads |
class Json {
public:
    /// `file` is a path in the content folder.
    static Json Load(const std::string& file);
    /// `name` stands for the file in error messages.
    static Json Parse(std::string_view text, const std::string& name);

    /// A field of this object. One that is missing fails only when it is read, so `Or` and `Exists` may follow.
    Json operator[](std::string_view field) const;
    Json operator[](const char* field) const { return (*this)[std::string_view(field)]; }
    /// The entries of this list.
    std::vector<Json> Items() const;
    /// The names of this object's fields, in the file's order.
    std::vector<std::string> Fields() const;

    bool Exists() const { return value_ != nullptr; }
    bool IsList() const;
    bool IsObject() const;

    template <class T>
    T As() const;
    template <Readable T>
    operator T() const {
        return As<T>();
    }

    /// `fallback` for a missing field.
    template <class T>
    T Or(T fallback) const {
        return Exists() ? As<T>() : fallback;
    }
    /// A number in [min, max].
    int Between(int min, int max) const;
    float Between(float min, float max) const;
    int AtLeast(int min) const;
    float AtLeast(float min) const;
    /// This list, which must have an entry.
    const Json& NonEmpty() const;

    /// Ordinary Persian, or {"display": text}, in display form.
    std::string Text() const;
    /// A list of such texts, not empty.
    std::vector<std::string> Texts() const;
    /// The name of a picture file or an icon that exists.
    std::string Picture() const;
    /// The name of a clip that exists, or of a line with variants.
    std::string Clip() const;

    /// Stops the start with "<file>: <field>: <reason>".
    [[noreturn]] void Fail(std::string_view reason) const;
    void Require(bool holds, std::string_view reason) const;

private:
    struct Document;
    Json(std::shared_ptr<const Document> document, const void* value, std::string path);

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(float& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(engine::Vec2& value) const;
    void ReadInto(engine::Vec3& value) const;
    void ReadInto(engine::Color& value) const;
    void ReadInto(engine::Curve& value) const;
    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const Json& item : Items()) values.push_back(item.As<T>());
    }
    template <class T, std::size_t Count>
    void ReadInto(std::array<T, Count>& values) const {
        std::ranges::transform(Items(Count), values.begin(), &Json::As<T>);
    }
    std::vector<Json> Items(std::size_t count) const;
    int PositionAmong(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document_;
    const void* value_;  ///< The parser's value, whose header stays out of ours; null for a missing field.
    std::string path_;
};

template <class T>
T Json::As() const {
    if constexpr (std::is_enum_v<T>) {
        return AllOf<T>()[PositionAmong(kEnumNames<T>)];
    } else if constexpr (ReadsItself<T>) {
        return T::Read(*this);
    } else {
        T value{};
        ReadInto(value);
        return value;
    }
}

/// A file's path as a template argument.
template <std::size_t Size>
struct ContentFile {
    consteval ContentFile(const char (&path)[Size]) { std::copy_n(path, Size, Path); }
    char Path[Size];
};

namespace detail {

/// Has `CheckContent` call `load`. Returns true, so that a constant can be made from the call before `main`.
bool ListContent(void (*load)());

template <class T, ContentFile File>
struct LoadedContent {
    static inline const bool kListed = ListContent([] { engine::PerRun<LoadedContent>(); });
    T Value = Json::Load(File.Path).template As<T>();
};

}  // namespace detail

/// The file as a `T`, read once in a run.
template <class T, ContentFile File>
const T& Content() {
    static_cast<void>(detail::LoadedContent<T, File>::kListed);
    return engine::PerRun<detail::LoadedContent<T, File>>().Value;
}

/// Reads all texts and every file that is named in a `Content`. Throws `FatalError` for the first that is broken.
void CheckContent();

}  // namespace game
