#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// The part of `Event` that does not depend on its arguments.
class Subscribers {
public:
    /// Ends every subscription of `subscriber`.
    void Unsubscribe(const Tracked& subscriber);
    bool HasSubscribers() const;

protected:
    struct Slot {
        virtual ~Slot() = default;
        const Tracked* Subscriber = nullptr;
        std::weak_ptr<const void> Life;
    };

    void Add(const Tracked& subscriber, std::unique_ptr<Slot> slot);
    void ForEach(const std::function<void(Slot&)>& call) const;

private:
    std::vector<std::shared_ptr<Slot>> slots_;
};

/// A notification that its raiser owns. Subscribers are called in the order they came, and a subscription ends when
/// its subscriber does. One made during a raise is first called by the next; one ended during a raise is not called.
template <class... Args>
class Event : public Subscribers {
public:
    /// `OnClick.Subscribe(*this, [this] { Close(); })`
    void Subscribe(const Tracked& subscriber, std::function<void(Args...)> call) {
        Add(subscriber, std::make_unique<Call>(std::move(call)));
    }

    /// `OnClick.Subscribe(page, &Page::Close)`
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T& subscriber, Method method) {
        Subscribe(subscriber, [&subscriber, method](Args... args) { (subscriber.*method)(args...); });
    }

    void Raise(Args... args) const {
        ForEach([&](Slot& slot) { static_cast<Call&>(slot).Function(args...); });
    }

private:
    struct Call : Slot {
        explicit Call(std::function<void(Args...)> function) : Function(std::move(function)) {}
        std::function<void(Args...)> Function;
    };
};

}  // namespace engine
