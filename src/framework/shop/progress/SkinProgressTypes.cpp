#include "framework/shop/progress/SkinProgressTypes.h"

#include "framework/shop/progress/AnimatedSkinProgressControlElement.h"
#include "framework/shop/progress/CommonProgressSkinScreen.h"
#include "framework/shop/progress/ProgressSkinSettings.h"
#include "framework/shop/progress/ProgressSkinUiController.h"

namespace throng {

void RegisterSkinProgressTypes(TypeRegistry& types) {
    types.Add<ProgressSkinSettings, ProgressSkinUiController, AnimatedSkinProgressControlElement,
              CommonProgressSkinScreen>();
}

}  // namespace throng
