#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace throng {

/// Owns one name of the graphics driver.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces the buffer's contents, and leaves it bound.
template <class Items>
void FillBuffer(GLenum target, GLuint buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// The driver takes offsets into a bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a vertex attribute from the bound buffer. Bytes are read as shares of 255.
inline void FeedAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset,
                          GLuint instanceDivisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride, BufferOffset(offset));
    glVertexAttribDivisor(location, instanceDivisor);
}

inline void SwitchGl(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

}  // namespace throng
