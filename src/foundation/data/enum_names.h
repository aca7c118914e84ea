// The names of an enum's values, for content files, stored texts and clip names. It works for any `enum class` whose
// values are numbers from 0 up, with no more than a few unused numbers between two of them, and with nothing to
// declare: the names are those that the compiler knows.
//
//     NameOf(CarType::Vespa)            "Vespa"
//     ParseEnum<CarType>("Vespa")       CarType::Vespa
//     for (CarType type : AllOf<CarType>()) ...
#pragma once

#include <algorithm>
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

/// The most unused numbers in a row between two values; one more ends the enum.
inline constexpr int kLongestGap = 4;

/// One past the highest value.
template <class E, int From = 0, int Unused = 0>
constexpr int EndOfValues() {
    if constexpr (Unused > kLongestGap) {
        return From - Unused;
    } else if constexpr (ValueName<static_cast<E>(From)>().empty()) {
        return EndOfValues<E, From + 1, Unused + 1>();
    } else {
        return EndOfValues<E, From + 1, 0>();
    }
}

/// By number, from 0 to the highest value; empty for an unused number.
template <class E>
inline constexpr auto kNamesByNumber = []<int... Number>(std::integer_sequence<int, Number...>) {
    return std::array{ValueName<static_cast<E>(Number)>()...};
}
(std::make_integer_sequence<int, EndOfValues<E>()>());

constexpr bool IsName(std::string_view name) { return !name.empty(); }

}  // namespace detail

template <class E>
inline constexpr int kEnumCount = static_cast<int>(std::ranges::count_if(detail::kNamesByNumber<E>, detail::IsName));

/// In the order of the values.
template <class E>
inline constexpr auto kEnumNames = [] {
    std::array<std::string_view, kEnumCount<E>> names{};
    std::ranges::copy_if(detail::kNamesByNumber<E>, names.begin(), detail::IsName);
    return names;
}();

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

/// None for a number that is no value of `E`, such as a damaged stored one.
template <class E>
constexpr std::optional<E> EnumFromInt(int number) {
    const auto& names = detail::kNamesByNumber<E>;
    if (number < 0 || number >= std::ssize(names) || names[number].empty()) return std::nullopt;
    return static_cast<E>(number);
}

template <class E>
constexpr std::array<E, kEnumCount<E>> AllOf() {
    std::array<E, kEnumCount<E>> values{};
    auto next = values.begin();
    for (int number = 0; number < std::ssize(detail::kNamesByNumber<E>); ++number) {
        if (const std::optional<E> value = EnumFromInt<E>(number)) *next++ = *value;
    }
    return values;
}

/// The decimal number for what is no value of `E`.
template <class E>
requires std::is_enum_v<E> std::string NameOf(E value) {
    return EnumFromInt<E>(ToInt(value)) ? std::string(detail::kNamesByNumber<E>[ToInt(value)])
                                        : std::to_string(ToInt(value));
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : AllOf<E>()) {
        if (detail::kNamesByNumber<E>[ToInt(value)] == name) return value;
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
