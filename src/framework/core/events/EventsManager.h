#pragma once

#include "engine/scene/Component.h"
#include "framework/core/singletons/Singleton.h"

#include <any>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace throng {

using EventArguments = std::span<const std::any>;

/// Receives events from the bus. The implementing class must be Tracked.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEvent(std::string_view key, EventArguments arguments) = 0;
};

/// A component that receives events from the bus.
class EventHandlerBase : public Component, public IEventHandler {};

/// The event bus: lets data, such as an animation or a button, call code by a key.
class EventsManager : public Singleton<EventsManager> {
public:
    /// With `shouldAutoUnsubscribe`, the subscription ends with its first event.
    void Subscribe(std::string_view key, Ref<IEventHandler> handler, bool shouldAutoUnsubscribe = false);
    /// Removes the handler's first subscription to the key.
    void Unsubscribe(std::string_view key, Ref<IEventHandler> handler);
    /// Calls those who are subscribed when it begins, in order.
    void Send(std::string_view key, EventArguments arguments = {});

private:
    struct EventHandlerInfo {
        Ref<IEventHandler> Handler;
        bool ShouldAutoUnsubscribe = false;
    };

    std::map<std::string, std::vector<EventHandlerInfo>, std::less<>> _handlersDictionary;
};

}  // namespace throng
