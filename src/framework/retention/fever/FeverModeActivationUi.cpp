/*
 * Redraws a running fever's progress, as a bar or as text, on each tick of the timer it was given.
 * The base class holds the timer and the subscription, and the subclasses' Refresh reads that
 * timer, so Initialize has to come first.
 */
#include "framework/retention/fever/FeverModeActivationUi.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void FeverModeActivationUiImpl::Initialize(CustomUpdate::Timer& timer) {
    // Without this, a second Initialize on the same timer would refresh twice a tick.
    Dispose();
    _timer = timer;
    timer.OnTick += Bind(this, [this](float) { Refresh(); });
    Refresh();
}

void FeverModeActivationUiImpl::Dispose() {
    if (const auto timer = std::exchange(_timer, nullptr))
        timer->OnTick.RemoveOwner(*this);
}

void FeverModeActivationUiBar::Describe(Fields& fields) {
    fields("from1To0", _from1To0);
    fields("barImage", _barImage);
}

void FeverModeActivationUiBar::Refresh() {
    // With an end value of 10 and a current value of 4, elapsed is 0.4, so an emptying bar is
    // filled to 0.6 and a filling one to 0.4.
    const float elapsed = InverseLerp(0, FeverTimer().EndValue(), FeverTimer().CurrentValue());
    _barImage->SetFillAmount(_from1To0 ? 1 - elapsed : elapsed);
}

void FeverModeActivationUiTimeLeft::Describe(Fields& fields) {
    fields("text", _text);
    fields("numberFormat", _numberFormat);
    fields("textFormat", _textFormat);
}

void FeverModeActivationUiTimeLeft::Refresh() {
    const float secondsLeft = FeverTimer().EndValue() - FeverTimer().CurrentValue();
    _text->SetText(FormatText(_textFormat, FormatNumber(secondsLeft, _numberFormat)));
}

}  // namespace throng
