#pragma once

#include "engine/base/Math.h"

#include <memory>

namespace throng {

/// A reference: the current crowd's figures and nothing else, in one instanced, skinned and plainly lit draw. They have
/// the poses, the camera and the levels of detail that the game gives them now. It needs a current OpenGL context.
class BareDraw {
public:
    explicit BareDraw(Vector2Int pixelSize);
    ~BareDraw();

    /// Takes the figures from the game anew. This is no part of the reference's cost.
    void Capture();
    /// Clears, uploads the bones, draws, and waits for the picture.
    void Draw();
    int Triangles() const;

private:
    class Implementation;

    std::unique_ptr<Implementation> _implementation;
};

}  // namespace throng
