#pragma once

#include "engine/base/Event.h"
#include "engine/device/Haptics.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/shop/progress/ProgressSkinInfo.h"
#include "framework/shop/progress/ProgressSkinSettings.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <vector>

namespace throng {

class Button;
class CommonProgressSkinScreen;

/// The bar that fills towards a new skin with each win. It runs on real time.
class ProgressSkinUiController : public Component, public IScreenComponent {
public:
    Event<> OnShowProgressScreen;
    Event<> OnProgressScreenCompleted;  ///< One-shot: the skin has been taken or let go.
    Event<> OnStartFilling;
    Event<> OnCompleteFilling;

    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;
    void Hide() override;

    /// Opens the reveal popup or, when there is none, calls back.
    virtual void ShowProgress(Action<> callback);
    /// Closes the reveal popup, if it is open.
    void HideProgress();
    /// One win's or one video's worth. A full bar does not unlock the skin.
    virtual void AddProgress();
    virtual void InvokeCompleteEvent() { OnProgressScreenCompleted.RaiseAndClear(); }
    virtual void InvokeShowEvent();
    /// Draws what is stored, with no animation.
    virtual void Refresh();
    void CollectReward();
    /// Loses the skin's progress.
    void SkipReward();
    void SetFillAmount(float value);
    void SetText(int value);

    Ref<ISkinReward> Reward() const { return _reward; }
    const CurrentSkinScreenSettings* CurrentSkinScreenSetting() const { return _infoSkinScreenSettings.Current(); }
    bool HasRevealPopup() const { return bool(_progressSkinScreen); }
    bool IsNextFillIsFinal() const;
    bool IsTargetCompleted() const;
    bool IsCompleted() const { return _isCompleted; }
    /// Whether this show's progress has been added and drawn.
    bool IsCollected() const { return _isCollected; }
    void SetIsCollected(bool isCollected) { _isCollected = isCollected; }
    float TargetFillAmount() const { return _targetFillAmount; }
    void SetTargetFillAmount(float amount) { _targetFillAmount = amount; }

private:
    const ProgressSkinSettings& Settings() const { return _infoSkinScreenSettings.Settings(); }
    int StoredProgress() const;
    float StoredFill() const;
    void DrawFill(float amount);
    void RefreshWithAnimation();
    void FinishFilling();
    void ListenToButtons(bool shouldListen);
    void ShowVideo(const std::string& placement, void (ProgressSkinUiController::*reward)());
    void AddProgressButtonClicked();
    void AddSkinButtonClicked();
    void SkipButtonClicked();
    void TakeSkin();

    Ref<Image> _progressImage;
    Ref<Image> _inverseProgressImage;
    Ref<Image> _rewardImage;
    Ref<TextUniversal> _progressText;
    Ref<TextUniversal> _newSkinText;
    Ref<Image> _illustrationImage;
    HapticType _completeSkinProgressImpact = HapticType::MediumImpact;
    GameObjectsSwitcher _completedProgressSwitcher;
    Ref<SwitchableUiElementBase> _completedProgressSwitchableUiElement;
    Ref<Button> _addProgressButton;
    Ref<TextUniversal> _addProgressText;  ///< Tells what a video adds.
    Ref<Button> _addSkinButton;
    Ref<Button> _skipButton;
    bool _isAutomaticControl = false;  ///< Adds the win's progress on show; leave it off under a control element.
    float _animationDelayToFill = 1;
    float _animationFillTime = 1;
    GameObjectsSwitcher _emptyRewardSwitcher;  ///< On when no skin is left.
    Ref<CommonProgressSkinScreen> _progressSkinScreen;
    ProgressSkinSettingsChoice _infoSkinScreenSettings;
    std::vector<ProgressSkinInfo> _infos;

    Ref<ISkinReward> _reward;
    Ref<CommonProgressSkinScreen> _shownReveal;
    Action<> _showCallback;
    Tween _fill;
    Lifetime _showing;  ///< A video counts only for the show that it was started from.
    bool _isCompleted = false;
    bool _isCollected = false;
    float _targetFillAmount = 0;
};

}  // namespace throng
