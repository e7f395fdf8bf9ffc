#pragma once

#include "engine/device/Haptics.h"
#include "framework/device/GameImpactInfo.h"
#include "framework/ui/buttons/ButtonBase.h"

namespace throng {

class AudioSystemUnit;

/// A button that answers with a haptic and a sound.
class ImpactButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;
    void SetImpactInfo(const GameImpactInfo& impact) { _impact = impact; }

private:
    GameImpactInfo _impact;
};

/// A button that answers with a haptic.
class HapticButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;

private:
    HapticType _impactFeedbackType = HapticType::MediumImpact;
};

/// A button that plays a sound on the music channel.
class MusicSoundButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;

private:
    Ref<AudioSystemUnit> _clickSound;
};

/// A button that plays a sound effect.
class SfxSoundButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;

    void Click() override;

private:
    Ref<AudioSystemUnit> _clickSound;
};

}  // namespace throng
