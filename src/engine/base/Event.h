#pragma once

#include "engine/base/Action.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace throng {

/// A list of actions, called in the order of subscription. A raise calls exactly those present when it starts,
/// and survives anything they do to the event, destroying it included. A copy has no subscribers.
template <class... Args>
class Event {
public:
    using Handler = Action<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event(Event&&) noexcept = default;
    Event& operator=(const Event&) { return *this; }
    Event& operator=(Event&&) noexcept = default;

    void operator+=(Handler handler) {
        if (!handler)
            return;
        Handlers& handlers = Edit();
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const Handler& each) { return !each; });
        handlers.push_back(std::move(handler));
    }

    /// Removes the latest equal subscription, if there is one.
    void operator-=(const Handler& handler) {
        if (!Contains(handler))
            return;
        Handlers& handlers = Edit();
        handlers.erase(std::prev(std::find(handlers.rbegin(), handlers.rend(), handler).base()));
    }

    /// Subscribes unless an equal action is subscribed already.
    void AddUnique(Handler handler) {
        if (!Contains(handler))
            *this += std::move(handler);
    }

    void RemoveOwner(const Tracked& owner) {
        if (_handlers)
            std::erase_if(Edit(), [&](const Handler& each) { return each.IsOwnedBy(owner); });
    }

    void Clear() { _handlers.reset(); }

    bool Contains(const Handler& handler) const {
        return _handlers && std::find(_handlers->begin(), _handlers->end(), handler) != _handlers->end();
    }

    bool HasSubscribers() const {
        return _handlers && std::any_of(_handlers->begin(), _handlers->end(), [](auto& each) { return bool(each); });
    }

    void Raise(Args... arguments) const { CallAll(_handlers, arguments...); }
    /// Clears the list and then calls those who were on it: whoever subscribes meanwhile waits for the next raise.
    void RaiseAndClear(Args... arguments) { CallAll(std::move(_handlers), arguments...); }

private:
    using Handlers = std::vector<Handler>;

    static void CallAll(std::shared_ptr<Handlers> handlers, Args&... arguments) {
        if (!handlers)
            return;
        for (const Handler& handler : *handlers)
            handler(arguments...);
    }

    /// A raise shares the list, so an edit during one works on a copy.
    Handlers& Edit() {
        if (!_handlers)
            _handlers = std::make_shared<Handlers>();
        else if (_handlers.use_count() > 1)
            _handlers = std::make_shared<Handlers>(*_handlers);
        return *_handlers;
    }

    std::shared_ptr<Handlers> _handlers;
};

}  // namespace throng
