/*
 * Composes an advert's small print at random from a list of entries. Each chosen entry gives one
 * of its alternatives, and the phrases are joined, put in display form and cut into lines.
 * `Shipped` supplies the phrases and limits that `Read` takes from the JSON.
 */
#include "economy/market/newspaper/newspaper_description.h"

#include "engine/core/log.h"
#include "foundation/content/content.h"
#include "foundation/text/math_helper.h"
#include "foundation/text/strings.h"
#include "foundation/text/texts.h"
#include "foundation/vocabulary.h"

namespace game {

std::string NewspaperDescription::GetDescription() const {
    std::vector<std::string> entries = descs;
    Random().Shuffle(entries);
    // Cutting a shuffled copy picks entries without repeating one. The minimum matters because
    // `resize` would otherwise add empty strings: with 2 entries and `combineItems` 3, both are
    // used.
    entries.resize(std::min<std::size_t>(combineItems, entries.size()));

    std::vector<std::string> phrases;
    for (const std::string& entry : entries) {
        const std::vector<std::string> alternatives = Split(entry, '|');
        if (alternatives.empty()) {
            // An entry without alternatives is logged and left out, so the text just gets shorter.
            engine::LogError("error on " + entry);
        } else {
            phrases.push_back(Random().Pick(alternatives));
        }
    }
    std::string lines = MathHelper::BreakIntoLines(Display(fmt::to_string(fmt::join(phrases, " - "))), lineLength);
    // A line break at the end would print as an empty last line.
    if (lines.ends_with('\n')) lines.pop_back();
    return lines;
}

const NewspaperDescription& NewspaperDescription::Shipped() {
    return Content<NewspaperDescription, "newspaper.json">();
}

NewspaperDescription NewspaperDescription::Read(const Json& json) {
    return {.descs = json["descs"].NonEmpty(),
            .combineItems = json["combineItems"].AtLeast(1),
            .lineLength = json["lineLength"].AtLeast(1)};
}

}  // namespace game
