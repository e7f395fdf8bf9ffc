/*
 * Opens and closes an ad placeholder by switching its object on and off, which is also how IsOpen
 * tells its state. With a duration, opening starts a routine that advances the progress and
 * countdown, then closes as played to the end; the close button closes it early. The buttons and
 * displays are optional.
 */
#include "sdk/ads/PlaceholderAd.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace throng {

void PlaceholderAd::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clickButton", _clickButton);
    fields("closeButton", _closeButton);
    fields("duration", _duration);
    fields("progress", _progress);
    fields("countdown", _countdown);
    fields("countdownFormat", _countdownFormat);
}

void PlaceholderAd::OnCreate() {
    if (_clickButton)
        _clickButton->OnClick += Bind(this, [this] { OnClicked.Raise(); });
    if (_closeButton)
        _closeButton->OnClick += Bind(this, [this] { Close(); });
}

void PlaceholderAd::Open() {
    Object().SetActive(true);
    if (_duration > 0)
        StartRoutine(Play());
}

void PlaceholderAd::Close(bool wasPlayedToEnd) {
    // Keeps OnClosed to one raise for each showing, however many callers close it.
    if (!IsOpen())
        return;
    Object().SetActive(false);
    OnClosed.Raise(wasPlayedToEnd);
}

Routine PlaceholderAd::Play() {
    // Unscaled time keeps the ad playing while the game's time scale is zero.
    for (float played = 0; played < _duration; played += Time::UnscaledDelta()) {
        if (_progress)
            _progress->SetFillAmount(played / _duration);
        // Rounds up, so of 5 seconds with 4.2 played it shows 1, and 0 is never shown.
        if (_countdown)
            _countdown->SetText(FormatText(_countdownFormat, std::ceil(_duration - played)));
        co_await NextFrame{};
    }
    Close(true);
}

}  // namespace throng
