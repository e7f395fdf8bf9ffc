#pragma once

#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/scene/Component.h"
#include "framework/levels/CommonLevelsManager.h"

#include <string>

namespace throng::Marketing {

/// Fills the debug menu. A game adds its own entries by overriding Start.
class MarketingBuilder : public Component {
public:
    Event<> OnDebugLevelSelected;
    Event<> OnDebugLevelCreated;  ///< When the creation has begun.

protected:
    void Start() override;
    virtual Task<> CreateDebugLevel(CommonCreateLevelInfo createLevelInfo);

private:
    void AddLevelChoice();
    void ChooseLevel(std::string name);
};

}  // namespace throng::Marketing
