#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace throng {

class Sprite;

enum class PlayerCharacteristicsType { None, Speed, Damage, Health };

/// Names a source of a stat's value, such as a piece of equipment.
class PlayerCharacteristicsId : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& Key() const { return _key; }

private:
    std::string _key;
};

/// What one source gives to one stat.
struct PlayerCharacteristicsInfo {
    PlayerCharacteristicsType Type = PlayerCharacteristicsType::None;
    float Value = 0;
    Ref<PlayerCharacteristicsId> Id;

    void Describe(Fields& fields);
    /// Without the id.
    PlayerCharacteristicsInfo Copy() const { return {Type, Value, nullptr}; }
};

/// One stat: its base part, its limit and its look.
class PlayerCharacteristicsConfigEntity : public Asset {
public:
    PlayerCharacteristicsInfo DefaultInfo;
    Ref<throng::Sprite> Sprite;
    std::string Name;  ///< What the player reads, not the asset's name.
    float MaxValue = 1;

    void Describe(Fields& fields) override;
};

/// The player's stats, at most one of each type.
class PlayerCharacteristicsConfig : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::vector<Ref<PlayerCharacteristicsConfigEntity>>& Entities() const { return _entities; }

private:
    std::vector<Ref<PlayerCharacteristicsConfigEntity>> _entities;
};

}  // namespace throng
