#pragma once

#include "engine/data/Fields.h"
#include "game/crowd/CrowdElement.h"

#include <vector>

namespace throng {

/// The slots of a crowd: a spiral that winds outwards from the lead.
class CrowdFormation {
public:
    /// The keys are the crowd's own.
    void Describe(Fields& fields);
    void FillCrowdElements();
    const std::vector<CrowdElement>& Elements() const { return _crowdElements; }
    /// As data gives it, also before the slots are made.
    int SlotCount() const { return _crowdElementsMaxCount; }
    Vector3 Offset(int index) const;

    /// Gives the first free slot. When there is none, the character heads for the lead itself.
    void SetCrowdCenterOffset(RunningCharacter& character);
    /// Prefers a slot on the side of the lead that the character is on.
    void SetCrowdCenterOffsetWithPosition(RunningCharacter& character, float leadX);
    static void RemoveCrowdElement(RunningCharacter& character);

private:
    static void SetCrowdElementToCharacter(CrowdElement& element, RunningCharacter& character);

    float _distanceFactor = 0.5f;
    float _radius = 1;  ///< The turn from one slot to the next, in radians.
    int _crowdElementsMaxCount = 100;

    std::vector<CrowdElement> _crowdElements;
    bool _hasOverflowed = false;  ///< Said once: a crowd past its slots stays past them for many frames.
};

}  // namespace throng
