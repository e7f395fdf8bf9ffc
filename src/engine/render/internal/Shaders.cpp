/*
 * Compiles and links one program for each set of features that is asked for, and keeps it. The
 * features become macros at the head of both stages, Flat picks the family of sources, and the
 * uniforms' places are looked up once after linking. Asking the library for a program also binds
 * it.
 */
#include "engine/render/internal/Shaders.h"

#include "engine/render/internal/ShaderSources.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace throng {

namespace {

// An enumerator's name becomes the macro's, as Toy gives WithToy, so renaming one means renaming
// it in the sources. GLSL wants the #version line first.
std::string PreambleOf(ShaderFeatures features) {
    std::string preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const EnumEntry& feature : EnumEntries<ShaderFeatures>()) {
        if (HasAny(features, static_cast<ShaderFeatures>(feature.Value)))
            preamble += fmt::format("#define With{}\n", feature.Name);
    }
    return preamble;
}

void AttachStage(GLuint program, GLenum stage, const std::string& preamble, const char* declarations,
                 const char* body) {
    const std::array sources{preamble.c_str(),
                             stage == GL_VERTEX_SHADER ? "#define VARYING out\n" : "#define VARYING in\n",
                             ShaderSource::Common, declarations, body};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    // A failed compile is not noticed here; it makes the link fail, and FailureOf then collects
    // the log.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader, which lives on while it is attached.
    glDeleteShader(shader);
}

std::string FailureOf(GLuint program) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    std::string message = log.data();
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        message += log.data();
    }
    return message;
}

}  // namespace

ShaderProgram::ShaderProgram(ShaderFeatures features) : Name(glCreateProgram()) {
    using namespace ShaderSource;
    const std::string preamble = PreambleOf(features);
    const bool isFlat = HasAny(features, ShaderFeatures::Flat);
    const char* varyings = isFlat ? FlatVaryings : MeshVaryings;
    AttachStage(Name, GL_VERTEX_SHADER, preamble, varyings, isFlat ? FlatVertexStage : MeshVertexStage);
    AttachStage(Name, GL_FRAGMENT_SHADER, preamble, varyings, isFlat ? FlatFragmentStage : MeshFragmentStage);
    glLinkProgram(Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string failure = FailureOf(Name);
        // A destructor does not run when its constructor throws. The logs must be read before
        // this.
        glDeleteProgram(Name);
        throw std::runtime_error("The graphics driver refused a shader: " + failure);
    }

    // glUniform1i acts on the program in use. A uniform that the features leave out has location
    // -1, which GL ignores.
    glUseProgram(Name);
    glUniform1i(glGetUniformLocation(Name, "uPicture"), TextureUnit::Picture);
    glUniform1i(glGetUniformLocation(Name, "uBones"), TextureUnit::Bones);
    glUniform1i(glGetUniformLocation(Name, "uLightmap"), TextureUnit::Lightmap);
    Gloss = glGetUniformLocation(Name, "uGloss");
    Surface = glGetUniformLocation(Name, "uSurface");
    UvTransform = glGetUniformLocation(Name, "uUvTransform");
    LightmapTransform = glGetUniformLocation(Name, "uLightmapTransform");
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(Name);
}

const ShaderProgram& ShaderLibrary::Use(ShaderFeatures features) {
    // Builds only when the key is missing. If that throws, no entry is left and the next call
    // tries again. Entries of a map do not move, so the reference holds while others are added.
    const ShaderProgram& program = _programs.try_emplace(features, features).first->second;
    glUseProgram(program.Name);
    return program;
}

}  // namespace throng
