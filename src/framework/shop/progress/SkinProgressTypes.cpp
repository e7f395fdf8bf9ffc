/*
 * Adds the skin progress feature's settings, controllers, popup and tween types to the registry
 * passed in, and keeps no state of its own.
 */
#include "framework/shop/progress/SkinProgressTypes.h"

#include "framework/shop/progress/AnimatedSkinProgressControlElement.h"
#include "framework/shop/progress/CommonProgressSkinScreen.h"
#include "framework/shop/progress/ProgressSkinSettings.h"
#include "framework/shop/progress/ProgressSkinUiController.h"
#include "framework/shop/progress/ProgressSkinUiTweenController.h"
#include "framework/shop/progress/ProgressSkinUiTweenImplementations.h"
#include "framework/shop/progress/ProgressSkinUiTweenSettings.h"

namespace throng {

void RegisterSkinProgressTypes(TypeRegistry& types) {
    types.Add<ProgressSkinSettings, ProgressSkinUiController, AnimatedSkinProgressControlElement,
              CommonProgressSkinScreen>();
    // The base implementation is added beside its two subclasses because it is a concrete type
    // too, one whose Create, Show and Hide do nothing.
    types.Add<ProgressSkinUiTweenController, ProgressSkinUiTweenSettings, ProgressSkinUiTweenImplementation,
              ProgressSkinUiImplementationWithButtons, ProgressSkinUiImplementationWithScreen>();
}

}  // namespace throng
