/*
 * Turns a component's activity off when the time manager reports a zero time scale and back on at
 * the default one. The base class holds the flag that records the stop, and the rigidbody variant
 * adds the kinematic state to return to.
 */
#include "framework/levels/time/TimeScaleHandler.h"

#include "engine/physics/Rigidbody.h"
#include "framework/levels/time/TimeManager.h"

namespace throng {

void TimeScaleHandler::OnEnable() {
    TimeManager::Instance().OnDefaultTimeScaleSet += Bind(this, &TimeScaleHandler::DefaultTimeScaleSet);
    TimeManager::Instance().OnZeroTimeScaleSet += Bind(this, &TimeScaleHandler::ZeroTimeScaleSet);
}

void TimeScaleHandler::OnDisable() {
    TimeManager::Instance().OnDefaultTimeScaleSet.RemoveOwner(*this);
    TimeManager::Instance().OnZeroTimeScaleSet.RemoveOwner(*this);
}

void TimeScaleHandler::DefaultTimeScaleSet() {
    // Clearing the flag as it is read makes a default time scale with no stop before it switch
    // nothing.
    if (std::exchange(_wasZero, false))
        SwitchActivity(true);
}

void TimeScaleHandler::ZeroTimeScaleSet() {
    _wasZero = true;
    SwitchActivity(false);
}

void RigidbodyTimeScaleHandler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("rigidbody", _rigidbody);
}

void RigidbodyTimeScaleHandler::AfterFieldsSet() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
}

void RigidbodyTimeScaleHandler::ZeroTimeScaleSet() {
    // Read before the base call sets the flag, and only on the first stop: a repeated one would
    // record the kinematic state that the freeze itself set.
    if (_rigidbody && !IsFrozen())
        _prevValue = _rigidbody->IsKinematic();
    TimeScaleHandler::ZeroTimeScaleSet();
}

void RigidbodyTimeScaleHandler::SwitchActivity(bool isActive) {
    if (_rigidbody)
        _rigidbody->SetKinematic(!isActive || _prevValue);
}

}  // namespace throng
