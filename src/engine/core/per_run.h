// State that belongs to one run of the game. It takes the place of static variables: all of it ends with the
// `Engine`, so one process can start the game many times.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

namespace detail {
/// Keeps `object` until the run ends, then clears `slot`. Throws outside a run.
void KeepForRun(void*& slot, void* object, void (*destroy)(void*));
/// Ends what `KeepForRun` holds, the youngest first.
void EndRun();
void BeginRun();
[[noreturn]] void ThrowMissingInstance(const std::type_info& type);
}  // namespace detail

/// The run's one `T`, made on first use. It outlives every scene.
template <class T>
T& PerRun() {
    static void* slot = nullptr;
    if (!slot) detail::KeepForRun(slot, new T(), [](void* object) { delete static_cast<T*>(object); });
    return *static_cast<T*>(slot);
}

/// Second base of a manager of which there is one at a time:
/// `class Avatar : public Component, public Singleton<Avatar>`.
/// It can be reached from its construction to its destruction, shown or not.
template <class T>
class Singleton {
public:
    /// Throws when there is none.
    static T& Instance() {
        if (!instance_) detail::ThrowMissingInstance(typeid(T));
        return *Find();
    }
    /// Null when there is none.
    static T* Find() { return static_cast<T*>(instance_); }

protected:
    /// The first one stays the instance for as long as it lives.
    Singleton() {
        if (!instance_) instance_ = this;
    }
    ~Singleton() {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace engine
