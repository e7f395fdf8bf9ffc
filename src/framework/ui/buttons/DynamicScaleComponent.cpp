/*
 * Turns presses into scale tweens: pointer down goes to the down vector, pointer up to the up
 * vector. The up vector is also the resting scale, which enabling and disabling set at once. Both
 * vectors come either from the shared asset or from the local settings, and are looked up at each
 * use.
 */
#include "framework/ui/buttons/DynamicScaleComponent.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tweens.h"

namespace throng {

void DynamicVectorInfo::Describe(Fields& fields) {
    fields("duration", Duration);
    fields("targetVector", TargetVector);
    fields("curve", Curve);
}

void VectorDynamicsSettings::Describe(Fields& fields) {
    fields("downDynamicVectorInfo", DownDynamicVectorInfo);
    fields("upDynamicVectorInfo", UpDynamicVectorInfo);
}

void DynamicScaleComponent::Describe(Fields& fields) {
    DynamicComponentBase::Describe(fields);
    fields("targetTransform", _targetTransform);
    fields("shouldUseScriptableSettings", _shouldUseScriptableSettings);
    fields("scaleScriptableSettings", _scaleScriptableSettings);
    fields("downScaleLocalSettings", _downScaleLocalSettings);
    fields("upScaleLocalSettings", _upScaleLocalSettings);
}

// With the shared settings switched on, the asset has to be set, as it is read without a fallback.
const DynamicVectorInfo& DynamicScaleComponent::UpVectorInfo() const {
    return _shouldUseScriptableSettings ? _scaleScriptableSettings->UpDynamicVectorInfo : _upScaleLocalSettings;
}

const DynamicVectorInfo& DynamicScaleComponent::DownVectorInfo() const {
    return _shouldUseScriptableSettings ? _scaleScriptableSettings->DownDynamicVectorInfo : _downScaleLocalSettings;
}

void DynamicScaleComponent::OnEnable() {
    DynamicComponentBase::OnEnable();
    Target().SetLocalScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::OnDisable() {
    DynamicComponentBase::OnDisable();
    // Has to come before the reset, or a running tween could go on changing the scale afterwards.
    TryStopTweener();
    Target().SetLocalScale(UpVectorInfo().TargetVector);
}

void DynamicScaleComponent::ScaleTo(const DynamicVectorInfo& info) {
    // A quick tap can release while the down tween still runs. Stopping it first keeps two tweens
    // from driving the same scale.
    TryStopTweener();
    _tweener = Tweens::Scale(Target(), info.TargetVector, info.Duration).SetEase(info.Curve).SetUnscaled();
}

}  // namespace throng
