#pragma once

#include "engine/scene/Asset.h"
#include "game/settings/CharacterColorInfo.h"

#include <optional>
#include <vector>

namespace throng {

/// The colours of characters, and which of them go to the player, to enemies and to the boss.
class CharacterColorSettings : public Asset {
public:
    /// The one among the game's configuration assets.
    static CharacterColorSettings& Current();

    void Describe(Fields& fields) override;

    /// Fills the effect pools of every colour.
    void Initialize();

    /// An empty record for a colour that is not listed.
    const CharacterColorInfo& ColorByType(CharacterColorType type) const;
    /// One of the player's colours, other than the crowd's present one.
    CharacterColorType RandomStorageColor() const;
    const std::vector<CharacterColorType>& BossColors() const { return _bossColors; }
    /// A boss colour that a fight against that crowd can tell apart from it: one at random of those that differ from
    /// it by bossLeastDifference or more, or else the one that differs most. None if no colour is the boss's, or if
    /// none of them differs from the crowd's: the boss then keeps its own.
    std::optional<CharacterColorType> BossColorAgainst(CharacterColorType crowd) const;
    const std::vector<CharacterColorType>& EnemyColors() const { return _enemyColors; }

private:
    std::vector<CharacterColorInfo> _colorInfos;
    std::vector<CharacterColorType> _storageColors;
    std::vector<CharacterColorType> _bossColors;
    std::vector<CharacterColorType> _enemyColors;
    /// CIE76; an orange boss against the sunset crowd, 9 apart, was hard to tell from it.
    double _bossLeastDifference = 30;
    CharacterColorInfo _noColor;
};

}  // namespace throng
