/*
 * Switches an object or a renderer on or off by the distance band that a culling group reports,
 * and gives the radius of the sphere to watch. A missing reference is logged when the radius is
 * asked for and ignored when the band changes.
 */
#include "framework/effects/culling/CullingEntity.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "framework/effects/models/SkinnedMeshRendererUtils.h"

namespace throng {

void GoCullingEntity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("go", _go);
    fields("tryGetRendererRadius", _tryGetRendererRadius);
    fields("radius", _radius);
    fields("maxVisibleIndex", _maxVisibleIndex);
}

float GoCullingEntity::Radius() const {
    if (!_go) {
        Log::Error("The culling entity {} has no go to switch", Object().Path());
        return _radius;
    }
    const Ref<Renderer> renderer = _tryGetRendererRadius ? _go->GetComponent<Renderer>() : nullptr;
    // A size of 3 gives a radius of 1.5. Without a renderer the radius from data is used.
    return renderer ? SkinnedMeshRendererUtils::GetMaxSize(*renderer) / 2 : _radius;
}

void GoCullingEntity::SetDistanceIndex(int index) {
    // The highest band is included: at 1, bands 0 and 1 show the object and band 2 hides it.
    if (_go)
        _go->SetActive(index <= _maxVisibleIndex);
}

void RendererCullingEntity::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("renderer", _renderer);
    fields("maxVisibleIndex", _maxVisibleIndex);
}

float RendererCullingEntity::Radius() const {
    if (!_renderer) {
        Log::Error("The culling entity {} has no renderer to switch", Object().Path());
        return CullingEntity::Radius();
    }
    return SkinnedMeshRendererUtils::GetMaxSize(*_renderer) / 2;
}

void RendererCullingEntity::SetDistanceIndex(int index) {
    if (_renderer)
        _renderer->SetEnabled(index <= _maxVisibleIndex);
}

}  // namespace throng
