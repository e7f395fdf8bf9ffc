#pragma once

#include "engine/tween/Tweens.h"

namespace throng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace Tweens {

// The component is the owner of these.
Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
Tween Tint(Ref<Graphic> graphic, Color color, float duration);
Tween Fill(Ref<Image> image, float amount, float duration);

// The rect's object is the owner of these, as it is of the tweens that move and scale it.
Tween Resize(Ref<RectTransform> rect, Vector2 sizeDelta, float duration);
Tween AnchoredMove(Ref<RectTransform> rect, Vector2 end, float duration);
Tween AnchoredMoveX(Ref<RectTransform> rect, float end, float duration);
Tween AnchoredMoveY(Ref<RectTransform> rect, float end, float duration);

}  // namespace Tweens

}  // namespace throng
