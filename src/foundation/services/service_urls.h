#pragma once

#include <string>

namespace game {

/// The address of a web service: the command line's, or else that in `content/services.json`. It is empty for a
/// service that is not set up, and a request to it then fails as an unknown host does.
std::string ServiceUrl(const std::string& name);

}  // namespace game
