/*
 * Looks after a renderer's material slots, its entry in the render world's list and the question
 * of whether it is in view. Two lists run side by side: _materials says what each slot draws with,
 * and _copies holds a shared pointer to those materials that have one. SetSharedMaterial keeps
 * them in step. The stored list index holds only between OnEnable and OnDisable.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/OverlayList.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"

namespace throng {

void Renderer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("material", _material);
    fields("materials", _materials);
    fields("sortingOrder", _sortingOrder);
}

void Renderer::AfterFieldsSet() {
    // The field is emptied as it is used, so that it cannot override the first slot again later.
    if (_material)
        SetSharedMaterial(std::exchange(_material, nullptr));
    // A clone must not follow what is later written to the original's own materials.
    for (std::size_t slot = 0; slot < _materials.size(); ++slot) {
        // Materials that no shared pointer owns stay shared.
        if (_materials[slot] && !_materials[slot]->weak_from_this().expired())
            OwnMaterial(slot);
    }
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled())
        return false;
    // Cameras leave such renderers out, so their views say nothing about it.
    if (IsInOverlay())
        return true;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(EngineState<RenderWorld>().Cameras(), [&](const Ref<Camera>& camera) {
        return camera->CullingMask().Contains(Object().Layer()) && camera->Sees(bounds);
    });
}

// The search through the parents runs once; its answer is kept until OnParentChanged clears it.
bool Renderer::IsInOverlay() const {
    if (!_isInOverlay)
        _isInOverlay = static_cast<bool>(Object().GetComponentInParent<OverlayHost>());
    return *_isInOverlay;
}

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    // The new list may hold these in other slots.
    const std::vector<std::shared_ptr<Material>> formerCopies = std::exchange(_copies, {});
    _materials.clear();
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
        SetSharedMaterial(materials[slot], slot);
}

Ref<Material> Renderer::SharedMaterial(std::size_t slot) const {
    return slot < _materials.size() ? _materials[slot] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, std::size_t slot) {
    // The list grows but does not shrink here: setting slot 2 of an empty list makes three slots,
    // the first two null.
    _materials.resize(std::max(_materials.size(), slot + 1));
    _copies.resize(_materials.size());
    _materials[slot] = material;
    _copies[slot] = material ? material->weak_from_this().lock() : nullptr;
}

Material& Renderer::OwnMaterial(std::size_t slot) {
    // A count of 1 means that only this renderer holds the material, so it can be written to as it
    // is. An empty slot, or a material with no shared owner, counts 0 and is copied. The size is
    // tested because reading data can fill _materials and leave _copies shorter.
    if (slot >= _copies.size() || _copies[slot].use_count() != 1) {
        const Ref<Material> shared = SharedMaterial(slot);
        const Material& original = shared ? *shared : DefaultMaterial();
        const auto copy = std::make_shared<Material>(original.Style, original.GetColor());
        copy->SetShade(original.Shade());
        copy->SetName(original.Name());
        // The slot takes a second share of the copy. Once the local one goes, the count is 1, and
        // the next call returns this same material.
        SetSharedMaterial(*copy, slot);
    }
    return *_copies[slot];
}

Color Renderer::GetColor() const {
    const Ref<Material> material = SharedMaterial();
    return material ? material->GetColor() : Color::White();
}

void Renderer::SetColor(Color color) {
    OwnMaterial().SetColor(color);
}

void Renderer::OnEnable() {
    std::vector<Ref<Renderer>>& renderers = EngineState<RenderWorld>()._renderers;
    _listIndex = renderers.size();
    renderers.emplace_back(this);
}

void Renderer::OnDisable() {
    std::vector<Ref<Renderer>>& renderers = EngineState<RenderWorld>()._renderers;
    // The last entry moves into the gap, which avoids shifting the rest but does not keep their
    // order. Removing entry 1 of 5 puts the former entry 4 at 1, so its stored index must change
    // too.
    renderers.back()->_listIndex = _listIndex;
    renderers[_listIndex] = renderers.back();
    renderers.pop_back();
}

void Renderer::OnParentChanged() {
    _isInOverlay.reset();
}

}  // namespace throng
