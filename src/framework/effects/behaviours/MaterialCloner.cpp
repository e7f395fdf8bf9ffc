/*
 * Gives each material slot of one renderer its own material when the component is created, so that
 * changing one does not alter other renderers that shared it.
 */
#include "framework/effects/behaviours/MaterialCloner.h"

#include "engine/base/Log.h"
#include "engine/render/MeshRenderer.h"

namespace throng {

void MaterialCloner::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("meshRenderer", _meshRenderer);
}

void MaterialCloner::AfterFieldsSet() {
    if (!_meshRenderer)
        _meshRenderer = GetComponent<MeshRenderer>();
}

void MaterialCloner::OnCreate() {
    if (!_meshRenderer) {
        Log::Error("The material cloner {} has no meshRenderer, nor one on its object", Object().Path());
        return;
    }
    // OwnMaterial works on a single slot, hence the loop over all of them.
    for (std::size_t slot = 0; slot < _meshRenderer->SharedMaterials().size(); ++slot)
        _meshRenderer->OwnMaterial(slot);
}

}  // namespace throng
