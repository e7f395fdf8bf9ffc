/*
 * Turns keys sent by animation clips into effects, bus messages, sounds or calls to further
 * handlers. An event enters at OnAnimationEvent, passes the lock in OnEvent and ends in the
 * subclass's EventHandled. Three of the subclasses look the key up in a table from data and ignore
 * one that is not there, while the group forwards it.
 */
#include "framework/effects/animation/AnimationEventHandlers.h"

#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"
#include "framework/core/events/EventsManager.h"
#include "framework/effects/EffectSpawner.h"

namespace throng {

void AnimationEventHandler::OnEvent(const std::string& eventKey) {
    if (!IsLocked)
        EventHandled(eventKey);
}

// Only events aimed at the function OnEvent get through. Their text is the key, so the text "hit"
// becomes EventHandled("hit") unless the handler is locked.
void AnimationEventHandler::OnAnimationEvent(const AnimationEvent& event) {
    if (event.Function == "OnEvent")
        OnEvent(event.Text);
}

void AnimationEffectEventHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("eventInfos", _eventInfos);
}

void AnimationEffectEventHandler::EventHandled(const std::string& eventKey) {
    // The effect plays at the listed spawner's object, which need not be this handler's. A key
    // listed with an empty spawner is skipped.
    if (const auto entry = _eventInfos.find(eventKey); entry != _eventInfos.end() && entry->second)
        EffectsManager::Instance().PlayAndForget(entry->second->Info, entry->second->Object());
}

void AnimationKeysEventHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("infos", _infos);
}

void AnimationKeysEventHandler::EventHandled(const std::string& eventKey) {
    if (const auto entry = _infos.find(eventKey); entry != _infos.end())
        EventsManager::Instance().Send(entry->second);
}

void AnimationSoundsEventHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("eventInfos", _eventInfos);
}

void AnimationSoundsEventHandler::EventHandled(const std::string& eventKey) {
    if (const auto entry = _eventInfos.find(eventKey); entry != _eventInfos.end())
        SfxAudioSystem::Instance()->Play(entry->second);
}

void AnimationGroupEventHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("handlers", _handlers);
}

// Goes through OnEvent rather than EventHandled, so each handler's own lock still counts. The list
// must not lead back to this group, as the calls nest directly.
void AnimationGroupEventHandler::EventHandled(const std::string& eventKey) {
    for (const Ref<AnimationEventHandler>& handler : _handlers) {
        if (handler)
            handler->OnEvent(eventKey);
    }
}

}  // namespace throng
