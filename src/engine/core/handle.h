// References that may outlive their target.
#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

/// Base of whatever a `Handle` can point at or an `Event` can call: nodes, components and long-lived services.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// Expires when this object ends.
    std::weak_ptr<const void> Life() const;

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> life_;
};

/// A pointer that turns null when its target is destroyed. Using a null handle throws, which the engine reports as
/// a problem of the component that did so.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), life_(target ? target->Life() : std::weak_ptr<const void>()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw std::logic_error("a handle was used without a living target");
        return *target_;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
