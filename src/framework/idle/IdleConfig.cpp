/*
 * Reads and checks the upgrade cards' settings and answers queries for a card or for its value and
 * price at a level. Checks run while the fields are described, so the lookups and the code that
 * places cards by positionIndex can rely on them. Queries by type go through GetIdleConfig, which
 * reports a missing card as null; RequireIdleConfig turns that into an exception.
 */
#include "framework/idle/IdleConfig.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "framework/audio/AudioSystemUnit.h"
#include "framework/economy/PriceField.h"

#include <algorithm>
#include <ranges>

namespace throng {

namespace {

// With as many slots as cards, finding each slot exactly once also rules out duplicates, gaps and
// indices out of range. Indices {0, 2, 2} fail at slot 1, which no card has. An empty list passes.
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
    // This covers the low end: Price(1) is startPrice, since the change counts from the second
    // level on.
    DescribePrice(fields, "startPrice", startPrice);
    fields("priceChangeValue", priceChangeValue);
    fields("startModificator", startModificator);
    fields("modificatorChangeValue", modificatorChangeValue);
    fields("maxLevel", maxLevel);
    // Both are linear in the level, so their ends bound them.
    RequirePrice(fields, "priceChangeValue", Price(maxLevel), fmt::format("at level {} the price is", maxLevel));
    // Only the speed has to stay positive; the other types may reach 0 or less. The value at level
    // 0 is startModificator itself, so the two checks cover both ends. A start of 1 with a change
    // of -0.25 and a maxLevel of 4 gives 0 at the end and is refused.
    if (idleType == IdleTypes::Speed) {
        fields.Require(startModificator > 0,
                       fmt::format("'startModificator' is {}, but the crowd's speed must be above 0, or it would stand "
                                   "or run backwards: give more than 0",
                                   startModificator),
                       "startModificator");
        fields.Require(Modificator(maxLevel) > 0,
                       fmt::format("at level {} the crowd's speed is {}, but it must be above 0, or the crowd would "
                                   "stand or run backwards: give a modificatorChangeValue that keeps it above 0",
                                   maxLevel, Modificator(maxLevel)),
                       "modificatorChangeValue");
    }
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

// The first card of the type wins. The pointer leads into idleCardConfigs and holds only until
// that vector changes.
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

// Takes the config directly, for callers that have already looked it up. With a startPrice of 100
// and a priceChangeValue of 50, level 3 costs 200.
IdleLevelInfo IdleConfig::GetIdleLevelInfo(int level, const IdleCardConfig& config) {
    return {.modificator = config.Modificator(level), .price = config.Price(level)};
}

}  // namespace throng
