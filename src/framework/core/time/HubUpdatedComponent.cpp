/*
 * Puts Refresh into the hub's list on enable and takes it out on disable, which relies on a fresh
 * Bind of the same object and method comparing equal.
 */
#include "framework/core/time/HubUpdatedComponent.h"

#include "framework/core/time/MainGameMonoBehavour.h"

namespace throng {

void HubUpdatedComponent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("updateType", _updateType);
}

void HubUpdatedComponent::OnEnable() {
    MainGameMonoBehavour::Instance()->AddUpdater(_updateType, Bind(this, &HubUpdatedComponent::Refresh));
}

void HubUpdatedComponent::OnDisable() {
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, Bind(this, &HubUpdatedComponent::Refresh));
}

}  // namespace throng
