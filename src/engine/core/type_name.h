#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as it is written in the code, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace engine
