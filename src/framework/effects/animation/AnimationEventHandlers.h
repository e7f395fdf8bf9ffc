#pragma once

#include "engine/animation/AnimationEvent.h"
#include "engine/scene/Component.h"

namespace throng {

class AudioSystemUnit;
class EffectSpawner;

/// Receives the keys that the clips of the animator on its object send to "OnEvent".
class AnimationEventHandler : public Component, public AnimationEventReceiver {
public:
    bool IsLocked = false;

    virtual void OnEvent(const std::string& eventKey);
    void OnAnimationEvent(const AnimationEvent& event) final;

protected:
    virtual void EventHandled(const std::string& /*eventKey*/) {}
};

/// Plays the effect that is listed under the key.
class AnimationEffectEventHandler : public AnimationEventHandler {
public:
    void Describe(Fields& fields) override;

private:
    void EventHandled(const std::string& eventKey) override;

    std::map<std::string, Ref<EffectSpawner>> _eventInfos;
};

/// Posts on the event bus what is listed under the key.
class AnimationKeysEventHandler : public AnimationEventHandler {
public:
    void Describe(Fields& fields) override;

private:
    void EventHandled(const std::string& eventKey) override;

    std::map<std::string, std::string> _infos;
};

/// Plays the sound that is listed under the key.
class AnimationSoundsEventHandler : public AnimationEventHandler {
public:
    void Describe(Fields& fields) override;

private:
    void EventHandled(const std::string& eventKey) override;

    std::map<std::string, Ref<AudioSystemUnit>> _eventInfos;
};

/// Passes the key on to handlers on other objects.
class AnimationGroupEventHandler : public AnimationEventHandler {
public:
    void Describe(Fields& fields) override;

private:
    void EventHandled(const std::string& eventKey) override;

    std::vector<Ref<AnimationEventHandler>> _handlers;
};

}  // namespace throng
