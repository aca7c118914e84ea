// The words that the player reads.
//
// Labels draw characters from left to right and join nothing, so all that they are given must be in *display form*:
// shaped, and in visual order. Texts are written in ordinary Persian in `content/texts/<area>.json`:
//
//     {"title": "فروشگاه",
//      "buy": {"question": "{0} رو به قیمت {1} سکه می‌خری؟"},
//      "tips": ["...", "..."],
//      "week": {"display": "ﻪﺘﻔﻫ"}}
//
// Their keys are "<area>.title" and "<area>.buy.question". An entry {"display": text or list} is already in display
// form and is used as it stands. An unknown key is reported as a problem and shown as itself.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Turns ordinary Persian into display form. Lines keep their order; Latin words, numbers such as "1,500" and "02:05"
/// and placeholders such as "{0}" read forwards; brackets face the right way. What is already shaped passes unchanged.
std::string Display(std::string_view persian);

namespace detail {
std::string FillText(std::string_view key, const std::vector<std::string>& arguments);
}

/// In display form, with the arguments in the places of "{0}", "{1}" and so on. An argument is a number, a Latin word
/// or a text in display form (a catalogue name, another `Text`); pass what the player typed through `Display` first.
template <class... Args>
std::string Text(std::string_view key, const Args&... arguments) {
    return detail::FillText(key, {fmt::to_string(arguments)...});
}

/// The entries of a list, each in display form.
std::vector<std::string> TextList(std::string_view key);
bool HasText(std::string_view key);

/// `display` with the arguments in the places of "{0}", "{1}" and so on.
std::string FillPlaceholders(std::string_view display, const std::vector<std::string>& arguments);

}  // namespace game
