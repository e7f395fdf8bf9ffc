/*
 * Shows a random text for a kind of game info: it slides in from below, stays for a while and
 * slides out at the top. One message plays at a time, guarded by _isPlaying, which is set in
 * ShowInfo and cleared by the GameInfoHided event or by the next Show. The end of the slide-out
 * does not clear it.
 */
#include "game/hud/GameInfoTextUiController.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/UiTweens.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/collections/ListUtills.h"
#include "game/level/LevelsManager.h"
#include "game/settings/GameKeys.h"
#include "game/settings/GameScreenInfoTextSettings.h"

#include <algorithm>

namespace throng {

void GameInfoTextUiController::TextInfo::Describe(Fields& fields) {
    fields("type", Type);
    fields("settings", Settings);
}

void GameInfoTextUiController::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("root", _root);
    fields("target", _target);
    fields("targetCanvasGroup", _targetCanvasGroup);
    fields("infoText", _infoText);
    fields("moveDuration", _moveDuration);
    fields("positionOffset", _positionOffset);
    fields("availableSettings", _availableSettings);
    fields("showCurve", _showCurve);
    fields("hideCurve", _hideCurve);
}

// Hide stops the tweens but leaves _isPlaying as it was, so it is cleared here. Otherwise a
// message cut short by Hide would block those after it.
void GameInfoTextUiController::Show() {
    SwitchActivity(false);
    LevelsManager::Instance()->OnGameInfo.AddUnique(Bind(this, &GameInfoTextUiController::OnGameInfo));
}

void GameInfoTextUiController::Hide() {
    LevelsManager::Instance()->OnGameInfo -= Bind(this, &GameInfoTextUiController::OnGameInfo);
    Stop();
}

void GameInfoTextUiController::OnEvent(std::string_view key, EventArguments) {
    if (key != EventKeys::GameInfoHided)
        return;
    Stop();
    SwitchActivity(false);
}

void GameInfoTextUiController::OnGameInfo(GameInfoType type) {
    // A type with no entry, or with an entry that has no settings, is ignored. If a type is listed
    // twice, the first entry is used.
    const auto info = std::ranges::find(_availableSettings, type, &TextInfo::Type);
    if (info != _availableSettings.end() && info->Settings)
        ShowInfo(*info->Settings);
}

void GameInfoTextUiController::ShowInfo(const GameScreenInfoTextSettings& settings) {
    // A message that arrives while another plays is dropped, not queued.
    if (_isPlaying)
        return;
    _infoText->SetText(ListUtills::GetRandomElement(settings.Texts));
    SwitchActivity(true);
    const Vector3 position = _target->LocalPosition();
    // With an offset of 100 the target starts at -100, rests at 0 and leaves towards 100.
    _target->SetLocalPosition({position.x, -_positionOffset, position.z});
    _targetCanvasGroup->SetAlpha(0);
    Slide(0, 1, _showCurve);
    EventsManager::Instance().Subscribe(EventKeys::GameInfoHided, this);
    // The stay is counted from the start of the slide-in, not from its end: a duration of 2 with a
    // move of 0.5 leaves about 1.5 at rest.
    _stay = Tweens::Delay(settings.Duration, Bind(this, &GameInfoTextUiController::SlideOut)).SetUnscaled();
}

// Both running tweens are stopped first, so a slide-out that begins before the slide-in has ended
// takes over from the present position.
void GameInfoTextUiController::Slide(float y, float alpha, const Curve& curve) {
    _positionTweener.Kill();
    _canvasTweener.Kill();
    _positionTweener = Tweens::LocalMoveY(_target, y, _moveDuration).SetEase(curve);
    _canvasTweener = Tweens::Fade(_targetCanvasGroup, alpha, _moveDuration).SetEase(curve);
}

void GameInfoTextUiController::SwitchActivity(bool isActive) {
    _isPlaying = isActive;
    _root->SetActive(isActive);
}

// The delay is stopped along with the slides, or it would start a slide-out after the message has
// been taken down.
void GameInfoTextUiController::Stop() {
    EventsManager::Instance().Unsubscribe(EventKeys::GameInfoHided, this);
    _positionTweener.Kill();
    _canvasTweener.Kill();
    _stay.Kill();
}

}  // namespace throng
