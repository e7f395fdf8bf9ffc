#pragma once

#include "engine/base/Tracked.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>

namespace throng {

/// Thrown when a null Ref is followed. The engine logs it with the path of the object whose callback was running.
class NullRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {

[[noreturn]] void ThrowNullRef(const char* signature);

/// The identity of an object that may be known only by one of its interfaces.
template <class T>
Identity IdentityOf(const T& object) {
    if constexpr (std::derived_from<T, Tracked>)
        return static_cast<const Tracked&>(object).Id();
    else
        return dynamic_cast<const Tracked&>(object).Id();
}

}  // namespace detail

/// A reference that does not own its target and reads as null once the target is destroyed.
/// T is a Tracked class, or an interface that Tracked classes implement.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _id(target ? detail::IdentityOf(*target) : Identity()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

    T* Get() const { return _id.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_id.IsAlive()) [[unlikely]]
            detail::ThrowNullRef(__PRETTY_FUNCTION__);
        return *_target;
    }

    explicit operator bool() const { return _id.IsAlive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    /// Null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the target has gone.
    Identity Id() const { return _id; }

private:
    T* _target = nullptr;
    Identity _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace throng
