#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/ImageMesh.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

class Sprite;

/// A sprite, or without one a plain rectangle. A sprite that has a border is sliced: its corners keep their size.
class Image : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& fields) override;
    void ListAnimatedProperties(AnimatedProperties& properties) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// The share that shows, in [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    void SetPreserveAspect(bool shouldPreserve) { _preserveAspect = shouldPreserve; }
    void SetBorderScale(float scale) { _borderScale = scale; }
    float BorderScale() const { return _borderScale; }

    /// The sprite's size in canvas units; zero without one.
    Vector2 NativeSize() const;
    void SetNativeSize();

    LayoutSize MeasureLayout(int axis) override;
    void Draw(OverlayList& list, const Matrix4& localToWorld, Color color) override;

private:
    Rect PictureArea() const;

    Ref<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillAmount = 1;
};

}  // namespace throng
