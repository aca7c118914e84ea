// What a script can see of the running game. A new field is a function `Json (const Driver&)`, in any file, and one
// line in the table of state.cpp.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace driver {

class Driver;

using Json = nlohmann::ordered_json;

/// One field by its path: "scene", "ride.speed", "links.0", "links.count", "stored.HLXK-Coin". A key that is not
/// stored, a place beyond a list's end and whatever lies below a null are null. An unknown field throws `Failure`.
Json StateField(const Driver& driver, const std::string& path);

/// The whole state, as one line of JSON.
std::string StateLine(const Driver& driver);
/// The same without the saved state, which would drown a failure's message.
std::string ShortStateLine(const Driver& driver);

/// One line of JSON, whatever bytes its texts hold.
std::string ToLine(const Json& value);

}  // namespace driver
