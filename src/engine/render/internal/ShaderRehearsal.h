#pragma once

#include "engine/render/SideContext.h"
#include "engine/render/internal/Painter.h"

#include <array>
#include <atomic>
#include <span>
#include <thread>

namespace throng {

/// A driver builds a shader when it is first drawn with, and once more for each new blend mode, depth mode and shape of
/// picture. That takes several frames' time, so the usual cases are gone through unseen while the game starts.
///
/// On the first start after installing, that is seconds of compiling. Given side contexts, threads go through the
/// cases in those first, which leaves the built shaders in the driver's cache on disk; the frames then go through them
/// only once the threads are done, and find nearly all of them there. The threads touch nothing of the engine's.
class ShaderRehearsal {
public:
    explicit ShaderRehearsal(std::vector<std::unique_ptr<SideContext>> sideContexts = {});

    /// Goes through one more case, if any is left and no thread is still busy.
    void Continue(Painter& painter);

private:
    struct WorldCase {
        DrawState State;
        ShaderFeatures Fog = ShaderFeatures::LinearFog;
        bool IsText = false;
    };

    void ListModels();
    void ListEffects();
    void ListOverlays();
    /// The cases in plain data, for the threads.
    std::vector<PlainRehearsal> PlainCases() const;
    void RehearseAside(SideContext& context, std::span<const PlainRehearsal> cases, const std::stop_token& stop);

    /// With sides that are powers of two, that are not, and one of each.
    std::array<Texture, 4> _pictures;
    std::vector<WorldCase> _worldCases;
    std::vector<OverlayCommand> _overlayCases;
    std::size_t _next = 0;

    /// What the threads go through, made before they start and left alone by this one until they end.
    std::vector<PlainRehearsal> _plainCases;

    std::vector<std::unique_ptr<SideContext>> _sideContexts;
    std::atomic<int> _busyThreads = 0;
    std::vector<std::jthread> _threads;  ///< Last, so that they stop before what they use goes.
};

}  // namespace throng
