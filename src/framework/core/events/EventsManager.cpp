/*
 * Delivers an event to a copy of its key's subscriber list, so that handlers can subscribe or
 * unsubscribe while it is under way.
 */
#include "framework/core/events/EventsManager.h"

#include <algorithm>

namespace throng {

void EventsManager::Subscribe(std::string_view key, Ref<IEventHandler> handler, bool shouldAutoUnsubscribe) {
    std::vector<EventHandlerInfo>& subscriptions = _handlersDictionary[std::string(key)];
    // Entries whose handler has become null are dropped here, when the key gains a subscriber;
    // until then Send skips them.
    std::erase_if(subscriptions, [](const EventHandlerInfo& each) { return !each.Handler; });
    subscriptions.push_back({handler, shouldAutoUnsubscribe});
}

void EventsManager::Unsubscribe(std::string_view key, Ref<IEventHandler> handler) {
    const auto entry = _handlersDictionary.find(key);
    if (entry == _handlersDictionary.end())
        return;
    std::vector<EventHandlerInfo>& subscriptions = entry->second;
    const auto found = std::ranges::find(subscriptions, handler, &EventHandlerInfo::Handler);
    // The key stays in the map even when its list becomes empty, so the entry that a running Send
    // holds remains valid.
    if (found != subscriptions.end())
        subscriptions.erase(found);
}

void EventsManager::Send(std::string_view key, EventArguments arguments) {
    const auto entry = _handlersDictionary.find(key);
    if (entry == _handlersDictionary.end())
        return;
    const std::vector<EventHandlerInfo> receivers = entry->second;
    // One-shot entries go first, so that a handler may subscribe again or send the same key without harm.
    std::erase_if(entry->second, [](const EventHandlerInfo& each) { return each.ShouldAutoUnsubscribe; });
    for (const EventHandlerInfo& receiver : receivers) {
        // Tested just before the call, since an earlier receiver may have made this handler go
        // away.
        if (receiver.Handler)
            RunGuarded(entry->first, [&] { receiver.Handler->OnEvent(entry->first, arguments); });
    }
}

}  // namespace throng
