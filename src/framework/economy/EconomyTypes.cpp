/*
 * Adds the economy's classes to the type registry that the caller passes in. The headers are
 * included because the classes are named as template arguments, so renaming or removing one fails
 * here at compile time.
 */
#include "framework/economy/EconomyTypes.h"

#include "framework/economy/currencies/CurrencyDataConfig.h"
#include "framework/economy/numbers/AnimatedNumberInfoUiElement.h"
#include "framework/economy/numbers/CommonAddMoneyUiHandler.h"
#include "framework/economy/panels/CommonUniversalScreen.h"
#include "framework/economy/panels/CurrencyAnimationControllerBase.h"
#include "framework/economy/panels/CurrencyCustomFlyAnimationController.h"
#include "framework/economy/panels/CurrencyParticleAnimationController.h"
#include "framework/economy/panels/CurrencyUiController.h"
#include "framework/economy/panels/CurrencyUiObject.h"
#include "framework/economy/panels/ParticleHoming.h"
#include "framework/economy/prices/CurrencyPrices.h"
#include "framework/economy/prices/GroupSpendValueSettings.h"
#include "framework/economy/prices/SpendButton.h"
#include "framework/economy/rewards/ChestReward.h"
#include "framework/economy/rewards/CurrencyRewards.h"
#include "framework/economy/rewards/GroupRewardSO.h"
#include "framework/economy/rewards/ResourceDeepLinkImplementation.h"
#include "framework/economy/rewards/RewardChestModel.h"
#include "framework/economy/rewards/RewardUIElementBase.h"

namespace throng {

// A new economy class that is to be registered needs its header above and its name in one of the
// lists. Nothing here notices a class that is left out, so the build gives no sign of it.
void RegisterEconomyTypes(TypeRegistry& types) {
    types.Add<CurrencyDataConfig, SpendMainValueSettingsBase, IncreasedSpendMainValueSettings,
              KeysCurrencySpendSettings, GroupSpendValueSettings, SpendButton, MainCurrencyRewardSO, KeysCurrencyReward,
              GroupRewardSO, ChestReward, RewardChestModel, RewardUIElementBase, CurrencyRewardUIElement,
              ResourceDeepLinkImplementation, CurrencyAnimationSettingsBase, CurrencyCustomFlyAnimationSettings,
              CurrencyCustomFlyAnimationController, CurrencyUiObject, CurrencyUiController, CurrencyTextualUiController,
              CurrencyKeysUiController, CommonUniversalScreen, AnimatedNumberInfoUiElement, CommonAddMoneyUiHandler,
              OnLevelAnimatedNumberInfoUiElement>();
    // Both calls add to the same registry; the particle classes merely have a list to themselves.
    types.Add<ParticleHoming, CurrencyParticle, CurrencyParticleAnimationSettings,
              CurrencyParticleAnimationController>();
}

}  // namespace throng
