#pragma once

#include "engine/animation/Animatable.h"
#include "engine/base/Color.h"
#include "engine/canvas/UiComponent.h"

namespace throng {

class OverlayList;

/// Something that a canvas draws in its object's rect and that a finger can hit. An object has at most one.
class Graphic : public UiComponent, public Animatable {
public:
    void Describe(Fields& fields) override;
    void ListAnimatedProperties(AnimatedProperties& properties) override;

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
    /// `color` stands in for the graphic's own: it has the tints and fades of the objects above in it.
    virtual void Draw(OverlayList& list, const Matrix4& localToWorld, Color color) = 0;

protected:
    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }

private:
    Color _color;
    bool _raycastTarget = true;
    Margins _raycastPadding;  ///< Outwards, to make a small control easy to hit.
    bool _invertMask = false;
};

}  // namespace throng
