#pragma once

#include <string>

namespace driver {

/// Whether a label on the screen holds `text`, which is ordinary Persian. It may be a part of a word or run over a
/// line's end; the look-alike forms of kaf, yeh and the digits count as the same.
bool ScreenShows(const std::string& text);

}  // namespace driver
