/*
 * Turns the text of a condition into two functions: one tests it and one tells what is found.
 * `ParseCondition` sorts out "not", "button" and "text" and leaves the rest to `Comparison`, which
 * splits it at its sign. Both sides are worked out anew at each call, so a condition parsed once
 * can be asked again after every step. A comparison keeps a reference to the driver, which must
 * outlive it.
 */
#include "driver/condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "driver/driver.h"
#include "driver/screen_text.h"
#include "driver/state.h"
#include "driver/words.h"

namespace driver {
namespace {

// A word is tried as a number first, then as a remembered name if it starts with `$`, and
// otherwise as a field of the state.
Json Term(const Driver& driver, const std::string& word) {
    if (const std::optional<double> number = ParseNumber(word)) return *number;
    if (!word.starts_with('$')) return StateField(driver, word);
    const auto remembered = driver.Remembered.find(word.substr(1));
    if (remembered == driver.Remembered.end()) throw Failure("nothing is remembered as " + word);
    return Json::parse(remembered->second);
}

/// Terms joined by + - and *, with blanks around the signs. It is null when a term is no number.
Json Sum(const Driver& driver, const std::string& expression) {
    Words words(expression);
    const Json first = Term(driver, words.Word());
    // A lone term is returned as it is, whatever its type, so texts and lists can be compared too.
    // Numbers are needed only once there is a sign.
    if (words.AtEnd()) return first;

    const auto numberOf = [](const Json& term) { return term.is_number() ? term.get<double>() : NAN; };
    double sum = 0, product = numberOf(first);
    while (!words.AtEnd()) {
        // `sum` holds the finished products and `product` the open one, which lets * bind tighter
        // than + and -. In "2 + 3 * 4" the plus moves 2 into `sum` and starts again from 1, which
        // grows to 3 and then 12, giving 14. After a minus the product starts from -1.
        if (!words.Take("*")) sum += std::exchange(product, words.Either("+", "-") ? 1 : -1);
        product *= numberOf(Term(driver, words.Word()));
    }
    // A term that is no number came in as NaN, which every later sum and product carries to here.
    return std::isnan(sum + product) ? Json() : Json(sum + product);
}

/// The right side of a comparison with `actual`. A bare word there is a text, not a field.
Json Wanted(const Driver& driver, const std::string& written, const Json& actual) {
    const std::string first = Words(written).Word();
    if (written.starts_with('$')) return Sum(driver, written);
    // Against a text field the right side is text even if it looks like a number, so 12 there
    // means "12". A bare null is let through, to ask whether the field is null.
    if (actual.is_string() && written != "null") return Words(written).Text();
    // Against a number, the right side is worked out if it begins with a number or has more than
    // one word, as in "speed + 5". A single bare word stays a text and so never equals the number.
    if (actual.is_number() && !written.starts_with('"') && (ParseNumber(first) || first != written))
        return Sum(driver, written);
    return Json::accept(written) ? Json::parse(written) : Json(written);
}

bool Equal(const Json& a, const Json& b) {
    if (!a.is_number() || !b.is_number()) return a == b;
    // The game's fractions are floats, which 0.1 as a double would never equal.
    const double x = a, y = b;
    // Whole numbers are compared as doubles, since a float would take 16777217 and 16777216 for
    // the same. Any others are compared as floats.
    return x == std::trunc(x) && y == std::trunc(y) ? x == y : static_cast<float>(x) == static_cast<float>(y);
}

// Values that count as equal are never less, though their doubles may differ: a float 0.1 is
// slightly above the double 0.1, yet not greater here. Anything that is no number is neither less
// nor greater.
bool Less(const Json& a, const Json& b) { return a.is_number() && b.is_number() && a < b && !Equal(a, b); }

// Lists and objects are searched to any depth, by an object's values and not its keys. In a text,
// a part that is no text is looked for as it is written in JSON, so 12 is found in "a12".
bool Contains(const Json& whole, const Json& part) {
    if (whole.is_structured()) {
        return std::any_of(whole.begin(), whole.end(), [&](const Json& item) { return Contains(item, part); });
    }
    if (!whole.is_string()) return Equal(whole, part);
    return whole.get<std::string>().find(part.is_string() ? part.get<std::string>() : part.dump()) != std::string::npos;
}

struct Operator {
    std::string_view Sign;
    bool (*Test)(const Json& actual, const Json& wanted);
};

/// A sign comes before any that it begins with.
constexpr Operator kOperators[] = {
    {"==", Equal},
    {"!=", [](const Json& a, const Json& b) { return !Equal(a, b); }},
    {"<=", [](const Json& a, const Json& b) { return Less(a, b) || Equal(a, b); }},
    {">=", [](const Json& a, const Json& b) { return Less(b, a) || Equal(a, b); }},
    {"<", Less},
    {">", [](const Json& a, const Json& b) { return Less(b, a); }},
    {" contains ", Contains},
};

Condition Comparison(const Driver& driver, const std::string& text) {
    // The earliest sign in the text wins, and a sign that is absent counts as `npos`, the largest
    // position. In "a <= 3" both "<=" and "<" are found at 2, and `min_element` keeps the first of
    // the table, "<=".
    const Operator* sign =
        std::ranges::min_element(kOperators, {}, [&](const Operator& o) { return text.find(o.Sign); });
    const std::size_t at = text.find(sign->Sign);
    if (at == text.npos) throw game::UsageError("a condition is FIELD OP VALUE, button NAME or text TEXT");
    const std::string left = Words(text.substr(0, at)).Rest();
    const std::string right = Words(text.substr(at + sign->Sign.size())).Rest();

    return {[=, &driver] {
                // The left side comes first because its type decides how the right side is read.
                const Json actual = Sum(driver, left);
                return sign->Test(actual, Wanted(driver, right, actual));
            },
            [=, &driver] {
                const Json actual = Sum(driver, left);
                const std::string finding = fmt::format("{} is {}", left, ToLine(actual));
                // The right side is added only when it uses a remembered value, which the script's
                // own text does not show.
                if (right.find('$') == right.npos) return finding;
                return fmt::format("{} and {} is {}", finding, right, ToLine(Wanted(driver, right, actual)));
            }};
}

Condition ButtonInReach(const std::string& name) {
    return {[name] { return FindReachable(name).has_value(); },
            [name] { return FindReachable(name) ? name + " is in reach" : WhyUnreachable(name); }};
}

Condition TextShown(const std::string& text) {
    return {
        [text] { return ScreenShows(text); },
        [text] { return fmt::format("the screen {} \"{}\"", ScreenShows(text) ? "shows" : "does not show", text); }};
}

}  // namespace

Condition ParseCondition(const Driver& driver, const std::string& text) {
    Words words(text);
    if (words.Take("not")) {
        const Condition opposite = ParseCondition(driver, words.Rest());
        // The finding is kept as it is, because it tells what is there and not what was wanted. It
        // reads rightly for a condition and for its opposite.
        return {std::not_fn(opposite.Holds), opposite.Finding};
    }
    if (words.Take("button")) return ButtonInReach(words.Text());
    if (words.Take("text")) return TextShown(words.Text());
    return Comparison(driver, text);
}

std::string Evaluate(const Driver& driver, const std::string& expression) { return ToLine(Sum(driver, expression)); }

}  // namespace driver
