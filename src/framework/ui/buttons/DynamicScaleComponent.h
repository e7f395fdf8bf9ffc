/*
 * Holds the settings and the component for press feedback by scale. A DynamicVectorInfo describes
 * one move, the asset pairs the moves for down and up, and the component picks the asset's pair or
 * its own. The handlers for down and up both go through ScaleTo, which keeps a single tween in
 * _tweener.
 */
#pragma once

#include "engine/base/Curve.h"
#include "engine/scene/Asset.h"
#include "engine/tween/Tween.h"
#include "framework/ui/buttons/DynamicComponentBase.h"

namespace throng {

/// A vector to go to, and how.
struct DynamicVectorInfo {
    float Duration = 0;
    // One is normal size, so untouched settings leave the scale unchanged.
    Vector3 TargetVector{1};
    throng::Curve Curve;

    void Describe(Fields& fields);
};

/// Press feedback that many components share.
class VectorDynamicsSettings : public Asset {
public:
    DynamicVectorInfo DownDynamicVectorInfo;
    DynamicVectorInfo UpDynamicVectorInfo;

    void Describe(Fields& fields) override;
};

/// Scales an object while it is pressed, on real time.
class DynamicScaleComponent : public DynamicComponentBase {
public:
    void Describe(Fields& fields) override;

    const DynamicVectorInfo& UpVectorInfo() const;
    const DynamicVectorInfo& DownVectorInfo() const;
    void TryStopTweener() const { _tweener.Kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerUp() override { ScaleTo(UpVectorInfo()); }
    void OnPointerDown() override { ScaleTo(DownVectorInfo()); }

private:
    // Falls back to the component's own object when no other target is set.
    SceneObject& Target() const { return _targetTransform ? *_targetTransform : Object(); }
    void ScaleTo(const DynamicVectorInfo& info);

    Ref<SceneObject> _targetTransform;
    // When true, the asset replaces both local settings, never just one of them.
    bool _shouldUseScriptableSettings = false;
    Ref<VectorDynamicsSettings> _scaleScriptableSettings;
    DynamicVectorInfo _downScaleLocalSettings;
    DynamicVectorInfo _upScaleLocalSettings;
    // The last tween started, kept so that the next press, release or disable can stop it.
    Tween _tweener;
};

}  // namespace throng
