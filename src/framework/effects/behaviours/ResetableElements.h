#pragma once

#include "engine/canvas/graphics/Image.h"

namespace throng {

/// A record that puts one value of the scene back.
class ResetableElementBase : public Describable {
public:
    virtual void Reset() = 0;
};

/// The base of those that put a colour back.
class ColorResetableElement : public ResetableElementBase {
public:
    void Describe(Fields& fields) override { fields("color", _color); }

protected:
    Color _color;
};

/// Puts an image's colour back.
class ImageColorResetableElement final : public ColorResetableElement {
public:
    void Describe(Fields& fields) override {
        ColorResetableElement::Describe(fields);
        fields("image", _image);
    }

    void Reset() override { _image->SetColor(_color); }

private:
    Ref<Image> _image;
};

/// Puts an object's local scale back.
class ScaleResetableElement final : public ResetableElementBase {
public:
    void Describe(Fields& fields) override {
        fields("scale", _scale);
        fields("transform", _transform);
    }

    void Reset() override { _transform->SetLocalScale(_scale); }

private:
    Vector3 _scale{1};
    Ref<SceneObject> _transform;
};

}  // namespace throng
