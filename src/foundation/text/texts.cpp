/*
 * Loads the JSON files of the texts folder into one flat map and answers look-ups by dotted key.
 * `TextBook` does the loading in its constructor, and the free functions reach it through `Book`.
 * `FillText` takes the first entry that `TextList` returns and has `FillPlaceholders` put the
 * arguments in.
 */
#include "foundation/text/texts.h"

#include <filesystem>
#include <map>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/content/content.h"
#include "foundation/text/strings.h"

namespace game {
namespace {

/// Every text of the game by its key. A single text is a list of one.
class TextBook {
public:
    TextBook() {
        const std::filesystem::path folder = std::filesystem::path(engine::Options().ContentFolder) / "texts";
        std::error_code error;
        for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
            if (file.path().extension() != ".json") continue;
            Add(file.path().stem(), Json::Load("texts/" + file.path().filename().string()));
        }
        // A folder that can't be opened gives an empty iteration, so the loop is skipped and the
        // error surfaces here.
        if (error) throw engine::FatalError(fmt::format("{}: {}", folder.string(), error.message()));
    }

    const std::vector<std::string>* Find(std::string_view key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

private:
    // Nested objects are flattened by recursion: in shop.json, {"buy": {"question": ...}} ends up
    // as "shop.buy.question". An object with a "display" field ends the descent, so "display"
    // never becomes part of a key.
    void Add(const std::string& key, const Json& entry) {
        if (entry.IsObject() && !entry["display"].Exists()) {
            for (const std::string& field : entry.Fields()) Add(key + "." + field, entry[field]);
        } else if (entry.IsList() || (entry.IsObject() && entry["display"].IsList())) {
            entries_[key] = entry.Texts();
        } else {
            entries_[key] = {entry.Text()};
        }
    }

    // `std::less<>` lets `find` take a `string_view` without building a string for each look-up.
    std::map<std::string, std::vector<std::string>, std::less<>> entries_;
};

const TextBook& Book() { return engine::PerRun<TextBook>(); }

// Nothing reads this variable; it exists for its initialiser, which hands over the function during
// static initialisation.
[[maybe_unused]] const bool kListed = detail::ListContent([] { Book(); });

}  // namespace

bool HasText(std::string_view key) { return Book().Find(key) != nullptr; }

std::vector<std::string> TextList(std::string_view key) {
    if (const auto* texts = Book().Find(key)) return *texts;
    engine::ReportProblem(fmt::format("there is no text \"{}\"", key));
    // Returning the key as a list of one keeps `front()` in `FillText` valid for an unknown key.
    return {std::string(key)};
}

std::string detail::FillText(std::string_view key, const std::vector<std::string>& arguments) {
    return FillPlaceholders(TextList(key).front(), arguments);
}

std::string FillPlaceholders(std::string_view display, const std::vector<std::string>& arguments) {
    // One pass, so that braces in an argument are never taken for placeholders.
    std::string filled;
    for (std::size_t i = 0; i < display.size(); ++i) {
        const std::size_t close = display[i] == '{' ? display.find('}', i) : std::string_view::npos;
        const int number =
            close == std::string_view::npos ? -1 : ParseInt(display.substr(i + 1, close - i - 1)).value_or(-1);
        // Only a number with a matching argument is replaced; otherwise the brace is copied and
        // the scan goes on behind it. So "{{0}}" with "A" gives "{A}": the first brace encloses
        // "{0", which is no number, and the second encloses "0".
        if (number >= 0 && number < std::ssize(arguments)) {
            filled += arguments[number];
            i = close;
        } else {
            filled += display[i];
        }
    }
    return filled;
}

}  // namespace game
