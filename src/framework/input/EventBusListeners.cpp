/*
 * Forwards button clicks and animator state exits to the event bus as keys, with no direct link to
 * the receivers. The button is listened to only while its component is enabled.
 */
#include "framework/input/EventBusListeners.h"

#include "engine/canvas/widgets/Button.h"
#include "framework/core/events/EventsManager.h"

namespace throng {

void ButtonClickListener::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("key", _key);
    fields("button", _button);
}

void ButtonClickListener::OnEnable() {
    _button->OnClick += Bind(this, &ButtonClickListener::Post);
}

void ButtonClickListener::OnDisable() {
    // The button may already be gone when this component is disabled.
    if (_button)
        _button->OnClick -= Bind(this, &ButtonClickListener::Post);
}

void ButtonClickListener::Post() {
    EventsManager::Instance().Send(_key);
}

void StateAnimatorListener::OnStateExit(Animator&, const AnimatorStateInfo&) {
    EventsManager::Instance().Send(_exitKey);
}

}  // namespace throng
