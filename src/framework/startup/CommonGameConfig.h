#pragma once

#include "engine/scene/Asset.h"

namespace throng {

/// The framework's general settings, applied at start-up.
class CommonGameConfig : public Asset {
public:
    bool MultiTouchEnabled = false;
    int TargetFrameRate = 60;
    int VSyncCount = 0;

    void Describe(Fields& fields) override {
        fields("multiTouchEnabled", MultiTouchEnabled);
        fields("targetFrameRate", TargetFrameRate);
        fields("vSyncCount", VSyncCount);
    }

    /// Debugging is for authoring tools; the game as it is played never has it.
    bool IsDebug() const { return false; }
};

}  // namespace throng
