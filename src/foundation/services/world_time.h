#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/vocabulary.h"

namespace game {

/// The time of a public service, for what must not trust the device's clock.
class WorldTime : public Component, public Singleton<WorldTime> {
public:
    /// Makes the lasting node "_WorldTime" on first use.
    static WorldTime& Instance();

    /// Sends a request of its own and calls one of the two, once, in a later step: `onDone` with the UTC seconds since
    /// 1970, or `onError` with the reason. Neither is called once `caller` is gone. There is no time-out.
    void FetchUctTime(const engine::Tracked& caller, std::function<void(std::int64_t)> onDone,
                      std::function<void(const std::string&)> onError);

private:
    struct Answers;
    Routine Fetch(std::shared_ptr<Answers> answers);
};

}  // namespace game
