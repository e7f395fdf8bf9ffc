/*
 * Holds the running total of one stat. Setting a keyed part sums all parts again, stores the total
 * and raises the event, while the preview offset is kept apart and never enters the total.
 */
#pragma once

#include "engine/base/Event.h"
#include "framework/core/collections/ValuesList.h"
#include "framework/retention/characteristics/PlayerCharacteristicsConfig.h"

namespace throng {

/// One stat as it stands: the sum of its keyed parts, and a previewed change.
class CurrentPlayerCharacteristicsInfo {
public:
    Event<const CurrentPlayerCharacteristicsInfo&> OnValueAdded;

    explicit CurrentPlayerCharacteristicsInfo(Ref<PlayerCharacteristicsConfigEntity> config) : _config(config) {}

    const PlayerCharacteristicsConfigEntity& Config() const { return *_config; }
    PlayerCharacteristicsType Type() const { return _config->DefaultInfo.Type; }
    const FloatValuesList& GetValuesList() const { return _valuesList; }

    float FullValue() const { return _fullValue; }
    // With a limit of 5, parts of 4 and 3 give a FullValue of 7 but a ClampedValue of 5.
    float ClampedValue() const { return Clamp(_fullValue, 0.0f, _config->MaxValue); }
    float ValueOffset() const { return _valueOffset; }
    // Raises no event, so whoever changes the preview has to announce it.
    void SetValueOffset(float offset) { _valueOffset = offset; }
    float VisibleValue() const { return ClampedValue() + _valueOffset; }

    /// 0 for a key that has no part.
    float GetValueForKey(std::string_view key) const { return _valuesList.GetValue(key); }

    void SetValueForKey(std::string_view key, float value) {
        _valuesList.SetValue(key, value);
        SetValue(_valuesList.Sum());
    }

    // A total set directly lasts until the next SetValueForKey, which replaces it with the sum of
    // the parts.
    void SetValue(float value) {
        _fullValue = value;
        OnValueAdded.Raise(*this);
    }

private:
    Ref<PlayerCharacteristicsConfigEntity> _config;
    FloatValuesList _valuesList;
    float _fullValue = 0;
    float _valueOffset = 0;
};

}  // namespace throng
