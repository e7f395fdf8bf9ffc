#include "engine/slicing/internal/ObjectCut.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"

namespace throng {

namespace {

std::vector<Ref<MeshRenderer>> ShownMeshes(const SceneObject& object) {
    std::vector<Ref<MeshRenderer>> renderers = object.GetComponentsInChildren<MeshRenderer>();
    std::erase_if(renderers, [](const Ref<MeshRenderer>& renderer) {
        return !renderer->IsEnabled() || !renderer->GetMesh() || renderer->GetMesh()->Levels().empty();
    });
    return renderers;
}

}  // namespace

ObjectCut::ObjectCut(const SliceRequest& request)
    : _target(request.Target),
      _renderers(ShownMeshes(*_target)),
      _positive(request, request.CuttingPlane, _renderers),
      _negative(request, {-request.CuttingPlane.Normal, -request.CuttingPlane.Offset}, _renderers) {}

SliceResult ObjectCut::Apply(Ref<Material> capMaterial) {
    std::vector<std::size_t> cut;
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        if (_positive.HasPartOf(i) && _negative.HasPartOf(i))
            cut.push_back(i);
    }
    if (cut.empty())
        return {};

    SliceResult result{.IsSliced = true, .Positive = _target, .Negative = Instantiate(_target, _target->Parent())};
    std::vector<SlicedSide> negativeSides = _negative.ApplyTo(*result.Negative, capMaterial);
    std::vector<SlicedSide> positiveSides = _positive.ApplyTo(*result.Positive, capMaterial);
    for (const std::size_t i : cut)
        result.Meshes.push_back({std::move(positiveSides[i]), std::move(negativeSides[i])});
    return result;
}

}  // namespace throng
