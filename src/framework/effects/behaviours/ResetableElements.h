#pragma once

#include "engine/canvas/graphics/Image.h"

namespace throng {

/// A record that puts one value of the scene back.
class ResetableElementBase : public Describable {
public:
    virtual void Reset() = 0;
};

class ColorResetableElement : public ResetableElementBase {
public:
    void Describe(Fields& fields) override { fields("color", _color); }

protected:
    Color _color;
};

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
