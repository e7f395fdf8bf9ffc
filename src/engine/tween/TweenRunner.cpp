/*
 * Holds the tweens and drives them from the engine's Tweens phase. Add only stores a tween, Update
 * moves it on by the frame's time, and the end of Update is where ended ones are dropped. Items of
 * a sequence are stored here too, but their sequence moves them.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace throng {

TweenRunner::TweenRunner() {
    Engine::Current().On(FramePhase::Tweens) += Bind(this, &TweenRunner::Update);
}

Ref<TweenState> TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    return *_tweens.emplace_back(std::move(tween));
}

void TweenRunner::Kill(Identity target, bool shouldComplete) {
    // Tweens without an owner have an unset target as well, and must not be taken for a match.
    if (!target.IsSet())
        return;
    // Callbacks may add tweens and so move the vector's storage. Hence the index in place of an
    // iterator, and the count taken beforehand.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (_tweens[i]->Target == target)
            _tweens[i]->Kill(shouldComplete);
    }
}

bool TweenRunner::IsTweening(Identity target) const {
    return target.IsSet() && std::ranges::any_of(_tweens, [&](const auto& tween) {
               return tween->Target == target && tween->IsActive();
           });
}

void TweenRunner::Update() {
    // Tweens that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.IsNested())
            continue;
        const float seconds = tween.Params.IsUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // A tween whose step fails is ended without completing, so it does not fail again in the
        // next frame.
        if (!RunGuarded("a tween", [&] { tween.Advance(seconds); }))
            tween.Kill(false);
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive(); });
}

}  // namespace throng
