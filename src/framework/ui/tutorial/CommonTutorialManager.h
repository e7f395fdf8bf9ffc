#pragma once

#include "framework/core/singletons/Singleton.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/tutorial/CommonTutorialShowInfo.h"

namespace throng {

/// Shows each tutorial hint until it has been completed once. T is the class of the hint's popup.
class CommonTutorialManager : public Singleton<CommonTutorialManager> {
public:
    bool GetTutorialAvailable(CommonTutorialPopupType type) const;
    /// Written to the disk at once.
    void SetTutorialAvailable(CommonTutorialPopupType type, bool value);

    template <class T>
    bool TryShowTutorial(const std::shared_ptr<ICommonTutorialShowInfo>& showInfo, bool isForce = false) {
        if (!isForce && !GetTutorialAvailable(showInfo->TutorialType))
            return false;
        ScreensManager::Instance()->ShowPopup<T>(std::dynamic_pointer_cast<ScreenBaseShowInfo>(showInfo));
        return true;
    }

    template <class T>
    void CompleteTutorial(CommonTutorialPopupType type, bool shouldHide) {
        if (shouldHide)
            CancelTutorial<T>(type);
        SetTutorialAvailable(type, false);
    }

    template <class T>
    void CancelTutorial(CommonTutorialPopupType) {
        ScreensManager::Instance()->HidePopup<T>();
    }
};

}  // namespace throng
