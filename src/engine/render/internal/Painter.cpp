/*
 * Draws batched scenes and recorded overlays with OpenGL. BeginFrame resets the shared state,
 * RasterizeAhead lets the cache prepare scalable pictures, and DrawWorld and DrawOverlay fill the
 * buffers and issue the draws. The buffers are refilled within a frame, so what was uploaded must
 * be drawn before the next upload to the same buffer. Sky and overlay shapes share one vertex
 * stream, while text from a batcher has its own. Rehearse runs single triangles through the same
 * helpers, so that shaders and states are met before real draws need them.
 */
#include "engine/render/internal/Painter.h"

#include "engine/device/Device.h"
#include "engine/scene/Engine.h"

#include <bit>

namespace throng {

namespace {

// A bone takes one texel for each of its rows, side by side. The texture is a whole number of
// bones wide, so no bone is split between two texture rows.
constexpr int BonesPerRow = 256;
constexpr int TexelsPerBone = std::tuple_size_v<PoseRows>;
/// In the world a scalable picture gets at least this many pixels along its longer side.
constexpr float WorldPictureSide = 256;
/// A driver may settle on another way of reading a vertex array once that has been pointed elsewhere a few times, and
/// build every shader that reads it anew then.
constexpr int LayoutChangesToSettle = 6;

// A picture of 64 by 32 gets 256 / 64 = 4. One of 512 by 512 would get 0.5, which is raised to 1,
// so none is rasterized below its own size.
float WorldScaleOf(const Texture& picture) {
    return std::max(WorldPictureSide / std::max(picture.Size().x, picture.Size().y), 1.0f);
}

void Configure(GLuint sampler, GLint minify, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minify);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, minify == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

// Leaves the unit active, so the texture bound next lands on it. A sampler bound to a unit
// overrides the filter and wrap settings of the texture itself.
void SelectUnit(GLuint unit, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, sampler);
}

ShaderFeatures If(bool condition, ShaderFeatures features) {
    return condition ? features : ShaderFeatures::None;
}

ShaderFeatures FeaturesOf(const FogSettings& fog) {
    return If(fog.IsOn, fog.Mode == FogMode::Linear ? ShaderFeatures::LinearFog : ShaderFeatures::ExponentialFog);
}

bool IsBlended(const DrawState& state) {
    return state.Style.Blend != Blending::Opaque || state.IsFading;
}

bool HidesTheSky(const DrawBatch& batch) {
    return batch.State->Style.Blend == Blending::Opaque && !batch.State->Style.IsAlwaysOnTop;
}

ShaderFeatures FeaturesOf(const DrawState& state) {
    using enum ShaderFeatures;
    const MaterialStyle& style = state.Style;
    const bool hasGloss = style.Highlight > 0 || style.Rim > 0;
    return If(style.Lighting == Shading::Toy, Toy | If(hasGloss, Gloss)) | If(state.IsSkinned, Skinned) |
           If(static_cast<bool>(style.Picture), Textured) | If(style.IsSoftDisc, SoftDisc) |
           If(IsBlended(state), Blended) | If(state.Lightmap != nullptr, Lightmapped);
}

// Sets all five states each time, so nothing is carried over from the batch before. Depth is
// written according to the style alone: an opaque material that is fading blends, yet still writes
// depth. A mirrored pose reverses the winding of its triangles, so the front face is reversed with
// it.
void ApplyRasterState(const DrawState& state) {
    SwitchGl(GL_BLEND, IsBlended(state));
    SwitchGl(GL_DEPTH_TEST, !state.Style.IsAlwaysOnTop);
    SwitchGl(GL_CULL_FACE, !state.Style.IsDoubleSided && !state.IsQuad);
    glDepthMask(state.Style.Blend == Blending::Opaque);
    glFrontFace(state.IsMirrored ? GL_CCW : GL_CW);
}

void ApplyUniforms(const ShaderProgram& program, const DrawState& state, double seconds) {
    const MaterialStyle& style = state.Style;
    // Whole turns of a repeating picture cannot be seen, so only the fraction is kept, and it is
    // taken in double precision before narrowing to float. A scroll of 0.1 after 100003 seconds is
    // 10000.3 and gives 0.3, where a float would have lost most of the finer steps.
    const Vector2 offset = style.Offset + Vector2(glm::fract(glm::dvec2(style.Scroll) * seconds));
    glUniform3f(program.Gloss, style.Highlight, style.Rim, style.Emission);
    glUniform3f(program.Surface, style.FootShade, 1 / style.FootHeight, style.Blend == Blending::Additive ? 0 : 1);
    glUniform4f(program.UvTransform, style.Tiling.x, style.Tiling.y, offset.x, offset.y);
    glUniform4fv(program.LightmapTransform, 1, &state.LightmapScaleOffset.x);
}

/// OpenGL ES 3.0 cannot start a draw at an instance, so the attributes are pointed at it.
void FeedInstancesFrom(int first) {
    // The pointers refer to the buffer and vertex array bound at the time of the call, so
    // _instances and the mesh layout must be bound before.
    const auto feed = [&](GLuint location, GLenum type, std::size_t offset) {
        FeedAttribute(location, 4, type, sizeof(MeshInstance), first * sizeof(MeshInstance) + offset, 1);
    };
    for (GLuint row = 0; row < TexelsPerBone; ++row)
        feed(Attribute::Row0 + row, GL_FLOAT, offsetof(MeshInstance, Pose) + row * sizeof(Vector4));
    feed(Attribute::UvRect, GL_FLOAT, offsetof(MeshInstance, UvScaleOffset));
    feed(Attribute::Color, GL_UNSIGNED_BYTE, offsetof(MeshInstance, Tint));
    feed(Attribute::Shade, GL_UNSIGNED_BYTE, offsetof(MeshInstance, Shade));
}

/// The sky is drawn behind the solid meshes, hiding nothing.
void ApplySkyState() {
    ApplyRasterState({.Style = {.IsDoubleSided = true}});
    // Must follow ApplyRasterState, which turns depth writing on for the opaque style used here.
    glDepthMask(GL_FALSE);
}

const DrawState OverlayShapes{.Style = {.Blend = Blending::Transparent, .IsDoubleSided = true, .IsAlwaysOnTop = true}};

bool WritesMask(const OverlayClip& clip) {
    return clip.Mask == MaskUse::Raise || clip.Mask == MaskUse::Lower;
}

void ApplyClip(const OverlayClip& clip, Vector2 pixelsPerLogical = {}) {
    SwitchGl(GL_SCISSOR_TEST, clip.Scissor.has_value());
    if (clip.Scissor) {
        // The clamp keeps huge or infinite bounds within what an int can hold. Both corners are
        // rounded and then subtracted, so neighbouring clips meet without a gap: at 1.5 pixels
        // each, 10.4 to 20.4 becomes 16 to 31, a size of 15.
        const auto toPixels = [&](Vector2 logical) {
            return Vector2Int(glm::round(glm::clamp(logical * pixelsPerLogical, 0.0f, 1e5f)));
        };
        const Vector2Int corner = toPixels(clip.Scissor->Min);
        // A clip whose Max lies before its Min becomes empty, as glScissor refuses a negative
        // size.
        const Vector2Int size = glm::max(toPixels(clip.Scissor->Max) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }

    const bool writesMask = WritesMask(clip);
    // OpenGL compares the level with the stored value, in that order. Raise at level 0 passes
    // where 0 is stored and makes it 1; Lower at level 1 turns 1 back into 0. Inside at level 1
    // passes where at least 1 is stored, and the remaining case where less is.
    const GLenum comparison = writesMask ? GL_EQUAL : (clip.Mask == MaskUse::Inside ? GL_LEQUAL : GL_GREATER);
    SwitchGl(GL_STENCIL_TEST, clip.Mask != MaskUse::None);
    glStencilFunc(comparison, clip.MaskLevel, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, !writesMask ? GL_KEEP : (clip.Mask == MaskUse::Raise ? GL_INCR : GL_DECR));
    // A shape that writes the mask changes the stencil alone and leaves no colour.
    glColorMask(!writesMask, !writesMask, !writesMask, !writesMask);
}

}  // namespace

Painter::FlatStream::FlatStream() {
    // The vertex array remembers this buffer and these offsets, so filling the buffer anew later
    // needs no second setup.
    glBindVertexArray(Layout);
    glBindBuffer(GL_ARRAY_BUFFER, Vertices);
    constexpr GLsizei Stride = sizeof(FlatVertex);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, Stride, offsetof(FlatVertex, Position));
    FeedAttribute(Attribute::Edge, 1, GL_FLOAT, Stride, offsetof(FlatVertex, Edge));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, Stride, offsetof(FlatVertex, Uv));
    FeedAttribute(Attribute::Tint, 4, GL_UNSIGNED_BYTE, Stride, offsetof(FlatVertex, Tint));
}

Painter::Painter() {
    Configure(_tilingSampler, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
    Configure(_clampingSampler, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
    Configure(_overlaySampler, GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    Configure(_glyphSampler, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // The texels are rows of matrices, which filtering would mix with those of neighbouring bones.
    // GL_NEAREST also needs no mipmaps, and the texture has a single level.
    Configure(_boneSampler, GL_NEAREST, GL_CLAMP_TO_EDGE);
    // A driver that cannot build the shaders is found out here, and not in the middle of a frame.
    _shaders.Use(ShaderFeatures::Flat);
    SettleMeshLayout();
}

void Painter::SettleMeshLayout() {
    // Every frame points the instances' attributes at its batches, so the layout soon changes as often as it ever will.
    // Doing that at once, with draws of nothing, gives every context the same history before its first real draw: the
    // shaders that a draw needs are then the same whichever context, and however many draws, came before.
    glBindVertexArray(_meshLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (int change = 0; change < LayoutChangesToSettle; ++change) {
        FeedInstancesFrom(change);
        glDrawArrays(GL_TRIANGLES, 0, 0);
    }
    glBindVertexArray(0);
}

// The time is read once, so scrolling materials stay in step through the whole frame.
void Painter::BeginFrame(bool isPlain) {
    _isPlain = isPlain;
    _statistics = {};
    _seconds = Time::Now();
    _cache.Sweep();
    ResetState();
}

void Painter::ResetState() {
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Lifts scissor, stencil test and colour mask; a scissor or colour mask left on would also
    // limit the clears that follow.
    ApplyClip({});
}

void Painter::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::ClearDepthAndMasks() {
    // glClear leaves the depth alone while depth writing is off, as blended draws leave it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// The scales must be those that BindTextures and DrawShapes pass to the cache later, or the
// pictures prepared here would not be the ones asked for.
void Painter::RasterizeAhead(const SceneBatcher& scene, const OverlayRecorder& overlay) const {
    for (const DrawBatch& batch : scene.Batches()) {
        if (const Texture* picture = batch.State->Style.Picture.Get(); picture && batch.State->Shape)
            _cache.RasterizeAhead(*picture, WorldScaleOf(*picture));
    }
    for (const OverlayCommand& command : overlay.Commands()) {
        if (command.Picture && !command.Typeface && !command.HasRenderers)
            _cache.RasterizeAhead(*command.Picture, command.PictureScale);
    }
}

void Painter::DrawWorld(const SceneBatcher& scene, const CameraView& view, bool hasSky) {
    const Environment& environment = CurrentEnvironment();
    const ViewUniforms uniforms = ViewUniforms::ForWorld(view, environment);
    const ShaderFeatures fog = FeaturesOf(environment.Fog);
    // Without linear fog the start lies at minus infinity. No batch ends before that, so
    // DrawInstances never drops exponential fog.
    _fogStart = fog == ShaderFeatures::LinearFog ? environment.Fog.Start : -INFINITY;
    const std::span<const DrawBatch> batches = scene.Batches();
    // A binary search, which needs the batcher to have put all batches that hide the sky before
    // the others.
    const std::size_t solidCount = std::ranges::partition_point(batches, HidesTheSky) - batches.begin();

    Upload(scene);
    SetView(uniforms);
    DrawBatches(batches.first(solidCount), fog);
    if (hasSky) {
        DrawSky(SkyOf(environment), view);
        // DrawSky has replaced the view uniforms with its own.
        SetView(uniforms);
    }
    DrawBatches(batches.subspan(solidCount), fog);
}

void Painter::DrawOverlay(const OverlayRecorder& overlay, Vector2Int pixelSize) {
    if (overlay.Commands().empty())
        return;
    const Vector2 pixelsPerLogical = Vector2(pixelSize) / CurrentDevice().Screen().Size;
    SetView(ViewUniforms::ForOverlay(overlay.View()));
    // Filled once for all commands. The renderers drawn between them use the instance and text
    // buffers and leave this one alone, so the First of later commands stays valid.
    FillBuffer(GL_ARRAY_BUFFER, _shapeStream.Vertices, overlay.Vertices(), GL_STREAM_DRAW);
    if (std::ranges::any_of(overlay.Commands(), [](const auto& command) { return command.Clip.Mask != MaskUse::None; }))
        ClearDepthAndMasks();
    // Kept in recorded order, for the shapes are drawn without a depth test and later ones cover
    // earlier ones.
    for (const OverlayCommand& command : overlay.Commands()) {
        ApplyClip(command.Clip, pixelsPerLogical);
        if (command.HasRenderers)
            DrawOverlayRenderers(overlay.RenderersOf(command), overlay.View());
        else
            DrawShapes(command);
    }
    ApplyClip({});
}

// Draws one triangle the way a real draw with this shader, state and vertex layout would go. The
// flat vertices are all equal, so their triangle has no area and colours no pixel. A negative
// picture index stands for none and becomes texture 0.
void Painter::Rehearse(const PlainRehearsal& plain, const GpuMesh& triangle, std::span<const GlTexture> pictures,
                       const GlTexture& glyphs) {
    const GLuint picture = plain.Picture >= 0 ? pictures[plain.Picture] : 0;
    SetView({});
    if (plain.IsSky) {
        FillBuffer(GL_ARRAY_BUFFER, _shapeStream.Vertices, std::array<FlatVertex, 3>(), GL_STREAM_DRAW);
        ApplySkyState();
        _shaders.Use(ShaderFeatures::Flat);
        DrawFlat(_shapeStream, 0, 3);
        return;
    }
    if (plain.Overlay) {
        FillBuffer(GL_ARRAY_BUFFER, _shapeStream.Vertices, std::array<FlatVertex, 3>(), GL_STREAM_DRAW);
        ApplyClip(*plain.Overlay);
        ApplyRasterState(OverlayShapes);
        const ShaderFeatures cutout = If(WritesMask(*plain.Overlay), ShaderFeatures::Cutout);
        if (plain.IsText) {
            UseGlyphs(cutout);
            glBindTexture(GL_TEXTURE_2D, glyphs);
        } else {
            // As in DrawShapes, a shape without a picture does not ask for the cutout.
            _shaders.Use(ShaderFeatures::Flat | If(picture != 0, ShaderFeatures::Textured | cutout));
        }
        if (picture != 0) {
            SelectUnit(TextureUnit::Picture, _overlaySampler);
            glBindTexture(GL_TEXTURE_2D, picture);
        }
        DrawFlat(_shapeStream, 0, 3);
        ApplyClip({});
        return;
    }
    // As the rehearsal of a real mesh, which the frames go through.
    const DrawState& state = plain.State;
    // The rehearsed picture is a bare texture beside the state, not part of its style, so the
    // feature for it is added here.
    const ShaderFeatures features =
        FeaturesOf(state) | If(picture != 0, ShaderFeatures::Textured) | If(state.Style.HasFog, plain.Fog);
    FillBuffer(GL_ARRAY_BUFFER, _instances, std::array<MeshInstance, 1>(), GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _textStream.Vertices, std::array<FlatVertex, 3>(), GL_STREAM_DRAW);
    UploadBones(std::array<PoseRows, 1>());
    ApplyRasterState(state);
    if (plain.IsText) {
        UseGlyphs(plain.Fog);
        glBindTexture(GL_TEXTURE_2D, glyphs);
        DrawFlat(_textStream, 0, 3);
        return;
    }
    ApplyUniforms(_shaders.Use(features), state, 0);
    if (picture != 0) {
        SelectPictureUnit(state);
        glBindTexture(GL_TEXTURE_2D, picture);
    }
    DrawMesh(triangle, 3, 0, 0, 1);
}

void Painter::SetView(const ViewUniforms& uniforms) {
    FillBuffer(GL_UNIFORM_BUFFER, _viewBuffer, std::span(&uniforms, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBuffer);
}

void Painter::Upload(const SceneBatcher& scene) {
    FillBuffer(GL_ARRAY_BUFFER, _instances, scene.Instances(), GL_STREAM_DRAW);
    FillBuffer(GL_ARRAY_BUFFER, _textStream.Vertices, scene.TextVertices(), GL_STREAM_DRAW);
    if (!scene.Bones().empty())
        UploadBones(scene.Bones());
}

void Painter::UploadBones(std::span<const PoseRows> bones) {
    SelectUnit(TextureUnit::Bones, _boneSampler);
    glBindTexture(GL_TEXTURE_2D, _bones);
    // 300 bones make one full row and a rest of 44, which goes into the row after it.
    const auto [fullRows, rest] = std::div(static_cast<int>(bones.size()), BonesPerRow);
    constexpr int Width = BonesPerRow * TexelsPerBone;
    // The rest goes to the row with the index fullRows, so the texture needs more rows than
    // fullRows. With 512 bones and 2 rows it grows to bit_ceil(6) = 8. Growing discards the old
    // texels, which does no harm as all bones are uploaded right after.
    if (fullRows >= _boneRows) {
        // Always a power of two, or a driver may build its shaders anew.
        _boneRows = static_cast<int>(std::bit_ceil(2U * (fullRows + 1)));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, Width, _boneRows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Width, fullRows, GL_RGBA, GL_FLOAT, bones.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * TexelsPerBone, 1, GL_RGBA, GL_FLOAT, bones.last(rest).data());
}

void Painter::DrawSky(const Sky& sky, const CameraView& view) {
    _sky.clear();
    AppendSky(sky, view, CurrentDevice().Screen().Aspect(), _sky);
    FillBuffer(GL_ARRAY_BUFFER, _shapeStream.Vertices, _sky, GL_STREAM_DRAW);
    // The vertices were made for this camera and aspect already, so they are drawn with default
    // uniforms. The caller must set its own view again.
    SetView({});
    ApplySkyState();
    _shaders.Use(ShaderFeatures::Flat);
    DrawFlat(_shapeStream, 0, static_cast<int>(_sky.size()));
}

void Painter::DrawBatches(std::span<const DrawBatch> batches, ShaderFeatures fog) {
    for (const DrawBatch& batch : batches) {
        const DrawState& state = *batch.State;
        ApplyRasterState(state);
        // With a shape, First and Count are instances; without one the batch is text, they are
        // vertices, and Typeface must be set.
        if (state.Shape) {
            DrawInstances(batch, If(state.Style.HasFog, fog));
        } else {
            UseFont(*state.Typeface, fog);
            DrawFlat(_textStream, batch.First, batch.Count);
        }
    }
}

void Painter::DrawInstances(const DrawBatch& batch, ShaderFeatures fog) {
    const DrawState& state = *batch.State;
    using enum ShaderFeatures;
    ShaderFeatures features = FeaturesOf(state) | fog;
    // Linear fog leaves what ends before it starts as it is, so it is left out there; but only with a shader that is
    // built already, for building one would stall the frame for longer than the fog takes.
    if (fog != None && batch.Farthest < _fogStart && _shaders.Has(features & ~fog))
        features &= ~fog;
    // A plain frame keeps just four features, which leaves few shaders to build. Lighting, fog and
    // lightmaps are dropped.
    ApplyUniforms(_shaders.Use(_isPlain ? features & (Skinned | Textured | SoftDisc | Blended) : features), state,
                  _seconds);
    BindTextures(state);
    const GpuMesh& mesh = _cache.MeshOf(*state.Shape, batch.Level);
    const auto indexCount = static_cast<int>(state.Shape->Levels()[batch.Level].SubMeshes[state.SubMesh].size());
    DrawMesh(mesh, indexCount, mesh.FirstIndices[state.SubMesh], batch.First, batch.Count);
}

void Painter::DrawMesh(const GpuMesh& mesh, int indexCount, std::size_t firstIndex, int first, int count) {
    // The vertex array comes first because it holds the index buffer's binding. The instance
    // buffer is bound after the mesh, so that FeedInstancesFrom points at it and not at a buffer
    // of the mesh.
    glBindVertexArray(_meshLayout);
    mesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    FeedInstancesFrom(first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            count);
    CountDraw(indexCount / 3 * count);
}

void Painter::CountDraw(int triangles) {
    ++_statistics.DrawCalls;
    _statistics.Triangles += triangles;
}

void Painter::BindTextures(const DrawState& state) {
    const MaterialStyle& style = state.Style;
    if (const Texture* picture = style.Picture.Get()) {
        SelectPictureUnit(state);
        _cache.Bind(*picture, WorldScaleOf(*picture));
    }
    if (state.Lightmap && !_isPlain) {
        SelectUnit(TextureUnit::Lightmap, _clampingSampler);
        _cache.Bind(*state.Lightmap, 1);
    }
}

void Painter::SelectPictureUnit(const DrawState& state) {
    const MaterialStyle& style = state.Style;
    // A quad showing its picture once is clamped, or filtering at its border would mix in texels
    // from the opposite edge.
    const bool tiles = !state.IsQuad || style.Tiling != Vector2(1) || style.Scroll != Vector2(0);
    SelectUnit(TextureUnit::Picture, tiles ? _tilingSampler : _clampingSampler);
}

void Painter::UseFont(const Font& font, ShaderFeatures features) {
    // Comes first, for it selects the picture unit that the cache then binds the font to, and the
    // program that glUniform4f writes to.
    const ShaderProgram& program = UseGlyphs(features);
    _cache.Bind(font);
    const Vector2 texel = 1.0f / Vector2(font.Atlas().Size);
    glUniform4f(program.UvTransform, texel.x, texel.y, 1 / (2 * Font::Spread * Font::TexelsPerEm), 0);
}

const ShaderProgram& Painter::UseGlyphs(ShaderFeatures features) {
    using enum ShaderFeatures;
    // In a plain frame glyphs are drawn as an ordinary picture; fog is dropped, but the cutout
    // stays because masks depend on it.
    const ShaderProgram& program =
        _shaders.Use(_isPlain ? Flat | Textured | (features & Cutout) : Flat | Glyphs | features);
    SelectUnit(TextureUnit::Picture, _glyphSampler);
    return program;
}

void Painter::DrawFlat(const FlatStream& stream, int first, int count) {
    // An empty run is neither drawn nor counted in the statistics.
    if (count == 0)
        return;
    glBindVertexArray(stream.Layout);
    glDrawArrays(GL_TRIANGLES, first, count);
    CountDraw(count / 3);
}

void Painter::DrawShapes(const OverlayCommand& command) {
    ApplyRasterState(OverlayShapes);
    const ShaderFeatures cutout = If(WritesMask(command.Clip), ShaderFeatures::Cutout);
    if (command.Typeface) {
        UseFont(*command.Typeface, cutout);
    } else if (command.Picture) {
        _shaders.Use(ShaderFeatures::Flat | ShaderFeatures::Textured | cutout);
        SelectUnit(TextureUnit::Picture, _overlaySampler);
        _cache.Bind(*command.Picture, command.PictureScale);
    } else {
        _shaders.Use(ShaderFeatures::Flat);
    }
    DrawFlat(_shapeStream, command.First, command.Count);
}

void Painter::DrawOverlayRenderers(std::span<const OverlayRenderer> renderers, const CameraView& view) {
    _overlayBatcher.Begin(view);
    for (const OverlayRenderer& renderer : renderers)
        _overlayBatcher.Add(*renderer.Target, renderer.Alpha);
    _overlayBatcher.Finish(Quality().Current());
    if (_overlayBatcher.Batches().empty())
        return;
    // Models in one run hide each other by depth, but not those of earlier runs or the world, so
    // the depth is cleared first. Depth writing must be on for that, as shapes turn it off. The
    // stencil is kept, since the clip around this run may still test it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Replaces the instances, bones and text of the world, whose batches must have been drawn by
    // now.
    Upload(_overlayBatcher);
    DrawBatches(_overlayBatcher.Batches(), ShaderFeatures::None);
}

}  // namespace throng
