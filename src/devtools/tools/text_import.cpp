/*
 * Reads plain text files into lists for the import tools. ReadTrimmedLines does the file access,
 * the UTF-8 check and the trimming, and the other two readers give its lines a meaning. It keeps
 * blank lines, so a position in its result plus one is the line number in the file.
 */
#include "devtools/tools/text_import.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/utf8.h"

namespace game {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kBlanks = " \t\r";

[[noreturn]] void FailAt(const std::string& path, std::size_t line, std::string_view reason) {
    throw engine::FatalError(fmt::format("{}:{}: {}", path, line, reason));
}

}  // namespace

std::vector<std::string> ReadTrimmedLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens without an error and would then pass for an empty file.
    if (!file || !std::filesystem::is_regular_file(path)) throw engine::FatalError(path + ": cannot be read");

    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (lines.empty() && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
        // Every line read so far is in `lines`, so its size plus one is the number of this line.
        if (!engine::IsUtf8(line) || line.find('\0') != std::string::npos) FailAt(path, lines.size() + 1, "not UTF-8");
        // On a blank line the search gives npos, and npos + 1 wraps to 0, so the whole line is
        // erased. The carriage return of a Windows line end goes here too.
        line.erase(line.find_last_not_of(kBlanks) + 1);
        line.erase(0, line.find_first_not_of(kBlanks));
        lines.push_back(line);
    }
    return lines;
}

std::vector<ImportedNickname> ReadNicknames(const std::string& path, int firstLevelUpPoints) {
    std::vector<ImportedNickname> nicknames;
    int points = 0;
    for (const std::string& line : ReadTrimmedLines(path)) {
        if (!line.empty()) nicknames.push_back({line, points});
        // With 100 for the first step the points run 0, 100, 150, 225, 337, as the half is rounded
        // down.
        points = points == 0 ? firstLevelUpPoints : engine::SaturatingAdd(points, points / 2);
    }
    return nicknames;
}

std::vector<std::string> ReadNewspaperEntries(const std::string& path) {
    const std::vector<std::string> lines = ReadTrimmedLines(path);
    std::vector<std::string> entries, block;
    // The line of the open "-", or 0 when no block is open, which works because lines count from
    // 1.
    std::size_t openedAt = 0;
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string& line = lines[number - 1];
        if (line == "-") {
            // A second "-" inside a block stops the reading with `openedAt` still set, so the
            // fault below names the block that was left open.
            if (openedAt > 0) break;
            openedAt = number;
        } else if (line == "+") {
            // The lines "-", "b", "c", "+" give the single entry "b|c". The exchange also empties
            // the block for the next one.
            entries.push_back(fmt::to_string(fmt::join(std::exchange(block, {}), "|")));
            openedAt = 0;
        } else {
            (openedAt > 0 ? block : entries).push_back(line);
        }
    }
    if (openedAt > 0) FailAt(path, openedAt, "this block is never closed by a \"+\"");
    return entries;
}

}  // namespace game
