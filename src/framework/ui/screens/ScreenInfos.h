#pragma once

#include <memory>
#include <optional>

namespace throng {

/// How a screen is to be shown. A screen that takes data has a class of its own derived from this one.
struct ScreenBaseShowInfo {
    bool ShouldShowWithAnimation = true;

    virtual ~ScreenBaseShowInfo() = default;
};

/// How a screen is to be hidden.
struct ScreenBaseHideInfo {
    bool IsCreationHide = false;
    bool ShouldHideWithAnimation = true;
    bool ShouldUnBlockUiOnHide = true;
};

// Either may be empty. To the manager that means the defaults; to a screen, no animation.
using ShowInfoPtr = std::shared_ptr<ScreenBaseShowInfo>;
using OptionalHideInfo = std::optional<ScreenBaseHideInfo>;

}  // namespace throng
