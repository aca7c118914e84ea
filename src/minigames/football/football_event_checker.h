// Whether the football event is on: a flag that the game fetches once at start-up from a plain text file, "true" or
// "false". Until the answer comes, and whenever it is missing or makes no sense, the fallback holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/vocabulary.h"

namespace game {

class FootballEventChecker : public Component {
public:
    /// The address of the service "football"; an empty one fails as an unknown host does.
    FootballEventChecker();

    std::string configUrl;
    bool fallbackValue = false;
    int timeoutSeconds = 10;

    /// "true" or "false" in any case, with any blanks around it; nothing for anything else.
    static std::optional<bool> ReadFlag(std::string_view body);

private:
    void Start() override;
    Routine Fetch();
};

}  // namespace game
