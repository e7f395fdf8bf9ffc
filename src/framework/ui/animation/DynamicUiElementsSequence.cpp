/*
 * Plays a group of DynamicUiElements together and remembers the running sequence, so that the next
 * play or Close can kill it. Create must come first, as it fills the list of elements if data left
 * it empty and binds each one. The work on the elements is left to DynamicUiUtils, which gets the
 * list, the direction and the callback. Showing and hiding are the same animation run towards
 * opposite ends.
 */
#include "framework/ui/animation/DynamicUiElementsSequence.h"

#include "engine/data/Fields.h"
#include "framework/ui/animation/DynamicUiElement.h"

namespace throng {

void DynamicUiElementsSequence::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("isUnscaled", _isUnscaled);
    fields("sequenceInfo", _sequenceInfo);
}

// Can be repeated: once the list is filled the search is skipped, and elements that already have
// their tweens return early from Setup. Elements added below the object later are thus not picked
// up by another Create, only by FindAllDynamicElements.
void DynamicUiElementsSequence::Create() {
    if (_sequenceInfo.ElementInfos.empty())
        FindAllDynamicElements();
    DynamicUiUtils::Setup(_sequenceInfo.ElementInfos);
}

void DynamicUiElementsSequence::AnimateShow(Action<> callback) {
    Animate(AnimationTargetValueType::Target, std::move(callback));
}

void DynamicUiElementsSequence::AnimateHide(Action<> callback) {
    Animate(AnimationTargetValueType::Start, std::move(callback));
}

void DynamicUiElementsSequence::ForceSetTargetValue(AnimationTargetValueType type) {
    DynamicUiUtils::ForceSetTargetValue(_sequenceInfo, type);
}

void DynamicUiElementsSequence::Close() {
    // The collecting sequence is killed first, which drops its callback; the elements are then
    // brought to the end of what they were playing.
    _currentSequence.Kill();
    DynamicUiUtils::Hide(_sequenceInfo.ElementInfos);
}

void DynamicUiElementsSequence::FindAllDynamicElements() {
    _sequenceInfo.ElementInfos.clear();
    // Found elements get the defaults of DynamicUiElementInfo, no delay and Parallel, so they all
    // start together.
    for (const Ref<DynamicUiElement>& element : Object().GetComponentsInChildren<DynamicUiElement>())
        _sequenceInfo.ElementInfos.push_back({.AnimationTween = element});
}

void DynamicUiElementsSequence::Animate(AnimationTargetValueType type, Action<> callback) {
    // Without this, the earlier sequence would run on with its own callback beside the new one.
    _currentSequence.Kill();
    _currentSequence = DynamicUiUtils::Animate(_sequenceInfo, type, _isUnscaled, std::move(callback));
}

}  // namespace throng
