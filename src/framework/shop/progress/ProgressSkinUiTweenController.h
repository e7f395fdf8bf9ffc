#pragma once

#include "engine/base/Event.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/shop/progress/ProgressSkinSettings.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>
#include <vector>

namespace throng {

class Button;
class DynamicUiElement;
class Image;
class ISkinReward;
class ProgressSkinUiTweenImplementation;
class SwitchableUiElementBase;
class Text;

/// A skin bar whose fill is one of a DynamicUiElement's tweens. It keeps no progress itself: a screen that adopts it
/// overrides CurrentValue and AddProgress. Until then it is complete only for a skin that asks for nothing.
class ProgressSkinUiTweenController : public Component, public IScreenComponent {
public:
    /// Only Dynamic has the bar choose the skin's picture.
    enum class RewardImageType { None, Active, Inactive, Dynamic };

    /// The caption for one type of skin.
    struct ProgressSkinInfo {
        std::string Type;
        std::string Text;

        void Describe(Fields& fields);
    };

    Event<> OnStopFillingEvent;
    Event<> OnFinishFillingEvent;     ///< The bar is full, and its completion has been started.
    Event<> OnFinishCompletelyEvent;  ///< One-shot: the skin has been taken or let go.
    Event<> OnAddNewProgressEvent;
    Event<> OnSkipEvent;
    Event<> OnCollectEvent;

    void Describe(Fields& fields) override;
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

    void StartFilling();
    void CompleteFilling();
    /// Draws a fill from 0 to 1.
    void SetValue(float value);
    void Refresh();
    void CollectReward();
    void SkipReward();
    void FinishCompletely() { OnFinishCompletelyEvent.RaiseAndClear(); }
    void SwitchAddProgressButtonActivity(bool isActive);

    Ref<ISkinReward> Reward() const { return _reward; }
    bool CanAnimate() const { return bool(_reward); }
    int TargetValue() const;
    virtual int CurrentValue() const { return 0; }
    float CurrentFillAmount() const;
    bool IsNextFillIsFinal() const { return _reward && TargetValue() < 1; }
    const CurrentSkinScreenSettings* CurrentSkinScreenSetting() const { return _infoSkinScreenSettings.Current(); }
    const std::string& AddSkinAdPlacement() const { return _infoSkinScreenSettings.Settings().AddSkinAdPlacement; }

protected:
    /// Called whenever a fill starts.
    virtual void AddProgress() {}

private:
    using Elements = std::vector<Ref<DynamicUiElement>>;

    Elements StateElements() const;
    void ShowCaption();
    void StartCompletion();
    void OnAddProgressClicked();
    void OnVideoEnded(bool isWatched);

    Ref<ProgressSkinUiTweenImplementation> _tweenImplementation;
    Ref<DynamicUiElement> _progressSkinDynamicElement;
    ProgressSkinSettingsChoice _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _skinInfos;
    Ref<SwitchableUiElementBase> _fillingSwitcher;
    Ref<Image> _progressImage;
    Ref<Image> _inverseProgressImage;
    Ref<Image> _rewardImage;
    RewardImageType _rewardImageType = RewardImageType::None;
    Ref<Text> _progressText;
    Ref<Text> _skinInfoText;
    GameObjectsSwitcher _hasRewardSwitcher;
    Elements _noRewardDynamicUiElements;
    Elements _stopFillingDynamicUiElements;
    Elements _completeDynamicUiElements;
    float _completeFillingDelay = 0;  ///< Real seconds.
    HapticType _completeSkinProgressImpact = HapticType::MediumImpact;
    Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    int _addProgressCount = -1;  ///< Videos in one show; 0 or less for no limit.
    Ref<Button> _addProgressButton;

    Ref<ISkinReward> _reward;
    Lifetime _showing;  ///< Neither a video nor the completion outlasts its show.
    bool _isCompleted = false;
    bool _isCompletionScheduled = false;
    int _availableAddProgress = 0;
};

}  // namespace throng
