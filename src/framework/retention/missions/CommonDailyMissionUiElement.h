#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/missions/DailyMissionBase.h"

namespace throng {

class Button;
class DynamicUiElementsSequence;
class Image;
class RewardUIElementBase;
class SwitchableUiElementBase;
class TextUniversal;

namespace DailyMission {

/// One mission's row in the popup: its progress, its reward, and the buttons that claim it or skip it for a video.
class CommonDailyMissionUiElement : public Component {
public:
    Event<CommonDailyMissionUiElement&> OnMissionClaimed;
    Event<CommonDailyMissionUiElement&> OnTrySkipMission;
    /// Follows every OnTrySkipMission, with whether the video was watched.
    Event<CommonDailyMissionUiElement&, bool> OnMissionSkipped;

    void Describe(Fields& fields) override;
    const MissionPtr& Mission() const { return _currentMission; }

    virtual void Initialize(MissionPtr mission);
    virtual void Show();
    virtual void Hide();
    virtual void Refresh();
    /// Does nothing unless the mission is completed and nobody has begun to claim it.
    virtual void Claim();

protected:
    virtual void CurrentMissionBaseOnOnMissionProgressChanged() { Refresh(); }
    /// Claims the present mission then, whichever one the element shows by that time.
    void ClaimAfter(float seconds);
    /// Finishes a claim that has been begun.
    void PayOut(const MissionPtr& mission);
    bool IsPaid() const { return _currentMission->IsCompleted() && _currentMission->IsClaimed(); }

private:
    void ShowReward();
    void Unsubscribe();
    void ClaimShownOrNot(const MissionPtr& mission);
    void Skip();
    void EndSkip(bool isWatched);

    Ref<TextUniversal> _missionTargetText;
    Ref<TextUniversal> _missionProgressText;
    Ref<Image> _missionProgressBar;
    Ref<SwitchableUiElementBase> _completeElementsSwitcher;
    Ref<SwitchableUiElementBase> _claimElementsSwitcher;
    Ref<Button> _skipButton;
    Ref<Button> _claimButton;
    float _autoClaimDelay = 0.5f;  ///< From Show; 0 leaves every claim to the button.
    Ref<SceneObject> _mainCurrencySpawnPoint;
    Ref<SceneObject> _rewardRoot;
    Ref<DynamicUiElementsSequence> _claimAnimationSequence;

    MissionPtr _currentMission;
    Ref<RewardUIElementBase> _rewardUiElement;
    bool _isHid = false;
    bool _isSkipping = false;
};

}  // namespace DailyMission

}  // namespace throng
