#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/UiComponent.h"

namespace throng {

class UiMesh;

/// Something that a canvas draws in its object's rect and that a finger can hit. An object has at most one.
class Graphic : public UiComponent {
public:
    Graphic();
    ~Graphic() override;

    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Whether it shows outside the nearest Mask above it, and not inside. That mask then does not limit its touches.
    bool InvertsMask() const { return _invertMask; }
    void SetInvertMask(bool shouldInvert) { _invertMask = shouldInvert; }

    /// The graphic's own part of a hit test; masks, groups and canvases are the caller's.
    virtual bool IsHit(Vector2 screenPoint) const;
    /// In the object's space and without the graphic's colour.
    const UiMesh& GetMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectSizeChanged() override;

    virtual void BuildMesh(UiMesh& mesh, const Rect& rect) = 0;
    void MarkMeshDirty() { _isMeshDirty = true; }

private:
    Color _color;
    bool _raycastTarget = true;
    Margins _raycastPadding;  ///< Outwards, to make a small control easy to hit.
    bool _invertMask = false;

    std::unique_ptr<UiMesh> _mesh;
    Rect _meshRect;
    bool _isMeshDirty = true;
};

}  // namespace throng
