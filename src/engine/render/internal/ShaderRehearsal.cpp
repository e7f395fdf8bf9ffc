#include "engine/render/internal/ShaderRehearsal.h"

#include "engine/render/internal/RenderTarget.h"

namespace throng {

namespace {

Texture Blank(int width, int height) {
    return Texture(Bitmap{{width, height}, std::vector<std::uint8_t>(std::size_t{4} * width * height)});
}

Mesh Triangle() {
    return Mesh({MeshData{.Vertices = std::vector<MeshVertex>(3), .SubMeshes = {{0, 1, 2}}}});
}

}  // namespace

ShaderRehearsal::ShaderRehearsal(std::vector<std::unique_ptr<SideContext>> sideContexts)
    : _pictures{Blank(8, 8), Blank(6, 6), Blank(8, 6), Blank(6, 8)},
      _triangle(Triangle()),
      _sideContexts(std::move(sideContexts)) {
    ListModels();
    ListEffects();
    ListOverlays();
    // A driver's key for a shader may depend on what the draws before it left behind, so each thread takes a run of
    // cases in the frames' order: handed out in turns, a few more were built anew in the frames.
    _busyThreads = static_cast<int>(_sideContexts.size());
    const std::size_t caseCount = _worldCases.size() + _overlayCases.size();
    for (std::size_t i = 0; i < _sideContexts.size(); ++i)
        _threads.emplace_back([this, i, caseCount](const std::stop_token& stop) {
            RehearseAside(*_sideContexts[i], caseCount * i / _sideContexts.size(),
                          caseCount * (i + 1) / _sideContexts.size(), stop);
        });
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

void ShaderRehearsal::RehearseAside(SideContext& context, std::size_t first, std::size_t end,
                                    const std::stop_token& stop) {
    // What fails here is left to the frames, which report it.
    try {
        if (context.MakeCurrent()) {
            Painter painter(/*flushesEarly=*/false);
            RenderTarget target;
            target.Reshape(Vector2Int(8), 0);
            target.Bind();
            Painter::ResetState();
            for (std::size_t i = first; i < end && !stop.stop_requested(); ++i) {
                if (i >= _worldCases.size()) {
                    painter.Rehearse(_overlayCases[i - _worldCases.size()]);
                } else if (!_worldCases[i].IsText) {
                    WorldCase next = _worldCases[i];
                    next.State.Shape = &_triangle;
                    painter.Rehearse(next.State, next.Fog);
                }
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
