#pragma once

#include "engine/render/Renderer.h"

namespace throng {

/// Shows a picture in the world, centred in its object's XY plane and facing -Z. Without one it shows a plain square.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    /// The native size, unless another has been set; then the sprite's borders keep theirs.
    Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

private:
    Ref<Sprite> _sprite;
    Color _color;
    std::optional<Vector2> _size;
    float _pixelsPerUnit = 100;
    bool _isAlwaysOnTop = false;
};

}  // namespace throng
