#include "framework/idle/IdleConfig.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioSystemUnit.h"

#include <algorithm>
#include <ranges>

namespace throng {

namespace {

bool FillEverySlot(const std::vector<IdleCardConfig>& cards) {
    for (int slot = 0; slot < std::ssize(cards); ++slot) {
        if (std::ranges::count(cards, slot, &IdleCardConfig::positionIndex) != 1)
            return false;
    }
    return true;
}

}  // namespace

void IdleCardConfig::Describe(Fields& fields) {
    fields("idleType", idleType);
    fields("cardIcon", cardIcon);
    fields("disabledCardIcon", disabledCardIcon);
    fields("name", name);
    fields("positionIndex", positionIndex);
    fields("startPrice", startPrice);
    fields("priceChangeValue", priceChangeValue);
    fields("startModificator", startModificator);
    fields("modificatorChangeValue", modificatorChangeValue);
    fields("maxLevel", maxLevel);
    fields("effectUpgradeUi", effectUpgradeUi);
    fields("effectUpgradeIngame", effectUpgradeIngame);
}

void IdleConfig::Describe(Fields& fields) {
    fields("idleCardConfigs", idleCardConfigs);
    fields("levelUpImpact", levelUpImpact);
    fields("failLevelUpImpact", failLevelUpImpact);
    fields("levelUpCardSound", levelUpCardSound);
    fields("failLevelUpCardSound", failLevelUpCardSound);
    fields("levelFormatText", LevelFormatText);
    fields("timeBetweenFreeCards", TimeBetweenFreeCards);
    fields.Require(FillEverySlot(idleCardConfigs), "the cards' positionIndex values must be distinct and run from 0");
}

const IdleCardConfig* IdleConfig::GetIdleConfig(std::string_view type) const {
    const auto found = std::ranges::find(idleCardConfigs, type, &IdleCardConfig::idleType);
    return found == idleCardConfigs.end() ? nullptr : &*found;
}

const IdleCardConfig& IdleConfig::RequireIdleConfig(std::string_view type) const {
    if (const IdleCardConfig* config = GetIdleConfig(type))
        return *config;
    throw std::invalid_argument(fmt::format("{} has no card of type '{}'", Name(), type));
}

IdleLevelInfo IdleConfig::GetIdleLevelInfo(std::string_view type, int level) const {
    return GetIdleLevelInfo(level, RequireIdleConfig(type));
}

IdleLevelInfo IdleConfig::GetIdleLevelInfo(int level, const IdleCardConfig& config) {
    return {.modificator = config.Modificator(level), .price = config.Price(level)};
}

}  // namespace throng
