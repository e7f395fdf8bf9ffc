/*
 * Declares the login reward popup and the show options that carry its days. Whoever opens the
 * popup fills in the stack beforehand.
 */
#pragma once

#include "framework/retention/login/DailyRewardGameDataSO.h"
#include "framework/ui/screens/PopupBase.h"

namespace throng {

class DailyRewardScreenElement;

struct DailyRewardScreenInfo : ScreenBaseShowInfo {
    DailyRewardsStack dailyRewardsStack;
};

/// Shows a stack of login rewards, and claims today's.
class BaseDailyRewardScreen : public PopupBase {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

protected:
    void Hide() override;

private:
    void Claim();

    // Copied once for each day of the stack.
    Ref<DailyRewardScreenElement> _elementTemplate;
    Ref<SceneObject> _rewardElementsRoot;
    Ref<Button> _claimButton;
    // The cards made by the latest Initialize, kept so that the next one can destroy them.
    std::vector<Ref<DailyRewardScreenElement>> _elements;
};

}  // namespace throng
