#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <bit>
#include <functional>
#include <utility>

namespace throng {

namespace detail {

/// What makes two actions equal beside their owner: the bytes of a method pointer, or a lambda's serial number.
using BindingKey = std::array<std::uintptr_t, 2>;

BindingKey NewLambdaKey();

/// The result of Bind. It becomes an Action of whichever arguments its function takes.
template <class F>
struct Binding {
    Identity Owner;
    BindingKey Key;
    F Function;
};

template <class T, class Method>
struct MethodCall {
    T* Object;
    Method Pointer;

    template <class... Args>
        requires std::invocable<Method, T*, Args...>
    void operator()(Args&&... arguments) const {
        std::invoke(Pointer, Object, std::forward<Args>(arguments)...);
    }
};

}  // namespace detail

/// A callback with an owner. Calling it does nothing when it is empty or its owner is dead.
/// The bound function takes either all of the arguments or none.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class F>
        requires std::invocable<F&, Args...> || std::invocable<F&>
    Action(detail::Binding<F> binding) : _owner(binding.Owner), _key(binding.Key) {
        if constexpr (std::invocable<F&, Args...>)
            _function = std::move(binding.Function);
        else
            _function = [function = std::move(binding.Function)](Args...) mutable { function(); };
    }

    void operator()(Args... arguments) const {
        if (*this)
            _function(std::forward<Args>(arguments)...);
    }

    /// Whether a call would do anything.
    explicit operator bool() const { return _function && (!_owner.IsSet() || _owner.IsAlive()); }
    /// True for bindings of the same object and method, and for copies of one lambda binding.
    bool operator==(const Action& other) const { return _owner == other._owner && _key == other._key; }
    bool IsOwnedBy(const Tracked& owner) const { return _owner == owner.Id(); }

private:
    Identity _owner;
    detail::BindingKey _key{};
    std::function<void(Args...)> _function;
};

/// Binds a method of the owner, or a lambda that may use the owner, for as long as the owner lives.
template <class T, class F>
auto Bind(T* owner, F function) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return detail::Binding<detail::MethodCall<T, F>>{
            detail::IdentityOf(*owner), std::bit_cast<detail::BindingKey>(function), {owner, function}};
    } else {
        return detail::Binding<F>{detail::IdentityOf(*owner), detail::NewLambdaKey(), std::move(function)};
    }
}

template <class T, class F>
auto Bind(const Ref<T>& owner, F function) {
    return Bind(&*owner, std::move(function));
}

/// Binds a function that depends on no object, or only on ones that outlive the action.
template <class F>
auto Unowned(F function) {
    return detail::Binding<F>{{}, detail::NewLambdaKey(), std::move(function)};
}

/// Empties the action and then calls what it held, so that the callee may store a new one or destroy the holder.
template <class... Args>
void CallOnce(Action<Args...>& action, std::type_identity_t<Args>... arguments) {
    std::exchange(action, nullptr)(std::forward<Args>(arguments)...);
}

}  // namespace throng
