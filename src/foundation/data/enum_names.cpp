/*
 * Lowers a name letter by letter, with an underscore before each capital that neither opens it nor
 * follows an underscore: "ABc" gives "a_bc".
 */
#include "foundation/data/enum_names.h"

#include <cctype>

namespace game {

std::string SnakeCase(std::string_view name) {
    std::string result;
    for (const unsigned char letter : name) {
        if (std::isupper(letter) && !result.empty() && result.back() != '_') result += '_';
        result += static_cast<char>(std::tolower(letter));
    }
    return result;
}

}  // namespace game
