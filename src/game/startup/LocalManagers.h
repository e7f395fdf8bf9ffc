#pragma once

#include "framework/ads/AdvertisementManager.h"
#include "framework/levels/GameContainer.h"

namespace throng {

/// The game's ad manager, which needs nothing beyond the framework's.
class LocalAdvertisementManager : public AdvertisementManager {};

/// The game's shared container, which needs nothing beyond the framework's.
class LocalGameContainer : public GameContainer {};

}  // namespace throng
