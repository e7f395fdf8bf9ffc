/*
 * Keeps an offscreen framebuffer to draw into and copies its colours to another one. Reshape must
 * come first, as it gives the buffers their storage; Bind then directs draws there, and CopyTo
 * ends the pass.
 */
#include "engine/render/internal/RenderTarget.h"

#include <fmt/format.h>

#include <stdexcept>

namespace throng {

void RenderTarget::Reshape(Vector2Int size, int samples) {
    if (size == _size && samples == _samples)
        return;
    _size = size;
    // Holds the samples asked for, not those given: where the limit is 4, asking for 8 twice still
    // returns early the second time.
    _samples = samples;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, maxSamples), format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("The graphics driver cannot draw a frame of {}x{}", size.x, size.y));
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer, Vector2Int origin) const {
    // A scissor left on by earlier draws would clip the blit.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    const Vector2Int end = origin + _size;
    // Resolving samples needs both rectangles to be of one size, so only the origin may differ.
    glBlitFramebuffer(0, 0, _size.x, _size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace throng
