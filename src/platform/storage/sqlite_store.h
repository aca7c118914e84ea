#pragma once

#include <memory>
#include <string>

#include "engine/ports.h"

namespace platform {

/// The saved state in `prefs.db` of `dataFolder`, which is made if need be and held until the store ends.
///
/// A damaged file is set aside under a new name, and the copy made at the last good start takes its place; when that
/// copy is damaged too, it is set aside likewise and the game starts afresh. A full disk or a folder that cannot be
/// written is logged and fails each commit for as long as it lasts. Throws
/// `engine::FatalError` when another game holds the folder, or when a saved state is there but cannot be read.
std::unique_ptr<engine::PreferenceStore> OpenSqliteStore(const std::string& dataFolder);

}  // namespace platform
