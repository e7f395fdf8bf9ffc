#pragma once

#include "engine/device/Preferences.h"

#include <optional>

namespace throng {

enum class HapticType { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The vibration motor. A desktop has none, so this keeps the switch and a record of what was asked for.
class Haptics {
public:
    explicit Haptics(Preferences& preferences) : _preferences(preferences) {}

    /// The switch is kept between runs.
    bool IsEnabled() const {
        if (!_isEnabled)
            _isEnabled = _preferences.GetInt(EnabledKey, 1) != 0;
        return *_isEnabled;
    }
    void SetEnabled(bool isEnabled) {
        _isEnabled = isEnabled;
        _preferences.Set(EnabledKey, isEnabled ? 1 : 0);
    }

    void Play(HapticType type) {
        if (type == HapticType::None || !IsEnabled())
            return;
        _lastPlayed = type;
        ++_playCount;
    }

    HapticType LastPlayed() const { return _lastPlayed; }
    int PlayCount() const { return _playCount; }

private:
    static constexpr std::string_view EnabledKey = "haptics_enabled";

    Preferences& _preferences;
    mutable std::optional<bool> _isEnabled;
    HapticType _lastPlayed = HapticType::None;
    int _playCount = 0;
};

}  // namespace throng
