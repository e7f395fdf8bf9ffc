#pragma once

#include "engine/base/Event.h"

#include <string>

namespace throng {

class ParticleSystem;
class Sprite;

enum class IdleCardStates {
    Unlocked,   ///< Can be bought.
    Locked,     ///< Costs more than the player has.
    LockedMax,  ///< At its last level.
    ADS,        ///< Offered for a rewarded video.
};

struct IdleCardStaticData {
    std::string type;
    Ref<Sprite> icon;
    Ref<Sprite> disabledIcon;
    std::string headerText;
    int index = 0;
    Ref<ParticleSystem> effectUpgradeUi;
    Ref<ParticleSystem> effectUpgradeIngame;
};

/// What a card's view shows.
struct IdleCardUpdateData {
    IdleCardStates state = IdleCardStates::Locked;
    std::string levelText;
    std::string priceText;
};

struct IdleCardDynamicData {
    IdleCardStates state = IdleCardStates::Locked;
    int level = 0;
    int price = 0;  ///< Of the next level.

    IdleCardUpdateData GetUpdateData() const;
};

/// An upgrade card as it stands now.
class IdleCard : public Tracked {
public:
    Event<Ref<IdleCard>> TryBuyCardEvent;
    IdleCardStaticData staticData;
    IdleCardDynamicData dynamicData;

    bool CanBuy() const;
    bool TryBuyCard();
};

}  // namespace throng
