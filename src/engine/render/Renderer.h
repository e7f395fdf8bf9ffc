#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace throng {

class DrawList;

/// Where a renderer's baked light lies among the environment's lightmaps.
struct LightmapPlace {
    int Index = -1;  ///< Negative for none.
    Vector4 ScaleOffset{1, 1, 0, 0};
};

/// The base of whatever a camera can see. A subclass that overrides a callback calls this class's too.
class Renderer : public Component {
public:
    /// `material` is short for a list of one in `materials`, and wins over the first of that list.
    void Describe(Fields& fields) override;
    void AfterFieldsSet() override;

    virtual Bounds WorldBounds() const = 0;
    /// Adds what is to be drawn. It must change nothing in the game, since a frame need not be drawn.
    virtual void Submit(DrawList& list) = 0;
    /// Whether it is enabled and in some camera's view. The answer is the same with drawing off.
    bool IsVisible() const;
    /// Whether an OverlayHost draws it in place of the cameras.
    bool IsInOverlay() const;

    const std::vector<Ref<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    /// Null when the slot has none.
    Ref<Material> SharedMaterial(std::size_t slot = 0) const;
    void SetSharedMaterial(Ref<Material> material, std::size_t slot = 0);
    /// The slot's material, first replaced by a copy that only this renderer uses.
    Material& OwnMaterial(std::size_t slot = 0);

    /// The first material's colour. Writing it copies that material, so that no other renderer changes.
    virtual Color GetColor() const;
    virtual void SetColor(Color color);

    /// Blended things are drawn by this order first, and then from far to near.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    const LightmapPlace& Lightmap() const { return _lightmap; }
    void SetLightmap(LightmapPlace place) { _lightmap = place; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    Ref<Material> _material;  ///< Only while data is read.
    std::vector<Ref<Material>> _materials;
    std::vector<std::shared_ptr<Material>> _copies;  ///< Keeps those of the materials alive that are no assets.
    int _sortingOrder = 0;
    LightmapPlace _lightmap;
    std::size_t _listIndex = 0;
    mutable std::optional<bool> _isInOverlay;
};

}  // namespace throng
