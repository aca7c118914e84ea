// The names of an enum's values, for content files, stored texts and clip names. It works for any `enum class` whose
// values count up from 0 without a gap, with nothing to declare: the names are those that the compiler knows.
//
//     NameOf(CarType::Vespa)            "Vespa"
//     ParseEnum<CarType>("Vespa")       CarType::Vespa
//     for (CarType type : AllOf<CarType>()) ...
#pragma once

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

namespace detail {

/// Empty for a number that is no value of the enum.
template <auto Value>
constexpr std::string_view ValueName() {
    // The signature holds "Value = game::CarType::Vespa", or "Value = (game::CarType)11" for a bare number.
    std::string_view text = std::source_location::current().function_name();
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":)") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

template <class E, int From = 0>
constexpr int CountValues() {
    if constexpr (ValueName<static_cast<E>(From)>().empty()) {
        return From;
    } else {
        return CountValues<E, From + 1>();
    }
}

}  // namespace detail

template <class E>
inline constexpr int kEnumCount = detail::CountValues<E>();

/// In the order of the values.
template <class E>
inline constexpr auto kEnumNames = []<int... Number>(std::integer_sequence<int, Number...>) {
    return std::array{detail::ValueName<static_cast<E>(Number)>()...};
}
(std::make_integer_sequence<int, kEnumCount<E>>());

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

/// None for a number that is no value of `E`, such as a damaged stored one.
template <class E>
constexpr std::optional<E> EnumFromInt(int number) {
    if (number < 0 || number >= kEnumCount<E>) return std::nullopt;
    return static_cast<E>(number);
}

template <class E>
constexpr std::array<E, kEnumCount<E>> AllOf() {
    std::array<E, kEnumCount<E>> values{};
    for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
    return values;
}

/// The decimal number for what is no value of `E`.
template <class E>
requires std::is_enum_v<E> std::string NameOf(E value) {
    return EnumFromInt<E>(ToInt(value)) ? std::string(kEnumNames<E>[ToInt(value)]) : std::to_string(ToInt(value));
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : AllOf<E>()) {
        if (kEnumNames<E>[ToInt(value)] == name) return value;
    }
    return std::nullopt;
}

/// "PesarBache_m" becomes "pesar_bache_m": the form in which clips and pictures use an enum's names.
std::string SnakeCase(std::string_view name);

template <class E>
std::string SnakeNameOf(E value) {
    return SnakeCase(NameOf(value));
}

}  // namespace game
