/*
 * Folds a sorting layer and an order within it into one number and hands it to the mesh and sprite
 * renderers once, on creation. AfterFieldsSet looks up the renderers that data left out, so it has
 * to run before OnCreate.
 */
#include "framework/effects/behaviours/SortingOrder.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineSettings.h"

namespace throng {

namespace {

constexpr float LiftPerOrder = 0.001f;
// Layer 2 with order 5 gives 2 * 65536 + 5 = 131077. Orders from 0 to 65535 stay inside their own
// layer.
constexpr int OrdersPerSortingLayer = 1 << 16;

/// A name that is not listed stands for the first layer.
int SortingLayerIndex(std::string_view name) {
    const std::vector<std::string>& layers = Engine::Current().Settings().SortingLayers;
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? 0 : static_cast<int>(found - layers.begin());
}

}  // namespace

void SortingOrder::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sortingRender", _sortingRender);
    fields("sortingRenderName", _sortingRenderName);
    fields("mesh", _mesh);
    fields("spriteRenderer", _spriteRenderer);
    fields("shouldChangeTransform", _shouldChangeTransform);
}

void SortingOrder::AfterFieldsSet() {
    if (!_mesh)
        _mesh = GetComponent<MeshRenderer>();
    if (!_spriteRenderer)
        _spriteRenderer = GetComponent<SpriteRenderer>();
}

void SortingOrder::OnCreate() {
    for (const Ref<Renderer>& renderer : {Ref<Renderer>(_mesh), Ref<Renderer>(_spriteRenderer)}) {
        if (renderer)
            renderer->SetSortingOrder(SortingLayerIndex(_sortingRenderName) * OrdersPerSortingLayer + _sortingRender);
    }
    // The lift follows the order alone, not the layer: order 5 adds 0.005 to the local height.
    if (_shouldChangeTransform)
        Object().SetLocalPosition(Object().LocalPosition() + Axis::Up * (LiftPerOrder * _sortingRender));
}

}  // namespace throng
