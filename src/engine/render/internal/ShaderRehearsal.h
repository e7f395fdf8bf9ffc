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
/// cases in those first, which leaves the built shaders in the driver's cache on disk; the frames then go through each
/// case a while after a thread has done it, once the driver has had time to write it there, and find nearly all of
/// them. Both draw the same cases with blanks of their own, and touch nothing of the engine's.
class ShaderRehearsal {
    struct Blanks;

public:
    explicit ShaderRehearsal(std::vector<std::unique_ptr<SideContext>> sideContexts = {});
    ~ShaderRehearsal();

    /// Goes through the cases that are ready, for a small share of a frame.
    void Continue(Painter& painter);
    /// Once every case has been drawn in the frames' own context.
    bool IsDone() const { return _next >= _plainCases.size(); }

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
    void RehearseAside(SideContext& context, std::size_t first, std::size_t end, const std::stop_token& stop);
    /// Whether a thread has done the case long enough ago.
    bool IsReady(std::size_t index) const;

    /// With sides that are powers of two, that are not, and one of each.
    std::array<Texture, 4> _pictures;
    std::vector<WorldCase> _worldCases;
    std::vector<OverlayCommand> _overlayCases;
    /// What the threads go through, made before they start and never changed after.
    std::vector<PlainRehearsal> _plainCases;
    std::size_t _next = 0;  ///< The next case for the frames.
    /// When a thread was done with each case, on the steady clock; 0 until then.
    std::unique_ptr<std::atomic<std::int64_t>[]> _doneAt;
    std::unique_ptr<Blanks> _blanks;  ///< The frames' own.

    std::vector<std::unique_ptr<SideContext>> _sideContexts;
    std::atomic<int> _busyThreads = 0;
    std::vector<std::jthread> _threads;  ///< Last, so that they stop before what they use goes.
};

}  // namespace throng
