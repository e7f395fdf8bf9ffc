#pragma once

#include "engine/base/Math.h"
#include "framework/ui/screens/ScreenInfos.h"

namespace throng {

enum class CommonTutorialPopupType {
    None,
    Default,
    Tutorial1,
    Tutorial2,
    Tutorial3,
    Tutorial4,
    Tutorial5,
    Tutorial6,
    Tutorial7,
    Tutorial8,
    Tutorial9,
    Tutorial10
};

/// Which hint to show. An override that is zero leaves the hint's layout as it is.
struct ICommonTutorialShowInfo {
    CommonTutorialPopupType TutorialType = CommonTutorialPopupType::None;
    Vector2 OverrideSize;
    Vector2 OverridePosition;
    Vector3 OverrideWorldPosition;

    virtual ~ICommonTutorialShowInfo() = default;
};

/// The show options of a tutorial popup.
struct CommonTutorialShowInfo : ScreenBaseShowInfo, ICommonTutorialShowInfo {};

}  // namespace throng
