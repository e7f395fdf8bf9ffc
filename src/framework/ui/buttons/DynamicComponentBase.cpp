/*
 * Subscribes to the listeners' pointer events on enable and passes them to the virtual handlers
 * that subclasses override. Disabling drops the subscriptions again, so a disabled component gets
 * no presses.
 */
#include "framework/ui/buttons/DynamicComponentBase.h"

#include "engine/data/Fields.h"
#include "framework/ui/buttons/ButtonListener.h"

namespace throng {

void DynamicComponentBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("buttonListeners", _buttonListeners);
}

void DynamicComponentBase::OnEnable() {
    // Listeners set through the described field take precedence. The search runs only while the
    // list is empty, so later enables reuse what it found.
    if (_buttonListeners.empty())
        _buttonListeners = Object().GetComponents<ButtonListener>();
    for (const Ref<ButtonListener>& listener : _buttonListeners) {
        listener->EventPointerDown += Bind(this, &DynamicComponentBase::OnPointerDown);
        listener->EventPointerClick += Bind(this, &DynamicComponentBase::OnPointerClick);
        listener->EventPointerUp += Bind(this, &DynamicComponentBase::OnPointerUp);
    }
}

void DynamicComponentBase::OnDisable() {
    for (const Ref<ButtonListener>& listener : _buttonListeners) {
        // A listener can be gone by now, and the remaining ones still have to be released.
        if (!listener)
            continue;
        listener->EventPointerDown.RemoveOwner(*this);
        listener->EventPointerClick.RemoveOwner(*this);
        listener->EventPointerUp.RemoveOwner(*this);
    }
}

}  // namespace throng
