/*
 * Looks up character colours and chooses them for bosses and storages. Initialize preloads the
 * pooled effects of each colour. The boss and storage lists hold only types, and a boss's type is
 * resolved through ColorByType before colours are compared.
 */
#include "game/settings/CharacterColorSettings.h"

#include "engine/base/Lab.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/core/collections/ListUtills.h"
#include "framework/startup/GameManager.h"
#include "game/level/LocalStatisticsManager.h"

#include <algorithm>

namespace throng {

namespace {

// Takes the pool entry by value, so setting its object leaves the settings as they were. A colour
// without the effect gets no pool.
void Preload(PoolInitializeInfo pool, Ref<ParticleSystem> effect) {
    if (!effect)
        return;
    pool.PoolObject = effect->Object();
    PoolUtils::Initialize(pool);
}

}  // namespace

CharacterColorSettings& CharacterColorSettings::Current() {
    return *GameManager::Instance()->GetConfig<CharacterColorSettings>();
}

void CharacterColorSettings::Describe(Fields& fields) {
    fields("colorInfos", _colorInfos);
    fields("storageColors", _storageColors);
    fields("bossColors", _bossColors);
    fields("enemyColors", _enemyColors);
    fields("bossLeastDifference", _bossLeastDifference);
}

void CharacterColorSettings::Initialize() {
    for (const CharacterColorInfo& color : _colorInfos) {
        Preload(color.SliceParticlePool, color.SliceParticle);
        Preload(color.GateSpawnParticlePool, color.GateSpawnParticle);
        Preload(color.StepParticlePool, color.StepParticle);
    }
}

// A type that has no entry yields the shared _noColor, so callers always get a valid reference.
const CharacterColorInfo& CharacterColorSettings::ColorByType(CharacterColorType type) const {
    const auto found = std::ranges::find(_colorInfos, type, &CharacterColorInfo::Type);
    return found == _colorInfos.end() ? _noColor : *found;
}

// Prefers a random boss colour that differs enough from the crowd's, and falls back to the most
// different one. With a least difference of 20, bosses at 8, 25 and 40 leave a draw between the
// last two; bosses at 8 and 15 give the one at 15. The result is empty if no colour differs at
// all.
std::optional<CharacterColorType> CharacterColorSettings::BossColorAgainst(CharacterColorType crowd) const {
    if (_bossColors.empty())
        return std::nullopt;
    const Color crowdColor = ColorByType(crowd).Color;
    const auto difference = [&](CharacterColorType boss) { return DeltaE(ColorByType(boss).Color, crowdColor); };
    std::vector<CharacterColorType> distinct;
    std::ranges::copy_if(_bossColors, std::back_inserter(distinct),
                         [&](CharacterColorType boss) { return difference(boss) >= _bossLeastDifference; });
    if (!distinct.empty())
        return ListUtills::GetRandomElement(distinct);
    // A boss in the crowd's own paint could not be told from it at all; its own colour is the better of the two.
    std::vector<CharacterColorType> others;
    // The second test also drops a different type whose colour is the same as the crowd's.
    std::ranges::copy_if(_bossColors, std::back_inserter(others),
                         [&](CharacterColorType boss) { return boss != crowd && difference(boss) > 0; });
    // The maximum of an empty range is undefined, so this check must come first.
    if (others.empty())
        return std::nullopt;
    return std::ranges::max(others, {}, difference);
}

CharacterColorType CharacterColorSettings::RandomStorageColor() const {
    return ListUtills::GetRandomElement(_storageColors, LocalStatisticsManager::Instance().GetCharacterColorType());
}

}  // namespace throng
