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
#include "framework/ui/screens/FpsCounterScreen.h"
#include "framework/ui/screens/PopupBase.h"
#include "framework/ui/screens/ScreenBase.h"
#include "framework/ui/screens/ScreensManager.h"
#include "framework/ui/switchables/ButtonSwitchables.h"
#include "framework/ui/switchables/GraphicSwitchables.h"
#include "framework/ui/switchables/ObjectSwitchables.h"
#include "framework/ui/texts/InputFieldUniversal.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<FadeUiTweenSettings, LocalMoveUiTweenSettings, WorldMoveUiTweenSettings, ScaleUiTweenSettings,
              SizeDeltaUiTweenSettings, DynamicUiElement, DynamicUiElementsSequence, ButtonListener,
              DynamicComponentBase, DynamicScaleComponent, VectorDynamicsSettings, ScreenControlElementBase,
              AnimatedScreenControlElement, TweenScaleScreenControlElement, ScreenBase, PopupBase, UiBlocker,
              FpsCounterScreen, ScreensManager, ButtonBase, ImpactButton, HapticButton, MusicSoundButton,
              SfxSoundButton, OpenUrlButton, SwitchableUiImage, SwitchableUiButton, SwitchableUiAnimator,
              SwitchableUiBehaviourElement, SwitchableUiGoElement, SwitchableUiGroupElement, SwitchableUiButtonElement,
              SwitchableUiImpactButtonElement, SwitchableUiCanvasGroupElement, SwitchableUiImageElement,
              SwitchableUiTextElement, TextUniversal, InputFieldUniversal>();
}

}  // namespace throng
