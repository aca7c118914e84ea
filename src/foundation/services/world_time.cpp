/*
 * Asks the "time" service for the time and takes it from the date of the reply. Each call makes
 * its own pair of events, subscribes the caller's functions to them and starts a routine that
 * waits for the reply and raises one of the two.
 */
#include "foundation/services/world_time.h"

#include "engine/ports.h"
#include "engine/scene/scene_manager.h"
#include "foundation/services/service_urls.h"

namespace game {

/// Events, since their subscriptions end with the caller.
struct WorldTime::Answers {
    Event<std::int64_t> Done;
    Event<const std::string&> Error;
};

WorldTime& WorldTime::Instance() {
    if (WorldTime* existing = Find()) return *existing;
    return engine::SceneTree().Lasting().Instantiate("_WorldTime",
                                                     [](Node& node) -> WorldTime& { return node.Add<WorldTime>(); });
}

void WorldTime::FetchUctTime(const engine::Tracked& caller, std::function<void(std::int64_t)> onDone,
                             std::function<void(const std::string&)> onError) {
    // Shared with the routine, which goes on after this call has returned and must keep the events
    // until it raises one.
    auto answers = std::make_shared<Answers>();
    answers->Done.Subscribe(caller, std::move(onDone));
    answers->Error.Subscribe(caller, std::move(onError));
    StartRoutine(Fetch(std::move(answers)));
}

Routine WorldTime::Fetch(std::shared_ptr<Answers> answers) {
    const auto reply = engine::Host().Net.Send({.Url = ServiceUrl("time"), .TimeoutSeconds = 0});
    // Waiting comes before the first test, so even a reply that is done at once is answered in a
    // later step.
    do {
        co_await engine::NextStep();
    } while (!reply->IsDone);

    if (!reply->Error.empty()) {
        answers->Error.Raise(reply->Error);
    } else if (!reply->Date) {
        answers->Error.Raise("the reply does not tell the time");
    } else {
        answers->Done.Raise(*reply->Date);
    }
}

}  // namespace game
