/*
 * Adds the interface classes to the TypeRegistry that the caller passes in, through three calls of
 * a variadic template. The classes are template arguments, so this code names types and hands over
 * no objects. The includes bring in the declarations that those names need, which is why a class
 * added to a list also needs its header here. Nothing is kept on this side: the result of the
 * calls lives in the registry.
 */
#include "framework/ui/UiTypes.h"

#include "framework/ui/animation/DynamicUiElement.h"
#include "framework/ui/animation/DynamicUiElementsSequence.h"
#include "framework/ui/animation/UiTweenSettings.h"
#include "framework/ui/buttons/ButtonBase.h"
#include "framework/ui/buttons/ButtonListener.h"
#include "framework/ui/buttons/DynamicComponentBase.h"
#include "framework/ui/buttons/DynamicScaleComponent.h"
#include "framework/ui/buttons/FeedbackButtons.h"
#include "framework/ui/buttons/OpenUrlButton.h"
#include "framework/ui/buttons/SwitchableUiImage.h"
#include "framework/ui/controls/AnimatedScreenControlElement.h"
#include "framework/ui/controls/ScreenControlElementBase.h"
#include "framework/ui/controls/TweenScaleScreenControlElement.h"
#include "framework/ui/elements/CharacterCoutryUi.h"
#include "framework/ui/elements/DelayedShowUiElement.h"
#include "framework/ui/elements/InvertedMaskImage.h"
#include "framework/ui/elements/PingPongUiElement.h"
#include "framework/ui/elements/ProgressUiElements.h"
#include "framework/ui/joystick/CommonInputUiControllers.h"
#include "framework/ui/joystick/CommonInputUiElement.h"
#include "framework/ui/layout/AspectRatioAdjustableUiComponent.h"
#include "framework/ui/layout/AutoResizeRectUiController.h"
#include "framework/ui/layout/ImageScaler.h"
#include "framework/ui/localization/LocalizationManager.h"
#include "framework/ui/localization/LocalizedText.h"
#include "framework/ui/markers/TransformWorldObjectConnector.h"
#include "framework/ui/menus/AnimatedSettingsComponent.h"
#include "framework/ui/menus/MenuPanel.h"
#include "framework/ui/menus/PlayerNameSaver.h"
#include "framework/ui/screens/FpsCounterScreen.h"
#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/screens/ScreenBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/screens/TransitionPopups.h"
#include "framework/ui/scroll/CustomContentSizeFitter.h"
#include "framework/ui/scroll/CustomScrollRect.h"
#include "framework/ui/scroll/DefaultScrollChild.h"
#include "framework/ui/scroll/ScrollContentController.h"
#include "framework/ui/scroll/ScrollEdgeFade.h"
#include "framework/ui/state/AdvertisementAvailableUiController.h"
#include "framework/ui/state/ChangeGameStateButton.h"
#include "framework/ui/state/ComplexSwitchableByInputImpl.h"
#include "framework/ui/state/ConditionUiElement.h"
#include "framework/ui/state/GameStateSwitchables.h"
#include "framework/ui/state/SkinNotifications.h"
#include "framework/ui/state/SwitchableByInputUiElements.h"
#include "framework/ui/switchables/ButtonSwitchables.h"
#include "framework/ui/switchables/GraphicSwitchables.h"
#include "framework/ui/switchables/ObjectSwitchables.h"
#include "framework/ui/texts/FpsText.h"
#include "framework/ui/texts/InputFieldUniversal.h"
#include "framework/ui/texts/TextUniversal.h"
#include "framework/ui/toasts/ToastImplementations.h"
#include "framework/ui/toasts/ToastInfos.h"
#include "framework/ui/toasts/ToastManager.h"
#include "framework/ui/toasts/ToastNotificationPopup.h"
#include "framework/ui/toasts/ToastPopup.h"
#include "framework/ui/toasts/ToastUiElement.h"
#include "framework/ui/tutorial/CommonTutorialMaskPopup.h"

namespace throng {

// Helper types that live inside other classes are left off the lists. DynamicUiElementInfo and
// DynamicUiSequenceInfo, for example, are plain structs held by value, and the component that owns
// them passes them to Fields in its own Describe. DynamicShowHideUiElementsSequence is absent too:
// it is no Component, and its Describe is an ordinary method for an owner to call.
void RegisterUiTypes(TypeRegistry& types) {
    // The tween settings are listed by their concrete kinds, because DynamicUiElement holds them
    // through pointers to UiTweenSettings, and the base alone does not tell which kind an entry
    // is. A further kind of tween therefore needs its settings class in this list. The tweens
    // themselves, such as FadeUiAnimationTween, need no entry: the settings make them in
    // TweenImplementation. The two localization classes are qualified because they sit in a nested
    // namespace.
    types.Add<
        FadeUiTweenSettings, LocalMoveUiTweenSettings, WorldMoveUiTweenSettings, ScaleUiTweenSettings,
        SizeDeltaUiTweenSettings, DynamicUiElement, DynamicUiElementsSequence, ButtonListener, DynamicComponentBase,
        DynamicScaleComponent, VectorDynamicsSettings, ScreenControlElementBase, AnimatedScreenControlElement,
        TweenScaleScreenControlElement, ScreenBase, PopupBase, UiBlocker, FpsCounterScreen, ScreensManager, ButtonBase,
        ImpactButton, HapticButton, MusicSoundButton, SfxSoundButton, OpenUrlButton, SwitchableUiImage,
        SwitchableUiButton, SwitchableUiAnimator, SwitchableUiBehaviourElement, SwitchableUiGoElement,
        SwitchableUiGroupElement, SwitchableUiButtonElement, SwitchableUiImpactButtonElement,
        SwitchableUiCanvasGroupElement, SwitchableUiImageElement, SwitchableUiTextElement, TextUniversal, FpsText,
        InputFieldUniversal, CommonTransitionPopupBase, AnimationTransitionPopup, DynamicTransitionPopup,
        TextualToastInfo, ToastPopupInfo, ToastNoNetworkPopupInfo, TextualToastImplementation, ToastPopupImplementation,
        ToastConfig, ToastUiElement, ToastPopup, ToastNotificationPopup, AutoResizeRectUiController, ImageScaler,
        ScreenSizeImageScaler, ScaleAspectRatioAdjustableImpl, AspectRatioAdjustableUiComponent, DelayedShowUiElement,
        PingPongUiElement, InvertedMaskImage, ImageProgressUiElement, TextProgressUiElement, CharacterCoutryUi,
        GameStateSwitchableUiElement, GameStateSwitchableController, ChangeGameStateButton, ConditionUiElement,
        AdvertisementAvailableUiController, SkinShopButtonNotificationController, SkinNotificationUiElement,
        SwitchableByInputUiElement, ComplexSwitchableByInputUiElement, ImageColorComplexSwitchableByInputImpl,
        SwitcherComplexSwitchableByInputImpl, AnimatedSettingsComponent, MenuPanelButton, MenuPanelPopupBase,
        PlayerNameSaver, Localization::LocalizationManager, Localization::LocalizedText>();
    // The scroll classes. A call takes any number of classes and all three calls go to the same
    // registry, so the split merely groups them.
    types.Add<CustomContentSizeFitter, CustomScrollRect, DefaultScrollChild, ScrollContentController, ScrollEdgeFade>();
    // The joystick controls, the tutorial mask and the connectors to world objects. The fixed,
    // floating and floating-fixed controllers are separate classes, so each has its own entry.
    types.Add<CommonInputUiElementDrag, CommonInputUiControllerFixed, CommonInputUiControllerFloating,
              CommonInputUiControllerFloatingFixed, CommonTutorialMaskPopup, WorldObjectConnectorTransformTarget,
              TransformWorldObjectConnector, TransformWorldObjectConnectorUiElement,
              TransformWorldObjectConnectorUiController>();
}

}  // namespace throng
