#include "engine/core/handle.h"

namespace engine {

std::weak_ptr<const void> Tracked::Life() const {
    // Made on demand: most objects are never pointed at.
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

}  // namespace engine
