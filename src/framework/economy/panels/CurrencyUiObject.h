#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace throng {

/// One pooled piece of flying currency.
class CurrencyUiObject : public Component {
public:
    /// Cleared once it has been raised.
    Event<> OnCurrencyObjectDestroyed;

    const std::vector<Tween>& CurrentTweeners() const { return _currentTweeners; }
    /// Runs the tween on real time, until StopTweener.
    void AddTweener(const Tween& tween) { _currentTweeners.push_back(tween.SetUnscaled()); }
    void StopTweener();
    /// Returns the piece to its pool.
    void DestroyObject();

private:
    std::vector<Tween> _currentTweeners;
};

}  // namespace throng
