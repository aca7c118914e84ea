#pragma once

namespace engine {
class Node;
}

namespace game {

/// A bit of all that the renderer draws. Its button plays a sound, moves to the next graphics level and counts the
/// clicks in the stored value "Sample-Clicks".
void BuildSampleScene(engine::Node& root);

}  // namespace game
