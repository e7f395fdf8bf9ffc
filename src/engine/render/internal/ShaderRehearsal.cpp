#include "engine/render/internal/ShaderRehearsal.h"

#include "engine/render/internal/RenderTarget.h"

namespace throng {

namespace {

constexpr std::array<Vector2Int, 4> PictureSizes{{{8, 8}, {6, 6}, {8, 6}, {6, 8}}};

Bitmap Blank(Vector2Int size) {
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
}

/// The threads' own stand-ins for a mesh and the pictures, in their contexts.
struct Blanks {
    Blanks() : Triangle(UploadMesh({.Vertices = std::vector<MeshVertex>(3), .SubMeshes = {{0, 1, 2}}})) {
        for (std::size_t i = 0; i < Pictures.size(); ++i) {
            glBindTexture(GL_TEXTURE_2D, Pictures[i]);
            UploadPicture(Blank(PictureSizes[i]));
        }
        glBindTexture(GL_TEXTURE_2D, Glyphs);
        const std::array<std::uint8_t, 64> distances{};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 8, 8, 0, GL_RED, GL_UNSIGNED_BYTE, distances.data());
    }

    std::unique_ptr<GpuMesh> Triangle;
    std::array<GlTexture, PictureSizes.size()> Pictures;
    GlTexture Glyphs;
};

}  // namespace

ShaderRehearsal::ShaderRehearsal(std::vector<std::unique_ptr<SideContext>> sideContexts)
    : _pictures{Texture(Blank(PictureSizes[0])), Texture(Blank(PictureSizes[1])), Texture(Blank(PictureSizes[2])),
                Texture(Blank(PictureSizes[3]))},
      _sideContexts(std::move(sideContexts)) {
    ListModels();
    ListEffects();
    ListOverlays();
    if (_sideContexts.empty())
        return;
    // A driver's key for a shader may depend on what the draws before it left behind, so each thread takes a run of
    // cases in the frames' order: handed out in turns, a few more were built anew in the frames.
    _plainCases = PlainCases();
    _busyThreads = static_cast<int>(_sideContexts.size());
    const std::span<const PlainRehearsal> cases = _plainCases;
    for (std::size_t i = 0; i < _sideContexts.size(); ++i) {
        const std::size_t first = cases.size() * i / _sideContexts.size();
        const std::size_t end = cases.size() * (i + 1) / _sideContexts.size();
        _threads.emplace_back([this, &context = *_sideContexts[i], run = cases.subspan(first, end - first)](
                                  const std::stop_token& stop) { RehearseAside(context, run, stop); });
    }
}

void ShaderRehearsal::Continue(Painter& painter) {
    // Opening the font starts drawing its usual glyphs on other threads, which the first words then find ready.
    if (_next == 0)
        DefaultFont();
    if (_busyThreads > 0)
        return;
    _threads.clear();
    _sideContexts.clear();
    if (_next < _worldCases.size()) {
        WorldCase next = _worldCases[_next++];
        // These belong to the engine, which the list may outlive.
        if (next.IsText)
            next.State.Typeface = &DefaultFont();
        else
            next.State.Shape = &QuadMesh();
        painter.Rehearse(next.State, next.Fog);
    } else if (_next < _worldCases.size() + _overlayCases.size()) {
        painter.Rehearse(_overlayCases[_next++ - _worldCases.size()]);
    }
}

std::vector<PlainRehearsal> ShaderRehearsal::PlainCases() const {
    const auto indexOf = [&](const Texture* picture) {
        return picture ? static_cast<int>(picture - _pictures.data()) : -1;
    };
    std::vector<PlainRehearsal> cases;
    for (const WorldCase& next : _worldCases) {
        PlainRehearsal& plain =
            cases.emplace_back(next.State, next.Fog, indexOf(next.State.Style.Picture.Get()), next.IsText);
        plain.State.Style.Picture = nullptr;
    }
    for (const OverlayCommand& next : _overlayCases)
        cases.push_back({.Picture = indexOf(next.Picture), .Overlay = next.Clip});
    return cases;
}

void ShaderRehearsal::RehearseAside(SideContext& context, std::span<const PlainRehearsal> cases,
                                    const std::stop_token& stop) {
    // What fails here is left to the frames, which report it.
    try {
        if (context.MakeCurrent()) {
            Painter painter;
            const Blanks blanks;
            RenderTarget target;
            target.Reshape(Vector2Int(8), 0);
            target.Bind();
            Painter::ResetState();
            for (const PlainRehearsal& plain : cases) {
                if (stop.stop_requested())
                    break;
                painter.Rehearse(plain, *blanks.Triangle, blanks.Pictures, blanks.Glyphs);
            }
            glFinish();
        }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    }
    context.Release();
    --_busyThreads;
}

void ShaderRehearsal::ListModels() {
    for (const bool isSkinned : {true, false}) {
        _worldCases.push_back({{.IsSkinned = isSkinned}});
        // As in a popup, which fades in.
        _worldCases.push_back({{.IsSkinned = isSkinned}, ShaderFeatures::None});
        _worldCases.push_back({{.IsSkinned = isSkinned, .IsFading = true}, ShaderFeatures::None});
    }
    for (const MaterialStyle& style : {MaterialStyle{.Highlight = 0, .Rim = 0},
                                       {.Blend = Blending::Transparent},
                                       {.Lighting = Shading::Unlit},
                                       {.Lighting = Shading::Unlit, .Blend = Blending::Transparent},
                                       {.Lighting = Shading::Unlit, .Picture = _pictures[0]}})
        _worldCases.push_back({{.Style = style}});
}

void ShaderRehearsal::ListEffects() {
    const MaterialStyle blended{.Lighting = Shading::Unlit, .Blend = Blending::Transparent};
    const auto addQuad = [&](Ref<Texture> picture, bool isOnTop, ShaderFeatures fog) {
        DrawState state{.IsQuad = true, .Style = blended};
        state.Style.Picture = picture;
        state.Style.IsSoftDisc = !picture;
        state.Style.IsAlwaysOnTop = isOnTop;
        _worldCases.push_back({state, fog});
    };
    for (const Ref<Texture>& picture : {Ref<Texture>(), Ref(_pictures[0]), Ref(_pictures[1])}) {
        addQuad(picture, /*isOnTop=*/false, ShaderFeatures::LinearFog);
        addQuad(picture, /*isOnTop=*/true, ShaderFeatures::LinearFog);
        addQuad(picture, /*isOnTop=*/false, ShaderFeatures::None);
    }
    for (const bool isOnTop : {false, true})
        _worldCases.push_back(
            {.State = {.Style = {.Blend = Blending::Transparent, .IsAlwaysOnTop = isOnTop}}, .IsText = true});
}

void ShaderRehearsal::ListOverlays() {
    _overlayCases.emplace_back();
    for (const Texture& picture : _pictures)
        _overlayCases.push_back({.Picture = &picture});
    for (const MaskUse mask : {MaskUse::Raise, MaskUse::Inside, MaskUse::Lower}) {
        for (const Texture& picture : std::span(_pictures).first(2))
            _overlayCases.push_back({.Clip = {.Mask = mask}, .Picture = &picture});
    }
}

}  // namespace throng
