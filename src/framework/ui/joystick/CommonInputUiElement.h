#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Image;
class RectTransform;
class SwitchableUiElementBase;

/// The drawn part of a joystick.
class CommonInputUiElementBase : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void SetDirection(Vector2 /*direction*/, float /*magnitude*/) {}
    void SetActive(bool isActive);
    RectTransform& GetRectTransform() const;

private:
    Ref<SwitchableUiElementBase> _switcher;
    Ref<RectTransform> _rectTransform;  ///< Its own by default.
};

/// A stick that is pushed from the centre of a circle, as far as its edge.
class CommonInputUiElementDrag : public CommonInputUiElementBase {
public:
    void Describe(Fields& fields) override;
    void SetDirection(Vector2 direction, float magnitude) override;

private:
    Ref<SceneObject> _stick;
    Ref<Image> _backgroundImage;
};

}  // namespace throng
