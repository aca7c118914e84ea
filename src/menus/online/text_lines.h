// Reading the line-based replies of the maker's services. They are outside input: anything may come, of any length.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The lines of a text as a stream reads them: "\n" or "\r\n" ends a line, and a last line break starts no empty
/// line after it.
class TextLines {
public:
    explicit TextLines(std::string_view text) : rest_(text) {}

    /// The next line without its break; none at the end of the text.
    std::optional<std::string_view> Next();
    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

/// A decimal int with an optional sign and blanks around it; none for anything else or a number beyond an int.
std::optional<int> ParseDecimal(std::string_view text);

/// Without the blanks at either end.
std::string_view Trimmed(std::string_view text);

/// With the Latin capitals lowered, as package names and error texts are compared.
std::string LowerCase(std::string text);

}  // namespace game
