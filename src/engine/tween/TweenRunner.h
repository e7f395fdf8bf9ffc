#pragma once

#include "engine/tween/TweenState.h"

namespace throng {

/// Owns the tweens and advances them once a frame, in order of creation.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    Ref<TweenState> Add(std::shared_ptr<TweenState> tween);
    void Kill(Identity target, bool shouldComplete);
    bool IsTweening(Identity target) const;

private:
    void Update();

    /// Ended tweens stay until the end of an update, so that a callback can never free the tween that calls it.
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace throng
