/*
 * Switches a timing meter between running and stopped with a single button, and shows the outcome
 * while it is stopped.
 */
#include "framework/samples/meters/SuccessSample.h"

#include "engine/base/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/retention/success/SuccessfulActionUiController.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void SampleMeterStopper::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("meter", _meter);
    fields("button", _button);
    fields("stopLabel", _stopLabel);
    fields("againLabel", _againLabel);
    fields("result", _result);
}

void SampleMeterStopper::OnCreate() {
    _button->OnClick += Bind(this, &SampleMeterStopper::Toggle);
}

void SampleMeterStopper::Toggle() {
    // The flag starts as false, so the first tap stops the meter.
    _isStopped = !_isStopped;
    _stopLabel->SetActive(!_isStopped);
    _againLabel->SetActive(_isStopped);
    _result->Object().SetActive(_isStopped);
    if (!_isStopped) {
        // The old result text may stay, as its object is now hidden and the next stop writes a new
        // one.
        _meter->Run();
        return;
    }
    const std::optional<SuccessfulActionInfo> band = _meter->Stop();
    // A band named Good with a value of 2 reads "GOOD  x2"; a stop outside any band leaves the
    // text empty.
    _result->SetText(band ? fmt::format("{}  x{}", ToUpper(EnumName(band->ActionType)), band->ResultValue) : "");
}

}  // namespace throng
