#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/Layout.h"

namespace throng {

class Sprite;

/// Which way a partly filled image grows.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };

/// A sprite, or without one a plain rectangle. A sprite that has a border is sliced: its corners keep their size.
class Image : public Graphic, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// The share that shows, in [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method);
    void SetPreserveAspect(bool shouldPreserve);
    void SetBorderScale(float scale);
    float BorderScale() const { return _borderScale; }

    /// The sprite's size in canvas units; zero without one.
    Vector2 NativeSize() const;
    void SetNativeSize();

    LayoutSize MeasureLayout(int axis) override;

protected:
    void BuildMesh(UiMesh& mesh, const Rect& rect) override;

private:
    Ref<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    FillMethod _fillMethod = FillMethod::LeftToRight;
    float _fillAmount = 1;
};

}  // namespace throng
