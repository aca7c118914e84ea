#pragma once

namespace game {

/// Makes the developers' scenes known to the engine. Only `--scene` leads to them.
void RegisterDevScenes();

}  // namespace game
