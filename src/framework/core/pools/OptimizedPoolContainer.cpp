/*
 * Reuses the instances of one component's template, the longest resting first. GetObject takes one
 * from the queue or builds it, then switches it on; ReturnObject queues it, moves it to the
 * group's return coordinates and switches it off. The settings classes supply those coordinates
 * and the parent of new instances for each group.
 */
#include "framework/core/pools/OptimizedPoolContainer.h"

#include "engine/scene/Objects.h"

#include <algorithm>

namespace throng {

namespace {

// An instance that implements the interface decides alone how to rest; the active state of its
// object is not touched here.
void SwitchActivity(const Ref<Component>& instance, bool isActive) {
    if (const Ref<IOptimizedPoolEntity> entity = instance.As<IOptimizedPoolEntity>())
        entity->SwitchPoolObjectActivity(isActive);
    else
        instance->Object().SetActive(isActive);
}

}  // namespace

void OptimizedPoolConfigData::Describe(Fields& fields) {
    fields("type", Type);
    fields("defaultTransform", DefaultTransform);
    fields("returnCoordinates", ReturnCoordinates);
}

void OptimizedPoolConfig::Describe(Fields& fields) {
    fields("datas", _datas);
}

std::optional<OptimizedPoolConfigData> OptimizedPoolConfig::DataForType(OptimizedPoolTargetType type) const {
    const auto found = std::ranges::find(_datas, type, &OptimizedPoolConfigData::Type);
    // If several entries have the same type, the first one counts.
    return found == _datas.end() ? std::nullopt : std::optional(*found);
}

OptimizedPoolContainer::OptimizedPoolContainer(Ref<Component> source, OptimizedPoolConfigData config)
    : _source(source), _config(config) {}

Ref<Component> OptimizedPoolContainer::GetObject(Vector3 position, Quaternion rotation) {
    Ref<Component> instance;
    for (; !instance && !_resting.empty(); _resting.pop_front())
        instance = _resting.front();
    // The pose is set before the switch below, so a reused instance does not become active at its
    // resting place.
    if (instance)
        instance->Object().SetPositionAndRotation(position, rotation);
    else
        instance = CreateInstance(position, rotation);
    SwitchActivity(instance, true);
    return instance;
}

void OptimizedPoolContainer::ReturnObject(Ref<Component> instance) {
    // Without the search, an instance returned twice would be queued twice and handed to two
    // users.
    if (!instance || std::ranges::find(_resting, instance) != _resting.end())
        return;
    _resting.push_back(instance);
    instance->Object().SetLocalPosition(_config.ReturnCoordinates);
    SwitchActivity(instance, false);
}

void OptimizedPoolContainer::Clear(bool withDestroy) {
    // The queue is emptied before anything is destroyed, so the loop runs over a list that nobody
    // else can change.
    for (const Ref<Component>& instance : std::exchange(_resting, {})) {
        if (withDestroy && instance)
            Destroy(instance->Object());
    }
}

Ref<Component> OptimizedPoolContainer::CreateInstance(Vector3 position, Quaternion rotation) const {
    const Ref<SceneObject> object = Instantiate(_source->Object(), position, rotation, _config.DefaultTransform);
    // OptimizedPoolManager finds containers by name, so a copy must be named like its source to be
    // returned to this one.
    object->SetName(_source->Name());
    // The copy is represented by its first component of exactly the source's type.
    const auto twin = std::ranges::find(object->Components(), _source->GetTypeInfo().Type,
                                        [](const auto& component) { return component->GetTypeInfo().Type; });
    return twin == object->Components().end() ? nullptr : twin->get();
}

}  // namespace throng
