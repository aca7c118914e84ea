// Reading a line of a script. Blanks part its words, and double quotes keep a word together.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace driver {

/// A command found the game other than the script expects; the text says how. A line that is no command at all is a
/// `game::UsageError` instead.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a line, taken from the left. What is missing or malformed throws `game::UsageError`.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return rest_.empty(); }
    std::string Word();
    double Number();
    int Integer();
    /// A length of time in seconds, as a count of steps.
    int Steps();
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// True for the first word, false for the second.
    bool Either(std::string_view yes, std::string_view no);
    /// All that is left, as it was written; it must not be empty.
    std::string Rest();
    /// As `Rest`, without quotes around the whole.
    std::string Text();
    /// Takes what stands before the word `marker`, and that word; none, and takes nothing, when it is not there.
    std::optional<std::string> Before(std::string_view marker);
    void ExpectEnd() const;

private:
    std::string rest_;
};

/// A comment starts at a `#` that begins a word, so "Buy#2" is a name.
std::string WithoutComment(std::string_view line);
/// None unless the whole text is a finite number; a leading plus is allowed.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace driver
