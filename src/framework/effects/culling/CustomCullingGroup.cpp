/*
 * Watches bounding spheres and tells their entities which distance band they are in. AddData and
 * Remove edit _currentInfos, and RefreshSpheres copies that list to _watchedInfos and the culling
 * group, which share one index. The base group refreshes on Initialize or on request, the dynamic
 * one also at the next update after a change, and the static one fills its list from the entities
 * below it.
 */
#include "framework/effects/culling/CustomCullingGroup.h"

#include "framework/core/time/MainGameMonoBehavour.h"

namespace throng {

void CustomCullingGroupBase::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("updateType", _updateType);
    fields("distances", _distances);
    fields.Require(std::ranges::is_sorted(_distances), "distances must ascend", "distances");
}

void CustomCullingGroupBase::Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) {
    // A repeated Initialize keeps the group and its updater, or CustomUpdate would be registered
    // twice; the rest is set anew.
    if (!_localCullingGroup) {
        _localCullingGroup.emplace().OnChanged += Bind(this, &CustomCullingGroupBase::OnBandChanged);
        MainGameMonoBehavour::Instance()->AddUpdater(_updateType, Bind(this, &CustomCullingGroupBase::CustomUpdate));
    }
    _localCullingGroup->SetDistances(_distances);
    _localCullingGroup->SetCamera(targetCamera);
    SetTarget(target);
    RefreshSpheres();
}

void CustomCullingGroupBase::Dispose() {
    _currentInfos.clear();
    _watchedInfos.clear();
    if (!_localCullingGroup)
        return;
    _localCullingGroup.reset();
    MainGameMonoBehavour::Instance()->RemoveUpdater(_updateType, Bind(this, &CustomCullingGroupBase::CustomUpdate));
}

void CustomCullingGroupBase::SetTarget(Ref<SceneObject> target) {
    _target = target;
    if (_localCullingGroup && _target)
        _localCullingGroup->SetReferencePoint(_target->Position());
}

void CustomCullingGroupBase::AddData(const CullingDataInfo& info) {
    // The place is noted now, and a static entry keeps it even if the object moves before a
    // refresh.
    _currentInfos.push_back({info, info.Transform->Position()});
}

void CustomCullingGroupBase::Remove(const CullingDataInfo& info) {
    if (const auto listed = std::ranges::find(_currentInfos, info, &Entry::Info); listed != _currentInfos.end())
        _currentInfos.erase(listed);
    // Cleared but not erased, because the later slots have to keep the indices of their spheres:
    // with slot 1 of 3 removed, slot 2 still belongs to sphere 2.
    if (const auto watched = std::ranges::find(_watchedInfos, info); watched != _watchedInfos.end())
        *watched = {};
}

void CustomCullingGroupBase::RefreshSpheres() {
    if (!_localCullingGroup)
        return;
    std::erase_if(_currentInfos, [](const Entry& entry) { return !entry.Info.Transform; });
    _watchedInfos.clear();
    std::vector<BoundingSphere> spheres;
    for (const auto& [info, addedAt] : _currentInfos) {
        _watchedInfos.push_back(info);
        spheres.push_back({info.IsDynamic ? info.Transform->Position() : addedAt, info.Radius});
    }
    _localCullingGroup->SetSpheres(std::move(spheres));
}

void CustomCullingGroupBase::CustomUpdate() {
    // Setting the same target again passes on its current position.
    SetTarget(_target);
    for (int index = 0; index < std::ssize(_watchedInfos); ++index) {
        if (const CullingDataInfo& info = _watchedInfos[index]; info.IsDynamic && info.Transform)
            _localCullingGroup->MoveSphere(index, info.Transform->Position());
    }
}

void CustomCullingGroupBase::OnBandChanged(const CullingChange& change) {
    if (change.Index < std::ssize(_watchedInfos) && _watchedInfos[change.Index].Entity)
        _watchedInfos[change.Index].Entity->SetDistanceIndex(change.Band);
}

void DynamicCustomCullingGroup::AddData(const CullingDataInfo& info) {
    _isChanged = true;
    CustomCullingGroupBase::AddData(info);
}

void DynamicCustomCullingGroup::Remove(const CullingDataInfo& info) {
    _isChanged = true;
    CustomCullingGroupBase::Remove(info);
}

void DynamicCustomCullingGroup::RefreshSpheres() {
    // Initialize comes through here too, so the first update does not refresh a second time.
    _isChanged = false;
    CustomCullingGroupBase::RefreshSpheres();
}

void DynamicCustomCullingGroup::CustomUpdate() {
    // Several changes between two updates cost one refresh, and it comes first so that the moves
    // below use the new indices.
    if (_isChanged)
        RefreshSpheres();
    CustomCullingGroupBase::CustomUpdate();
}

void StaticCustomCullingGroup::Initialize(Ref<Camera> targetCamera, Ref<SceneObject> target) {
    if (_infos.empty())
        Bake();
    for (const CullingDataInfo& info : _infos) {
        // A repeated Initialize must not list the entries twice. They go in before the base call,
        // which builds the spheres from them.
        if (!IsInitialized() && info.Transform)
            AddData(info);
    }
    CustomCullingGroupBase::Initialize(targetCamera, target);
}

void StaticCustomCullingGroup::Bake() {
    _infos.clear();
    // Anything without the static tag is followed as it moves. The radius is read once here and
    // not updated later.
    for (const Ref<CullingEntity>& entity : Object().GetComponentsInChildren<CullingEntity>())
        _infos.push_back({entity->Object(), entity, entity->Object().Tag() != StaticTag, entity->Radius()});
}

}  // namespace throng
