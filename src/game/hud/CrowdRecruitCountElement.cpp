/*
 * Makes a signed number rise and fade, then reports through OnComplete that it can be reused.
 * Initialize must come before each Show, because Show lifts the root from wherever it stands. The
 * visible alpha has two sources, the fade tween and the check against readable labels in
 * LateUpdate, and ApplyAlpha joins them.
 */
#include "game/hud/CrowdRecruitCountElement.h"

#include "engine/base/Text.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/hud/ReadableLabel.h"

#include <cstdlib>
#include <utility>

namespace throng {

void CrowdRecruitCountElement::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("root", _root);
    fields("textCount", _textCount);
    fields("countTextPositivePattern", _countTextPositivePattern);
    fields("countTextNegativePattern", _countTextNegativePattern);
    fields("heightAnimation", _heightAnimation);
    fields("durationAnimation", _durationAnimation);
    fields("moveHeightCurve", _moveHeightCurve);
    fields("fadeCurve", _fadeCurve);
}

void CrowdRecruitCountElement::Initialize() {
    // The rest position is read only on the first use. Later the root still stands where the last
    // rise left it, and reading it again would start each use higher.
    if (!_restPosition)
        _restPosition = _root->LocalPosition();
    _root->SetLocalPosition(*_restPosition);
    _isGivingWay = false;
    _isShown = false;
    SetAlpha(1);
}

void CrowdRecruitCountElement::Show(int count) {
    _isShown = true;
    // The sign comes from the pattern and the digits from the absolute value: 5 gives "+ 5" and -3
    // gives "- 3". Zero would take the negative pattern.
    _textCount->SetText(FormatText(count < 1 ? _countTextNegativePattern : _countTextPositivePattern, std::abs(count)));
    _moveTween = Tweens::LocalMoveY(_root, _root->LocalPosition().y + _heightAnimation, _durationAnimation)
                     .SetEase(_moveHeightCurve)
                     .OnComplete(Bind(this, &CrowdRecruitCountElement::Hide));
    // The fade lasts as long as the rise, but only the rise carries the completion callback, so
    // the end is reported once.
    _transparencyTween =
        Tweens::Value(this, 1.0f, 0, _durationAnimation, [this](float alpha) { SetAlpha(alpha); }).SetEase(_fadeCurve);
}

void CrowdRecruitCountElement::Dispose() {
    _moveTween.Kill();
    _transparencyTween.Kill();
}

void CrowdRecruitCountElement::LateUpdate() {
    if (!_isShown)
        return;
    // The lookup is repeated until it finds a component. Without one the element never gives way
    // and is simply drawn.
    if (!_worldText)
        _worldText = _textCount->Object().GetComponent<WorldText>();
    const bool isGivingWay = _worldText && ReadableLabel::Covers(ReadableLabel::ScreenRectOf(*_worldText));
    // The new state is stored and compared with the old one in one step, so the colour is
    // rewritten only when the state flips.
    if (std::exchange(_isGivingWay, isGivingWay) != isGivingWay)
        ApplyAlpha();
}

void CrowdRecruitCountElement::SetAlpha(float alpha) {
    _alpha = alpha;
    ApplyAlpha();
}

void CrowdRecruitCountElement::ApplyAlpha() {
    Color color = _textCount->GetColor();
    // The fade keeps running in _alpha while the text is hidden, so a text uncovered at 0.4
    // reappears at 0.4 and not at full strength.
    color.a = _isGivingWay ? 0 : _alpha;
    _textCount->SetColor(color);
}

}  // namespace throng
