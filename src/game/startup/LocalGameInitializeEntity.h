#pragma once

#include "framework/startup/GameInitializeEntityBase.h"

namespace throng {

class AudioSystemUnit;

/// The game's own start-up step: prepares services, pools and screens, and builds the first level; a chest room that
/// a close cut short opens again over its menu.
class LocalGameInitializeEntity : public GameLoading::GameInitializeEntityBase {
public:
    void Describe(Fields& fields) override;

protected:
    Task<> Load() override;

private:
    void PlayMusic();
    void ReopenChestRoom();

    Ref<AudioSystemUnit> _mainAudioName;
};

}  // namespace throng
