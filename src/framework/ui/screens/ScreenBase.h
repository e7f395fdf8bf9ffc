#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/core/scene/GameObjectsSwitcher.h"
#include "framework/ui/animation/DynamicShowHideUiElementsSequence.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <functional>
#include <string>
#include <vector>

namespace throng {

class Animator;
class ButtonPointerListener;
class Canvas;
class GraphicRaycaster;
class ScreenControlElementBase;
class StateMachineCustomBehaviour;

/// What can be shown and hidden as a whole.
class IScreen {
public:
    virtual ~IScreen() = default;

    virtual void Initialize(const ShowInfoPtr& data) = 0;
    virtual void Show() = 0;
    virtual void HideScreen(const OptionalHideInfo& data) = 0;
};

/// A canvas with parts that is created once, and then initialised, shown and hidden any number of times.
/// Hidden, its objects stay active: only the canvas is off. Overrides call the base first.
class ScreenBase : public Component, public IScreen {
public:
    const std::type_info* SoleKind() const override { return &typeid(ScreenBase); }
    // Each is cleared once it has been raised.
    Event<> OnShown;  ///< When the show starts, not when its animation ends.
    Event<> OnStartHide;
    Event<> OnHide;

    void Describe(Fields& fields) override;

    virtual void Create();
    void Initialize(const ShowInfoPtr& data) override;
    /// Does nothing while the screen is active, so an override should subscribe with AddUnique.
    void Show() override;
    /// Does nothing to a hidden screen, and starts the hide of a hiding one over.
    void HideScreen(const OptionalHideInfo& data = std::nullopt) final;
    /// Ends a hide.
    virtual void InvokeHideCallback();
    /// Cuts short a hide that is under way, so that the screen can be shown again.
    void FinishPendingHide();

    /// True while shown and while hiding.
    bool IsActive() const;
    bool IsHiding() const { return _isHiding; }
    bool IsShown() const { return IsActive() && !_isHiding; }
    /// Shown, with its show animation played to its end.
    bool IsShowFinished() const { return IsShown() && !_isShowPlaying; }
    /// The class's name.
    const std::string& ScreenName() const { return GetTypeInfo().Name; }
    const std::string& SnakeCaseScreenName() const;
    int ActiveAnimatorsCount() const;

    /// When set, the next hide without animation waits for InvokeHideCallback.
    bool ManualControlHideCallback() const { return _manualControlHideCallback; }
    void SetManualControlHideCallback(bool isManual) { _manualControlHideCallback = isManual; }

    void SwitchVisibility(bool isActive);
    /// Input and visibility at once, with no animation and without telling the screen's parts.
    void SwitchActivityCompletely(bool isActive);
    void SwitchInput(bool isActive);
    void ShowControlElements();
    void HideControlElements();

protected:
    /// Called at the start of a hide, after the parts have been told.
    virtual void Hide() {}
    /// Called when the show sequence has played to its end.
    virtual void InvokeShowCallback() {}

    const OptionalHideInfo& LastHideInfo() const { return _hideData; }
    bool IsShowAnimated() const { return _showData && _showData->ShouldShowWithAnimation; }
    /// Whether this show ends in InvokeShowCallback: only a show sequence that plays calls it.
    bool IsShowCalledBack() const { return IsShowAnimated() && _showHideAnimation.IsValid(); }
    /// Whether this show set the animators' "Show" trigger, which calls nothing back.
    bool IsShowByAnimators() const { return IsShowAnimated() && !_showHideAnimation.IsValid() && HasUsableAnimators(); }
    /// Whether it has ever been shown.
    bool WasShowed() const { return _wasShowed; }
    const std::vector<Ref<Animator>>& Animators() const { return _animators; }

private:
    void FillInDefaults();
    void CollectComponents();
    void ForEachComponent(const std::function<void(IScreenComponent&)>& step);
    void CollectAnimatorBehaviours();
    void SwitchScreenActivity(bool isActive, bool withAnimation);
    void PlayShow(bool withAnimation);
    void PlayHide(bool withAnimation);
    void EndShow();
    bool HasUsableAnimators() const;
    void SwapTrigger(const char* stale, const char* fresh);
    void StopWaitingForAnimators();

    Ref<Canvas> _screenCanvas;
    Ref<GraphicRaycaster> _raycaster;
    bool _shouldTurnOffRaycasterBeforeAnimating = true;
    std::vector<Ref<Animator>> _animators;  ///< Used when there is no show sequence.
    DynamicShowHideUiElementsSequence _showHideAnimation;
    GameObjectsSwitcher _showObjectsSwitcher;                      ///< Follows the canvas.
    GameObjectsSwitcher _showObjectsSwitcherWithScreenComponents;  ///< Follows real shows and hides only.
    bool _shouldAlwaysHideWithoutAnimation = false;
    bool _shouldControlIncativeComponents = false;
    std::vector<Ref<ScreenControlElementBase>> _controlElements;
    std::vector<Ref<ScreenBase>> _dependencyScreens;
    std::vector<Ref<ButtonPointerListener>> _pointerListeners;

    std::vector<Ref<IScreenComponent>> _screenComponents;
    std::vector<Ref<StateMachineCustomBehaviour>> _screenAnimatorBehaviours;
    ShowInfoPtr _showData;
    OptionalHideInfo _hideData;
    mutable std::string _snakeCaseScreenName;
    bool _wasShowed = false;
    bool _isHiding = false;
    bool _isShowPlaying = false;
    bool _manualControlHideCallback = false;
};

}  // namespace throng
