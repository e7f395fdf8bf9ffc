/*
 * Shows a crowd's count on a sign that scales with it, and lets pooled elements rise from it for
 * gains and losses. Initialize records the unscaled size on which SetCount builds, so it belongs
 * before the first count. Elements in flight are held in _currentElements until their OnComplete
 * event brings them back to the pool, or Dispose ends them early.
 */
#include "game/hud/CrowdCounter.h"

#include "engine/base/Text.h"
#include "engine/tween/Tweens.h"
#include "framework/core/pools/PoolManager.h"
#include "framework/ui/texts/TextUniversal.h"
#include "game/hud/CrowdRecruitCountElement.h"

namespace throng {

void CrowdCounter::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("sign", _sign);
    fields("textCount", _textCount);
    fields("countPattern", _countPattern);
    fields("crowdRecruitCountElement", _crowdRecruitCountElement);
    fields("crowdRecruitCountElementsRoot", _crowdRecruitCountElementsRoot);
    fields("scalePerUnit", _scalePerUnit);
    fields("scaleAnimationDuration", _scaleAnimationDuration);
    fields("scaleAtUniteMode", _scaleAtUniteMode);
}

void CrowdCounter::Initialize() {
    _startScale = Object().LocalScale();
}

// Both objects are switched on, because Hide turns off only the sign while Dispose turns off the
// whole counter.
void CrowdCounter::Show() {
    Object().SetActive(true);
    _sign->SetActive(true);
}

void CrowdCounter::Hide() {
    _sign->SetActive(false);
}

void CrowdCounter::Dispose() {
    Object().SetActive(false);
    // The list is emptied before the loop, which walks the taken-out copy, and the handler is
    // removed first so that a disposed element no longer reports here.
    for (const Ref<CrowdRecruitCountElement>& element : std::exchange(_currentElements, {})) {
        element->OnComplete -= Bind(this, &CrowdCounter::OnElementComplete);
        element->Dispose();
    }
}

void CrowdCounter::SetCount(int count) {
    _textCount->SetText(FormatText(_countPattern, count));
    // The size is worked out from the start scale each time and not from the present one, so
    // changes do not pile up: with 0.05 per unit, a count of 20 adds 1 to the start scale.
    const Vector3 scale =
        _isUniteMode ? Vector3(_scaleAtUniteMode) : _startScale + _scalePerUnit * static_cast<float>(count);
    // The former tween is stopped, or two would drive the same scale when counts change quickly.
    _scaleAnimationTweener.Kill();
    _scaleAnimationTweener = Tweens::Scale(Object(), scale, _scaleAnimationDuration);
}

void CrowdCounter::SetUniteMode(bool isActive, int count) {
    // The mode is set first because SetCount chooses the target scale by it.
    _isUniteMode = isActive;
    SetCount(count);
}

void CrowdCounter::ShowChangeCrowdCountEffect(int count) {
    if (count == 0)
        return;
    SceneObject& original = _crowdRecruitCountElement->Object();
    const Ref<SceneObject> object = PoolManager::Instance()->GetFromPool(
        original, _crowdRecruitCountElementsRoot->Position(), Quaternion(), _crowdRecruitCountElementsRoot);
    // A pooled object may come back with another scale, so the template's is put back before each
    // use.
    object->SetLocalScale(original.LocalScale());

    const auto element = object->GetComponent<CrowdRecruitCountElement>();
    element->Initialize();
    element->OnComplete += Bind(this, &CrowdCounter::OnElementComplete);
    element->Show(count);
    _currentElements.push_back(element);
}

// Undoes what ShowChangeCrowdCountEffect set up. Without removing the handler, an element reused
// from the pool would call this twice.
void CrowdCounter::OnElementComplete(CrowdRecruitCountElement& element) {
    element.OnComplete -= Bind(this, &CrowdCounter::OnElementComplete);
    std::erase(_currentElements, Ref(&element));
    PoolManager::Instance()->ReturnToPool(element.Object());
}

}  // namespace throng
