#pragma once

namespace throng {

enum class HapticType { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The vibration motor. A desktop has none, so this keeps the switch and a record of what was asked for.
class Haptics {
public:
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    void Play(HapticType type) {
        if (!_isEnabled || type == HapticType::None)
            return;
        _lastPlayed = type;
        ++_playCount;
    }

    HapticType LastPlayed() const { return _lastPlayed; }
    int PlayCount() const { return _playCount; }

private:
    bool _isEnabled = true;
    HapticType _lastPlayed = HapticType::None;
    int _playCount = 0;
};

}  // namespace throng
