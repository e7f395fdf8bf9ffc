/*
 * Draws the crowd as one frame of the game shows it, but with a minimal shader and as few calls as
 * possible. Capture freezes that frame: the camera matrix, the number of figures at each level of
 * detail, the merged geometry and the bones of every member. Draw replays it as often as wanted
 * without asking the game again. The order of figures ties it all together, since a figure's place
 * in the sorted crowd is also its row in the bone texture. Everything here needs a current
 * graphics context.
 */
#include "bench/BareDraw.h"

#include "bench/CrowdRun.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/internal/RenderTarget.h"
#include "engine/render/internal/SceneBatcher.h"
#include "game/characters/RunningCharacter.h"
#include "game/crowd/LevelMultiplicatorCrowdController.h"

namespace throng {

namespace {

// Each figure has a row of bones in the texture, and each bone takes three texels, the rows of its
// matrix. Bone numbers arrive as shares of 255 and are rounded back: bone 2 comes as 2/255,
// becomes 2 again and starts at texel 6. gl_InstanceID starts from 0 in every draw, so
// uFirstFigure must be added to reach the right row.
constexpr const char* VertexStage = R"glsl(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aBones;
layout(location = 3) in vec4 aWeights;
uniform mat4 uWorldToClip;
uniform int uFirstFigure;
uniform highp sampler2D uBones;
out vec3 vColor;

mat3x4 Bone(float share) {
    ivec2 texel = ivec2(int(share * 255.0 + 0.5) * 3, uFirstFigure + gl_InstanceID);
    return mat3x4(texelFetch(uBones, texel, 0), texelFetch(uBones, texel + ivec2(1, 0), 0),
                  texelFetch(uBones, texel + ivec2(2, 0), 0));
}

void main() {
    mat3x4 rows = Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
                  Bone(aBones.w) * aWeights.w;
    gl_Position = uWorldToClip * vec4(vec4(aPosition, 1.0) * rows, 1.0);
    vColor = vec3(0.2, 0.6, 1.0) * (0.7 + 0.3 * normalize(vec4(aNormal, 0.0) * rows).y);
}
)glsl";

constexpr const char* FragmentStage = R"glsl(#version 300 es
precision highp float;
in vec3 vColor;
out vec4 oColor;

void main() {
    oColor = vec4(vColor, 1.0);
}
)glsl";

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair(GL_VERTEX_SHADER, VertexStage), {GL_FRAGMENT_SHADER, FragmentStage}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // The program still holds the shader, so this only marks it to go when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    // A stage that failed to compile makes the link fail as well, so this one check covers both.
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw std::runtime_error("the graphics driver refused the bare draw's shader");
    return program;
}

// The member must have a skinned mesh among its children, as the result is dereferenced unchecked.
SkinnedMeshRenderer& BodyOf(const RunningCharacter& member) {
    return *member.Object().GetComponentInChildren<SkinnedMeshRenderer>();
}

/// How many of the things that have this mesh the game draws at each of its levels.
std::vector<int> FiguresAtEachLevel(const Mesh& mesh, const Camera& camera) {
    // Runs the game's own batching over the same camera, so the levels are chosen just as they are
    // for a real frame.
    SceneBatcher scene;
    scene.Begin(camera.View());
    for (const Ref<Renderer>& renderer : EngineState<RenderWorld>().Renderers()) {
        if (camera.CullingMask().Contains(renderer->Object().Layer()) && !renderer->IsInOverlay())
            scene.Add(*renderer);
    }
    scene.Finish(Quality().Current());
    std::vector<int> counts(mesh.Levels().size());
    for (const DrawBatch& batch : scene.Batches()) {
        // A figure turns up once for each sub-mesh, so only the first is counted. Otherwise 100
        // figures with two sub-meshes would count as 200.
        if (batch.State->Shape == &mesh && batch.State->SubMesh == 0)
            counts.at(batch.Level) += batch.Count;
    }
    return counts;
}

}  // namespace

class BareDraw::Implementation {
public:
    explicit Implementation(Vector2Int pixelSize) { _target.Reshape(pixelSize, 0); }
    ~Implementation() { glDeleteProgram(_program); }

    // Needs a main camera and at least one member in the crowd. It can be called again, as it
    // replaces all that was captured before.
    void Capture() {
        const Camera& camera = *Camera::Main();
        _worldToClip = camera.View().WorldToClip;
        CrowdBase::Members members = CrowdRun::Crowd().CurrentCharacters();
        // Nearer figures get the finer levels, as in the game.
        std::ranges::sort(members, {},
                          [&](const auto& member) { return camera.View().DepthOf(member->Object().Position()); });
        // The nearest member's mesh stands for the whole crowd, so all members must share it.
        const Mesh& mesh = *BodyOf(*members.front()).GetMesh();
        SetShape(mesh, FiguresAtEachLevel(mesh, camera));

        _bones.clear();
        std::vector<Matrix4> skin;
        for (const Ref<RunningCharacter>& member : members) {
            BodyOf(*member).ComputeSkin(skin);
            // A bone's last row is always 0 0 0 1, so it is dropped. Transposing turns the other
            // three rows into columns, which lie in memory as three texels of four floats.
            for (const Matrix4& bone : skin)
                _bones.emplace_back(glm::transpose(bone));
        }
        // The width comes from the last member's skin, so all must have equally many bones. With
        // 20 bones and 100 figures the texture measures 60 by 100.
        _boneTexels = {3 * skin.size(), members.size()};
    }

    // Sets the state it depends on by itself, since the game's renderer may have left any other.
    void Draw() {
        _target.Bind();
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

        glActiveTexture(GL_TEXTURE0);
        // A bound sampler would override the filters set on the texture below. uBones is never set
        // and keeps its default of 0, which is this unit.
        glBindSampler(0, 0);
        glBindTexture(GL_TEXTURE_2D, _boneTexture);
        // The default filter expects mipmaps, without which the texture would be incomplete, and
        // float texels of this size cannot be blended in OpenGL ES 3.0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // The bones are uploaded on every draw, so their transfer is part of its cost.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, _boneTexels.x, _boneTexels.y, 0, GL_RGBA, GL_FLOAT, _bones.data());

        glUseProgram(_program);
        glUniformMatrix4fv(glGetUniformLocation(_program, "uWorldToClip"), 1, GL_FALSE, &_worldToClip[0][0]);
        glBindVertexArray(_layout);
        for (const LevelDraw& draw : _draws) {
            glUniform1i(glGetUniformLocation(_program, "uFirstFigure"), draw.FirstFigure);
            glDrawElementsInstanced(GL_TRIANGLES, draw.IndexCount, GL_UNSIGNED_INT,
                                    BufferOffset(draw.FirstIndex * sizeof(std::uint32_t)), draw.FigureCount);
        }
        // Waits until the graphics card is done, so that time measured around this call includes
        // the drawing itself.
        glFinish();
    }

    int Triangles() const {
        int triangles = 0;
        for (const LevelDraw& draw : _draws)
            triangles += draw.IndexCount / 3 * draw.FigureCount;
        return triangles;
    }

private:
    /// One draw for each level that the game uses, of all sub-meshes at once.
    struct LevelDraw {
        int FirstIndex = 0;
        int IndexCount = 0;
        // The row in the bone texture where this level's figures begin.
        int FirstFigure = 0;
        int FigureCount = 0;
    };

    // Joins the levels in use into one vertex and one index buffer, so that a single layout serves
    // all draws. Levels come finest first, like the sorted figures: if level 0 has 10 figures, the
    // next level in use starts at row 10.
    void SetShape(const Mesh& mesh, const std::vector<int>& figuresAtEachLevel) {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
        _draws.clear();
        int figures = 0;
        for (std::size_t level = 0; level < figuresAtEachLevel.size(); ++level) {
            if (figuresAtEachLevel[level] == 0)
                continue;
            const MeshData& shape = mesh.Levels()[level];
            // Each level numbers its vertices from 0, so its indices must be shifted by the
            // vertices already there. After a level of 1000 vertices, index 5 becomes 1005. This
            // has to be read before the level's own vertices are added.
            const auto firstVertex = static_cast<std::uint32_t>(vertices.size());
            LevelDraw& draw = _draws.emplace_back(LevelDraw{.FirstIndex = static_cast<int>(indices.size()),
                                                            .FirstFigure = figures,
                                                            .FigureCount = figuresAtEachLevel[level]});
            for (const std::vector<std::uint32_t>& subMesh : shape.SubMeshes) {
                for (const std::uint32_t index : subMesh)
                    indices.push_back(firstVertex + index);
            }
            vertices.insert(vertices.end(), shape.Vertices.begin(), shape.Vertices.end());
            draw.IndexCount = static_cast<int>(indices.size()) - draw.FirstIndex;
            figures += draw.FigureCount;
        }

        // Must be bound first, because the vertex array remembers the index buffer and the
        // attributes set while it is bound.
        glBindVertexArray(_layout);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
        // Comes right before the attributes, since each of them reads from the array buffer bound
        // at that moment.
        FillBuffer(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);
        FeedAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
        FeedAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
        FeedAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Bones));
        FeedAttribute(3, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Weights));
    }

    // Built as the object is constructed, so a refused shader throws out of the constructor.
    GLuint _program = BuildProgram();
    RenderTarget _target;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GlTexture _boneTexture;

    Matrix4 _worldToClip{1};
    std::vector<LevelDraw> _draws;
    std::vector<glm::mat3x4> _bones;
    Vector2Int _boneTexels;  ///< A row for each figure.
};

BareDraw::BareDraw(Vector2Int pixelSize) : _implementation(std::make_unique<Implementation>(pixelSize)) {}

// Defined here, where Implementation is complete, as unique_ptr needs that to delete it.
BareDraw::~BareDraw() = default;

void BareDraw::Capture() {
    _implementation->Capture();
}

void BareDraw::Draw() {
    _implementation->Draw();
}

int BareDraw::Triangles() const {
    return _implementation->Triangles();
}

}  // namespace throng
