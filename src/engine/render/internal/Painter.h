#pragma once

#include "engine/render/Environment.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/internal/GpuCache.h"
#include "engine/render/internal/OverlayRecorder.h"
#include "engine/render/internal/SceneBatcher.h"
#include "engine/render/internal/Shaders.h"
#include "engine/render/internal/ViewUniforms.h"

#include <optional>

namespace throng {

/// A case to rehearse in plain data, which names no asset: the painter draws it with a triangle and blank pictures that
/// the caller made in the same context. So another thread may go through it with nothing of the engine's.
struct PlainRehearsal {
    DrawState State;  ///< With no mesh, font, picture or lightmap.
    ShaderFeatures Fog = ShaderFeatures::None;
    int Picture = -1;                    ///< Which of the blanks stands for the picture, if any.
    bool IsText = false;                 ///< With a blank of one channel for the glyphs.
    std::optional<OverlayClip> Overlay;  ///< For an overlay's shapes, in place of a mesh in the world.
    bool IsSky = false;                  ///< For the sky behind the world, in place of a mesh.

    /// Drawn with flat shapes, as the splash and the loading screen are.
    bool IsFlat() const { return Overlay || IsSky; }
};

/// Issues the draws into whatever target is bound.
class Painter {
public:
    Painter();

    /// A plain frame draws each batch in one draw with the plainest shader that shows its picture: no light, gloss, fog
    /// or lightmap, and texts as the squares of their glyphs. It is the reference that a frame's cost
    /// is measured against, not a look for players.
    void BeginFrame(bool isPlain = false);
    /// The state that every frame starts from, which a driver's shaders depend on.
    static void ResetState();
    const FrameStatistics& Statistics() const { return _statistics; }

    static void ClearColor(Color color);
    static void ClearDepthAndMasks();
    /// Solid things, then the sky behind them if there is one, then blended things.
    /// Before the pass is drawn: starts rasterising on other threads the pictures that it shows at a size not yet
    /// drawn.
    void RasterizeAhead(const SceneBatcher& scene, const OverlayRecorder& overlay) const;
    void DrawWorld(const SceneBatcher& scene, const CameraView& view, bool hasSky);
    void DrawOverlay(const OverlayRecorder& overlay, Vector2Int pixelSize);

    /// Sets the driver up as a real draw would, and changes no pixel. `triangle` has three vertices, `pictures` are of
    /// the sizes that the cases' real pictures have, and `glyphs` has one channel and sides that are powers of two, as
    /// a font's atlas.
    void Rehearse(const PlainRehearsal& plain, const GpuMesh& triangle, std::span<const GlTexture> pictures,
                  const GlTexture& glyphs);

private:
    /// A buffer of flat triangles that is filled anew for each use.
    struct FlatStream {
        FlatStream();

        GlVertexArray Layout;
        GlBuffer Vertices;
    };

    void SettleMeshLayout();
    void SetView(const ViewUniforms& uniforms);
    void Upload(const SceneBatcher& scene);
    void UploadBones(std::span<const PoseRows> bones);
    void DrawSky(const Sky& sky, const CameraView& view);
    void DrawBatches(std::span<const DrawBatch> batches, ShaderFeatures fog);
    void DrawInstances(const DrawBatch& batch, ShaderFeatures fog);
    void DrawMesh(const GpuMesh& mesh, int indexCount, std::size_t firstIndex, int first, int count);
    void CountDraw(int triangles);
    void BindTextures(const DrawState& state);
    /// For the picture of a mesh or a quad in the world.
    void SelectPictureUnit(const DrawState& state);
    void UseFont(const Font& font, ShaderFeatures features);
    /// Leaves the glyphs' unit selected, for their texture.
    const ShaderProgram& UseGlyphs(ShaderFeatures features);
    void DrawFlat(const FlatStream& stream, int first, int count);
    void DrawShapes(const OverlayCommand& command);
    void DrawOverlayRenderers(std::span<const OverlayRenderer> renderers, const CameraView& view);

    bool _isPlain = false;
    ShaderLibrary _shaders;
    GpuCache _cache;
    GlBuffer _viewBuffer;
    GlVertexArray
        _meshLayout;  ///< One for all meshes: a driver may build its shaders anew for one that is little used.
    GlBuffer _instances;
    GlTexture _bones;
    int _boneRows = 0;
    FlatStream _textStream;
    FlatStream _shapeStream;
    GlSampler _tilingSampler;
    GlSampler _clampingSampler;
    GlSampler _overlaySampler;
    GlSampler _glyphSampler;
    GlSampler _boneSampler;

    SceneBatcher _overlayBatcher;
    std::vector<FlatVertex> _sky;
    FrameStatistics _statistics;
    double _seconds = 0;         ///< The game's time, which scrolls pictures.
    float _fogStart = INFINITY;  ///< Of the world being drawn, where nothing nearer is fogged.
};

}  // namespace throng
