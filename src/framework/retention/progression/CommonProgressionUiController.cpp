/*
 * Draws a player's experience as two fill bars with level texts, and animates changes one level at
 * a time. RefreshValue either jumps to the new value or works out a pace and starts
 * AnimateSegment, whose tween ends in EndSegment, which starts the next segment or settles on the
 * final value. The controller already holds the new value and level while the bars are still
 * moving, whereas _currentValue follows what is drawn. Initialize has to supply a controller
 * before Show, and Hide releases it again.
 */
#include "framework/retention/progression/CommonProgressionUiController.h"

#include "engine/base/Text.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/tween/Tweens.h"
#include "framework/core/math/MathUtils.h"
#include "framework/retention/progression/CommonProgressionController.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace {

/// The experience by which a segment starts inside its level, so that the border does not count as the level before.
constexpr float BorderStep = 0.1f;

}  // namespace

void CommonProgressionUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("changeFillDuration", _changeFillDuration);
    fields("changeFillDelay", _changeFillDelay);
    fields("defaultLevelTextFormat", _defaultLevelTextFormat);
    fields("maxLevelTextFormat", _maxLevelTextFormat);
    fields("maxNextLevelTextFormat", _maxNextLevelTextFormat);
    fields("currentLevelText", _currentLevelText);
    fields("nextLevelText", _nextLevelText);
    fields("experienceText", _experienceText);
    fields("experienceTextFormat", _experienceTextFormat);
    fields("currentFillBar", _currentFillBar);
    fields("fallingFillBar", _fallingFillBar);
    fields("maxLevelSwitcher", _maxLevelSwitcher);
    fields("isFillableMaxLevel", _isFillableMaxLevel);
}

void CommonProgressionUiController::Initialize(const ShowInfoPtr& data) {
    if (const auto info = std::dynamic_pointer_cast<IProgressionScreenShowInfo>(data))
        _progressionController = info->ProgressionController;
}

void CommonProgressionUiController::Show() {
    if (!_progressionController)
        return;
    _progressionController->OnProgressChanged.AddUnique(Bind(this, &CommonProgressionUiController::OnProgressChanged));
    RefreshValue(_progressionController->CurrentValue(), false);
}

void CommonProgressionUiController::Hide() {
    _fillTween.Kill();
    // The controller is let go as well, so a Show without a new Initialize does nothing.
    if (const auto controller = std::exchange(_progressionController, nullptr))
        controller->OnProgressChanged.RemoveOwner(*this);
}

bool CommonProgressionUiController::IsMaxLevel(int level) const {
    // When the last level is fillable, the answer depends on the drawn value alone and the level
    // passed in is ignored.
    return _isFillableMaxLevel ? _progressionController->IsMaxValue(_currentValue)
                               : level == _progressionController->MaxLevel();
}

void CommonProgressionUiController::RefreshForLevel(int level) {
    const CommonProgressionController& progression = *_progressionController;
    // The maximum is judged by the controller's level, which may be ahead of the level being
    // drawn.
    const bool isMax = IsMaxLevel(progression.CurrentLevel());
    _maxLevelSwitcher.SwitchActivity(isMax);
    // Levels count from 0 but are shown from 1, so level 0 reads as 1 and the next one as 2.
    _currentLevelText->SetText(FormatText(isMax ? _maxLevelTextFormat : _defaultLevelTextFormat, level + 1));
    if (_nextLevelText) {
        const bool isNextMax = IsMaxLevel(progression.CurrentLevel() + 1);
        _nextLevelText->SetText(FormatText(isNextMax ? _maxNextLevelTextFormat : _defaultLevelTextFormat, level + 2));
    }
    if (_experienceText) {
        _experienceText->SetText(
            FormatText(_experienceTextFormat, progression.CurrentValue(), progression.ValueForLevel(level + 1)));
    }
}

void CommonProgressionUiController::RefreshValue(float newValue, bool shouldAnimate) {
    _fillTween.Kill();
    const CommonProgressionController& progression = *_progressionController;
    if (!shouldAnimate || MathUtils::IsEquals(_currentValue, newValue) || !Object().IsActive()) {
        // Set before RefreshForLevel, because IsMaxLevel may read it.
        _currentValue = newValue;
        RefreshForLevel(progression.LevelForValue(newValue));
        _currentFillBar->SetFillAmount(progression.RatioForValue(newValue));
        _fallingFillBar->SetFillAmount(progression.RatioForValue(newValue));
        return;
    }

    // Measures a position in whole bars: level 1 half full is 1.5, and level 3 a quarter full is
    // 3.25.
    const auto barsUpTo = [&](float value) {
        return static_cast<float>(progression.LevelForValue(value)) + progression.RatioForValue(value);
    };
    const float span = std::abs(barsUpTo(newValue) - barsUpTo(_currentValue));
    // Spreads the duration over the distance, so the speed is the same in each level. From 1.5 to
    // 3.25 is 1.75 bars, so a duration of 3.5 gives 2 per bar, and the segments take about 1, 2
    // and 0.5.
    _durationPerFullAmount = span > 0 ? _changeFillDuration / span : 0;
    AnimateSegment(_currentValue, newValue, _changeFillDelay);
}

void CommonProgressionUiController::AnimateSegment(float from, float to, float delay) {
    const CommonProgressionController& progression = *_progressionController;
    const bool isRising = to > from;
    const int level = progression.LevelForValue(from);
    const bool leavesLevel = level != progression.LevelForValue(to);
    const float startFill = progression.RatioForValue(from);
    // A segment that leaves its level runs to that level's edge, full on a rise and empty on a
    // fall. Only the last one stops at the target's own ratio.
    const float endFill = leavesLevel ? (isRising ? 1.0f : 0.0f) : progression.RatioForValue(to);

    // The bar that does not move jumps to the end of the segment at once, and the moving one
    // catches up with it: the front bar on a rise, the back bar on a fall.
    const Ref<Image> movingBar = isRising ? _currentFillBar : _fallingFillBar;
    (isRising ? _fallingFillBar : _currentFillBar)->SetFillAmount(endFill);
    movingBar->SetFillAmount(startFill);
    RefreshForLevel(level);
    // Has to follow RefreshForLevel, which may just have switched this on.
    if (!isRising)
        _maxLevelSwitcher.SwitchActivity(false);

    // A top level of no length has a ratio of 1, so draining it would take a whole bar's time for
    // no experience. This step therefore takes no time.
    const bool leavesTop = !isRising && MathUtils::IsEquals(from, progression.MaxValue());
    const float duration = leavesTop ? 0 : _durationPerFullAmount * std::abs(endFill - startFill);
    // Writing the drawn value back on each step lets a change that interrupts the tween go on from
    // where the bar stands. The range is captured because it belongs to this segment's level.
    const auto showFill = [this, movingBar, range = progression.MinMaxForLevel(level)](float fill) {
        movingBar->SetFillAmount(fill);
        _currentValue = range.ValueByRatio(fill);
    };
    _fillTween = Tweens::Value(this, startFill, endFill, duration, showFill)
                     .SetDelay(delay)
                     .SetUnscaled()
                     .OnComplete(Bind(this, [this, from, to] { EndSegment(from, to); }));
}

void CommonProgressionUiController::EndSegment(float from, float to) {
    // Hide may have released the controller.
    if (!_progressionController)
        return;
    const bool isRising = to > from;
    const int endLevel = _progressionController->LevelForValue(to);
    // With a last level that is not fillable, this is true as soon as the controller is at the
    // top, so a rise to it ends after the current segment and takes the final value directly.
    const bool hasReachedTop = isRising && IsMaxLevel(_progressionController->CurrentLevel());
    if (_progressionController->LevelForValue(from) != endLevel && !hasReachedTop) {
        // At a border of 100, a rise goes on from 100.1 and a fall from 99.9, which puts the next
        // segment in the neighbouring level. The min and max keep the step from passing the
        // target.
        const float next =
            isRising ? std::min(_currentValue + BorderStep, to) : std::max(_currentValue - BorderStep, to);
        AnimateSegment(next, to, 0);
    } else {
        // The value worked back from the fill may be slightly off, so the exact target replaces it
        // before the texts are refreshed.
        _currentValue = to;
        RefreshForLevel(endLevel);
    }
}

}  // namespace throng
