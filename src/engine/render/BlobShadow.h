#pragma once

#include "engine/render/Renderer.h"

namespace throng {

/// A soft round shadow on level ground below its object. It shrinks and fades as the object rises, and goes when the
/// object falls below the ground.
class BlobShadow : public Renderer {
public:
    BlobShadow();

    void Describe(Fields& fields) override;

    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    void SetRadius(float radius) { _radius = radius; }
    /// The ground's height in the world. With none, the shadow lies at the object's own height.
    void SetGroundHeight(std::optional<float> height) { _groundHeight = height; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Vector3 Center() const;
    float WorldRadius() const;

    float _radius = 0.45f;  ///< Scales with the object.
    Color _color{0.16f, 0.2f, 0.48f, 0.36f};
    std::optional<float> _groundHeight;
    float _fadeHeight = 5;
};

}  // namespace throng
