/*
 * Lays out slots on a spiral and lends them to characters. FillCrowdElements has to run after
 * Describe and before slots are given out, as it turns the described values into offsets. While a
 * slot is taken, it and its character refer to each other; SetCrowdElementToCharacter makes that
 * link and RemoveCrowdElement undoes it.
 */
#include "game/crowd/CrowdFormation.h"

#include "engine/base/Log.h"
#include "engine/data/CountField.h"
#include "game/characters/CharacterMovingController.h"
#include "game/characters/RunningCharacter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace throng {

void CrowdFormation::Describe(Fields& fields) {
    fields("distanceFactor", _distanceFactor);
    fields("radius", _radius);
    DescribeCount(fields, "crowdElementsMaxCount", _crowdElementsMaxCount);
}

void CrowdFormation::FillCrowdElements() {
    _crowdElements = std::vector<CrowdElement>(std::max(0, _crowdElementsMaxCount));
    for (int i = 0; i < _crowdElementsMaxCount; ++i)
        _crowdElements[i].PositionOfCenter = Offset(i);
}

// The angle grows evenly and the distance with the square root of the index, which keeps the slots
// about equally dense from the middle outwards. With the defaults, slot 0 lies on the lead, and
// slot 4 is 0.5 * 2 = 1 away from it at 4 radians.
Vector3 CrowdFormation::Offset(int index) const {
    const float angle = _radius * static_cast<float>(index);
    const float distance = _distanceFactor * std::sqrt(static_cast<float>(index));
    return {distance * std::cos(angle), 0, distance * std::sin(angle)};
}

void CrowdFormation::SetCrowdCenterOffset(RunningCharacter& character) {
    const auto slot = std::ranges::find_if(_crowdElements, &CrowdElement::IsFree);
    if (slot != _crowdElements.end()) {
        SetCrowdElementToCharacter(*slot, character);
        return;
    }
    if (!std::exchange(_hasOverflowed, true))
        Log::Error("The crowd has more members than its {} slots, and the rest crowd its middle: raise "
                   "crowdElementsMaxCount (Levels/Parts/Crowd), or keep the level's best case below it",
                   _crowdElements.size());
    character.GetCharacterMovingController()->SetPositionOfCenter({});
    character.SetCrowdElement(nullptr);
}

// A character level with the lead counts as being on the positive side. Slot 0 has x 0 and matches
// neither side, so here it can be given out only by the fallback, which takes the first free slot
// wherever it lies.
void CrowdFormation::SetCrowdCenterOffsetWithPosition(RunningCharacter& character, float leadX) {
    const float side = character.Object().Position().x < leadX ? -1.0f : 1.0f;
    const auto slot = std::ranges::find_if(_crowdElements, [side](const CrowdElement& element) {
        return element.IsFree && element.PositionOfCenter.x * side > 0;
    });
    if (slot != _crowdElements.end())
        SetCrowdElementToCharacter(*slot, character);
    else
        SetCrowdCenterOffset(character);
}

// Does nothing for a character without a slot, such as one that came when the formation was full.
void CrowdFormation::RemoveCrowdElement(RunningCharacter& character) {
    const Ref<CrowdElement> element = character.GetCrowdElement();
    if (!element)
        return;
    element->IsFree = true;
    element->Character = nullptr;
    character.SetCrowdElement(nullptr);
}

void CrowdFormation::SetCrowdElementToCharacter(CrowdElement& element, RunningCharacter& character) {
    character.GetCharacterMovingController()->SetPositionOfCenter(element.PositionOfCenter);
    character.SetCrowdElement(element);
    element.IsFree = false;
    element.Character = character;
}

}  // namespace throng
