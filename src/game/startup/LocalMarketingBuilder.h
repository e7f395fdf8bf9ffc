#pragma once

#include "framework/services/debug/MarketingBuilder.h"

namespace throng {

/// Adds the game's skins to the debug menu.
class LocalMarketingBuilder : public Marketing::MarketingBuilder {
protected:
    void Start() override;
    Task<> CreateDebugLevel(CommonCreateLevelInfo createLevelInfo) override;
};

}  // namespace throng
