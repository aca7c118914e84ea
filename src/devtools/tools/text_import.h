// The plain text files from which lists of the content are filled. They are UTF-8, with or without a byte-order mark,
// and with either kind of line end. A fault is an `engine::FatalError` that names the file and the line.
#pragma once

#include <string>
#include <vector>

namespace game {

/// Every line, blank or not, trimmed.
std::vector<std::string> ReadTrimmedLines(const std::string& path);

struct ImportedNickname {
    std::string Title;
    int Points;
};
/// The first line gets 0 points, the second `firstLevelUpPoints`, and each further one half as many again as the line
/// before. A blank line takes its turn in that and is left out.
std::vector<ImportedNickname> ReadNicknames(const std::string& path, int firstLevelUpPoints);

/// A line is an entry. The lines between a "-" and a "+" are alternatives, and make one entry joined by "|".
std::vector<std::string> ReadNewspaperEntries(const std::string& path);

}  // namespace game
