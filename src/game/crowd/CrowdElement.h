#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace throng {

class RunningCharacter;

/// One slot of the crowd's formation.
class CrowdElement : public Tracked {
public:
    Ref<RunningCharacter> Character;
    Vector3 PositionOfCenter;  ///< The slot's offset from the lead.
    bool IsFree = true;
};

}  // namespace throng
