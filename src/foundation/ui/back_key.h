#pragma once

namespace game {

/// Takes this step's press of the back key for a page, unless a dialog or a video lies over all pages.
bool TakeBackForPage();

}  // namespace game
