#pragma once

#include <functional>
#include <string>

namespace driver {

class Driver;

/// A question about the game as it is when asked.
struct Condition {
    std::function<bool()> Holds;
    std::function<std::string()> Finding;  ///< What is there instead, for a failure's message.
};

/// `FIELD OP VALUE`, `button NAME` or `text TEXT`, each also after `not`. Throws `game::UsageError`.
Condition ParseCondition(const Driver& driver, const std::string& text);

/// The value, as JSON, of a field, a number, a `$NAME` or a sum of those.
std::string Evaluate(const Driver& driver, const std::string& expression);

}  // namespace driver
