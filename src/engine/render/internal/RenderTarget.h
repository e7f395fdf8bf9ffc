#pragma once

#include "engine/base/Math.h"
#include "engine/render/internal/GlObject.h"

namespace throng {

/// A colour buffer with depth and stencil.
class RenderTarget {
public:
    /// Does nothing when it has that shape already. The driver may give fewer samples.
    void Reshape(Vector2Int size, int samples);
    void Bind() const;
    /// Copies the colours, resolving samples, and leaves the destination bound.
    void CopyTo(GLuint framebuffer, Vector2Int origin = {}) const;

    GLuint Framebuffer() const { return _framebuffer; }
    Vector2Int Size() const { return _size; }

private:
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depthAndStencil;
    Vector2Int _size;
    int _samples = 0;
};

}  // namespace throng
