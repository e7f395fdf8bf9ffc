#include "engine/render/internal/ShaderRehearsal.h"

#include "engine/render/internal/RenderTarget.h"

#include <chrono>

namespace throng {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::array<Vector2Int, 4> PictureSizes{{{8, 8}, {6, 6}, {8, 6}, {6, 8}}};
/// The driver writes its cache on a thread of its own, and a case that the frames look for too soon is built anew.
constexpr std::chrono::milliseconds SettlingTime{150};
/// Of a frame, for the cases that are ready. Most take a few milliseconds, found in the driver's cache.
constexpr std::chrono::milliseconds FrameShare{12};

Bitmap Blank(Vector2Int size) {
    return {size, std::vector<std::uint8_t>(std::size_t{4} * size.x * size.y)};
}

std::int64_t Now() {
    return SteadyClock::now().time_since_epoch().count();
}

}  // namespace

/// Stand-ins for a mesh and the pictures, in the context that is current when they are made.
struct ShaderRehearsal::Blanks {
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

ShaderRehearsal::ShaderRehearsal(std::vector<std::unique_ptr<SideContext>> sideContexts)
    : _pictures{Texture(Blank(PictureSizes[0])), Texture(Blank(PictureSizes[1])), Texture(Blank(PictureSizes[2])),
                Texture(Blank(PictureSizes[3]))},
      _sideContexts(std::move(sideContexts)) {
    ListModels();
    ListEffects();
    ListOverlays();
    _plainCases = PlainCases();
    _doneAt = std::make_unique<std::atomic<std::int64_t>[]>(_plainCases.size());
    if (_sideContexts.empty()) {
        // With no thread to wait for, the frames build each case themselves.
        for (std::size_t i = 0; i < _plainCases.size(); ++i)
            _doneAt[i] = 1;
        return;
    }
    // Each thread takes a run of cases in the frames' order, so that those that the frames need first are done first.
    _busyThreads = static_cast<int>(_sideContexts.size());
    for (std::size_t i = 0; i < _sideContexts.size(); ++i) {
        const std::size_t first = _plainCases.size() * i / _sideContexts.size();
        const std::size_t end = _plainCases.size() * (i + 1) / _sideContexts.size();
        _threads.emplace_back([this, &context = *_sideContexts[i], first, end](const std::stop_token& stop) {
            RehearseAside(context, first, end, stop);
        });
    }
}

ShaderRehearsal::~ShaderRehearsal() = default;

void ShaderRehearsal::Continue(Painter& painter) {
    // Opening the font starts drawing its usual glyphs on other threads, which the first words then find ready.
    if (_next == 0)
        DefaultFont();
    if (_busyThreads == 0 && !_threads.empty()) {
        _threads.clear();
        _sideContexts.clear();
    }
    const SteadyClock::time_point start = SteadyClock::now();
    if (IsDone() || !IsReady(_next))
        return;
    if (!_blanks)
        _blanks = std::make_unique<Blanks>();
    while (!IsDone() && IsReady(_next) && SteadyClock::now() - start < FrameShare) {
        painter.Rehearse(_plainCases[_next++], *_blanks->Triangle, _blanks->Pictures, _blanks->Glyphs);
    }
    Painter::ResetState();
}

bool ShaderRehearsal::IsReady(std::size_t index) const {
    // A model's shader that the frames build while a thread builds another took several times as long.
    if (!_plainCases[index].IsFlat() && _busyThreads > 0)
        return false;
    const std::int64_t doneAt = _doneAt[index];
    return doneAt != 0 && SteadyClock::duration(Now() - doneAt) >= SettlingTime;
}

std::vector<PlainRehearsal> ShaderRehearsal::PlainCases() const {
    const auto indexOf = [&](const Texture* picture) {
        return picture ? static_cast<int>(picture - _pictures.data()) : -1;
    };
    // The splash and the loading screen draw flat shapes alone, so those come first, and words lead them: the frames
    // build the splash's first shapes themselves, before any thread could be done, while the loading screen's words
    // come a moment later. Words as the loading screen's, and in a list that scrolls.
    std::vector<PlainRehearsal> cases;
    for (const MaskUse mask : {MaskUse::None, MaskUse::Inside})
        cases.push_back({.IsText = true, .Overlay = OverlayClip{.Mask = mask}});
    for (const OverlayCommand& next : _overlayCases)
        cases.push_back({.Picture = indexOf(next.Picture), .Overlay = next.Clip});
    // And the sky behind the world, which is drawn with flat shapes too.
    cases.push_back({.IsSky = true});
    for (const WorldCase& next : _worldCases) {
        PlainRehearsal& plain =
            cases.emplace_back(next.State, next.Fog, indexOf(next.State.Style.Picture.Get()), next.IsText);
        plain.State.Style.Picture = nullptr;
    }
    return cases;
}

void ShaderRehearsal::RehearseAside(SideContext& context, std::size_t first, std::size_t end,
                                    const std::stop_token& stop) {
    // What fails here is left to the frames, which build it themselves.
    try {
        if (context.MakeCurrent()) {
            const Blanks blanks;
            RenderTarget target;
            target.Reshape(Vector2Int(8), 0);
            target.Bind();
            Painter::ResetState();
            // A driver may key a shader's later variants on what building its first one left of the shader, while a
            // variant found in its cache leaves the shader as it was. The frames find most first variants there, so
            // each case is gone through with shaders of its own, as a first variant. The splash's first flat shapes,
            // though, the frames build themselves before any thread is done; so the flat cases are also gone through
            // in one painter for them all, where each comes after others of its shader.
            Painter shared;
            for (; first < end && !stop.stop_requested(); ++first) {
                if (_plainCases[first].IsFlat())
                    shared.Rehearse(_plainCases[first], *blanks.Triangle, blanks.Pictures, blanks.Glyphs);
                Painter painter;
                painter.Rehearse(_plainCases[first], *blanks.Triangle, blanks.Pictures, blanks.Glyphs);
                _doneAt[first] = Now();
            }
            glFinish();
        }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    }
    for (; first < end; ++first)
        _doneAt[first] = Now();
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
                                       {.Lighting = Shading::Unlit, .Picture = _pictures[0]}}) {
        _worldCases.push_back({{.Style = style}});
        // For what stands before the fog's start.
        _worldCases.push_back({{.Style = style}, ShaderFeatures::None});
    }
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
