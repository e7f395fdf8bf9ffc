#pragma once

#include "engine/base/Event.h"

namespace throng {

namespace GameLoading {

/// Where a loading screen learns of progress. The implementing class must be Tracked.
class ILoadingGameController {
public:
    /// The progress, from 0 to 1.
    Event<float> OnGameLoading;
    /// The main scene is there, and its steps have been started.
    Event<> OnSceneLoaded;

    virtual ~ILoadingGameController() = default;
};

}  // namespace GameLoading

}  // namespace throng
