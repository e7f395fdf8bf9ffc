/*
 * Counts a text up from 0 in a limited number of visible steps, with a sound at each. CountTo
 * replaces any count still running, and Hide stops it.
 */
#include "game/screens/CountingText.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/data/CountField.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/audio/SfxAudioSystem.h"

#include <algorithm>

namespace throng {

void CountingText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("format", _format);
    fields("delay", _delay);
    fields("duration", _duration);
    DescribeCount(fields, "steps", _steps);
    fields("stepSound", _stepSound);
}

void CountingText::CountTo(int target) {
    _count.Kill();
    Write(0);
    // A small target gets one step per unit: with 14 steps set, a target of 5 takes 5 and a target
    // of 100 takes 14. At least 1 step keeps the division below valid for a target of 0.
    const int steps = std::max(1, std::min(_steps, target));
    const auto showStep = [this, target, steps, shown = 0](int step) mutable {
        if (std::exchange(shown, step) == step)
            return;
        Write(Tweens::Blend(0, target, static_cast<float>(step) / static_cast<float>(steps)));
        SfxAudioSystem::Instance()->Play(_stepSound);
    };
    _count = Tweens::Value(this, 0, steps, _duration, showStep).SetEase(Ease::Linear).SetDelay(_delay).SetUnscaled();
}

void CountingText::Write(int number) {
    GetComponent<Text>()->SetText(FormatText(_format, number));
}

}  // namespace throng
