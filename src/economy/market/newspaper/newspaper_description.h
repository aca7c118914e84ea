#pragma once

#include <string>
#include <vector>

namespace game {

class Json;

/// Writes the small print of adverts from the phrases of `content/newspaper.json`.
struct NewspaperDescription {
    std::vector<std::string> descs;  ///< In ordinary Persian; "|" parts the alternatives of an entry.
    int combineItems = 0;            ///< How many entries make a description; all of them, if they are fewer.
    int lineLength = 0;

    /// A new one, in display form and cut into lines.
    std::string GetDescription() const;

    static const NewspaperDescription& Shipped();
    static NewspaperDescription Read(const Json& json);
};

}  // namespace game
