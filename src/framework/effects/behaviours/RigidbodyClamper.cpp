/*
 * Keeps a rigidbody's linear and angular speed within limits listed in data, checked on every
 * fixed update. The body is settled once the fields are set, while limits may change later through
 * SetClampValue and count from the next fixed update.
 */
#include "framework/effects/behaviours/RigidbodyClamper.h"

#include "engine/physics/Rigidbody.h"

namespace throng {

void RigidbodyClamper::ClampInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("maxValue", MaxValue);
}

void RigidbodyClamper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clampInfos", _clampInfos);
    fields("rigidbody", _rigidbody);
}

void RigidbodyClamper::AfterFieldsSet() {
    if (!_rigidbody)
        _rigidbody = GetComponent<Rigidbody>();
}

void RigidbodyClamper::FixedUpdate() {
    if (!_rigidbody) {
        // With no body there is nothing to cap, so the component switches itself off instead of
        // testing this every step.
        SetEnabled(false);
        return;
    }
    // Writing a velocity wakes the body, so one that is within its limit is left alone.
    for (const auto& [type, limit] : _clampInfos) {
        // A velocity of (6, 0, 8) has length 10, so a limit of 5 brings it down to (3, 0, 4).
        if (type == ClampType::Velocity && glm::length(_rigidbody->Velocity()) > limit)
            _rigidbody->SetVelocity(ClampLength(_rigidbody->Velocity(), limit));
        else if (type == ClampType::AngularVelocity && glm::length(_rigidbody->AngularVelocity()) > limit)
            _rigidbody->SetAngularVelocity(ClampLength(_rigidbody->AngularVelocity(), limit));
    }
}

// Changes every entry of the type but adds none: without a Velocity entry, SetClampVelocity has no
// effect.
void RigidbodyClamper::SetClampValue(float value, ClampType type) {
    for (ClampInfo& info : _clampInfos) {
        if (info.Type == type)
            info.MaxValue = value;
    }
}

}  // namespace throng
