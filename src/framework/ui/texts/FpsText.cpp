/*
 * Counts down in unscaled time and, when the time is up, formats the current frame rate into the
 * Text on the same object. The first update writes at once.
 */
#include "framework/ui/texts/FpsText.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Text.h"
#include "framework/device/quality/FpsCounterManager.h"

namespace throng {

void FpsText::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("format", _format);
    fields("interval", _interval);
}

void FpsText::Update() {
    _timeLeft -= Time::UnscaledDelta();
    if (_timeLeft > 0)
        return;
    _timeLeft = _interval;
    GetComponent<Text>()->SetText(FormatText(_format, FpsCounterManager::Instance()->CurrentFps()));
}

}  // namespace throng
