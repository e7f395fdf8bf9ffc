/*
 * Fills a bar as the crowd moves and shows the level's number on a plate sized to its digits. Show
 * subscribes to the crowd of the current level and sets up the rest once, after which only the bar
 * is refreshed, on each movement event. The level is remembered so that Hide unsubscribes from the
 * same one, even if another has become current.
 */
#include "game/hud/LevelProgressUiController.h"

#include "engine/base/Text.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "game/crowd/CrowdBase.h"
#include "game/level/LevelBase.h"

#include <algorithm>

namespace throng {

namespace {

/// The "12" of "Level 12". A title of one word is kept whole.
std::string_view NumberOfTitle(std::string_view title) {
    // Only the second word counts, whatever follows it. The result points into the title's own
    // characters, so it must be used while that text still exists.
    const std::vector<std::string_view> words = Split(title, ' ');
    return words.size() > 1 ? words[1] : title;
}

}  // namespace

void LevelProgressUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("progressBar", _progressBar);
    fields("levelText", _levelText);
    fields("defaultLevelObjects", _defaultLevelObjects);
    fields("levelTextBackground", _levelTextBackground);
    fields("pixelToDigit", _pixelToDigit);
    fields("startDigitCount", _startDigitCount);
    fields("digitCountLimit", _digitCountLimit);
    fields("leftOrientation", _leftOrientation);
}

void LevelProgressUiController::Show() {
    _currentLevel = LevelBase::Current();
    _currentLevel->CrowdController()->OnCrowdMoving.AddUnique(Bind(this, &LevelProgressUiController::RefreshProgress));
    _progressBar->SetFillAmount(0);
    _levelText->SetText(NumberOfTitle(_currentLevel->LevelText()));
    FitBackground(_currentLevel->LevelNumber());
    _defaultLevelObjects.SwitchActivity(_currentLevel->IsNormalLevel());
}

void LevelProgressUiController::Hide() {
    // Taking the level out of the field makes a repeated Hide, or one without a Show, do nothing.
    if (const Ref<LevelBase> level = std::exchange(_currentLevel, nullptr))
        level->CrowdController()->OnCrowdMoving -= Bind(this, &LevelProgressUiController::RefreshProgress);
}

void LevelProgressUiController::RefreshProgress() {
    _progressBar->SetFillAmount(_currentLevel->Progress());
}

void LevelProgressUiController::FitBackground(int levelNumber) {
    RectTransform& plate = *_levelTextBackground;
    // The designed size is read only once, because the plate is changed below and a second reading
    // would add growth to growth.
    if (!_design)
        _design = {plate.SizeDelta().x, plate.AnchoredPosition().x};
    const int digits = static_cast<int>(std::to_string(levelNumber).size());
    // With the default values, level 7 adds nothing, level 123 has one extra digit and grows by
    // 40, and level 12345 is capped at four digits and grows by 80.
    const int extraDigits = std::max(0, std::min(digits, _digitCountLimit) - _startDigitCount);
    const float growth = _pixelToDigit * static_cast<float>(extraDigits);
    plate.SetSizeDelta({_design->Width + growth, plate.SizeDelta().y});
    // Moving by half the growth keeps one edge in place if the pivot is centred: 40 wider and 20
    // to the left leaves the right edge where it was.
    plate.SetAnchoredPosition({_design->X + (_leftOrientation ? -growth : growth) / 2, plate.AnchoredPosition().y});
}

}  // namespace throng
