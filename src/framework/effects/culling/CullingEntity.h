#pragma once

#include "engine/scene/Component.h"

namespace throng {

class Renderer;

/// Something that a culling group tells how far away it is.
class CullingEntity : public Component {
public:
    virtual float Radius() const { return 1; }
    /// Band 0 is nearer than the group's first distance.
    virtual void SetDistanceIndex(int /*index*/) {}
};

/// Keeps an object switched on up to a band.
class GoCullingEntity : public CullingEntity {
public:
    void Describe(Fields& fields) override;
    float Radius() const override;
    void SetDistanceIndex(int index) override;

private:
    Ref<SceneObject> _go;
    bool _tryGetRendererRadius = true;
    float _radius = 1;
    int _maxVisibleIndex = 0;
};

/// Keeps a renderer enabled up to a band.
class RendererCullingEntity : public CullingEntity {
public:
    void Describe(Fields& fields) override;
    float Radius() const override;
    void SetDistanceIndex(int index) override;

private:
    Ref<Renderer> _renderer;
    int _maxVisibleIndex = 0;
};

}  // namespace throng
