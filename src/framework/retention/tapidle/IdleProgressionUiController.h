#pragma once

#include "engine/scene/Component.h"
#include "framework/retention/tapidle/IdleProgressionUiModel.h"
#include "framework/ui/screens/IScreenComponent.h"

namespace throng::Idle {

/// Show options that name whose upgrades a screen sells.
struct IIdleProgressionUiShowInfo {
    Ref<IIdleProgressionManager> ProgressionManager;

    virtual ~IIdleProgressionUiShowInfo() = default;
};

/// A panel with a card for each upgrade.
class IdleProgressionUiController : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;
    void Initialize(const ShowInfoPtr& data) override;
    void Hide() override;

private:
    void UpdateCards(const IdleProgressionUiModels& models);

    Ref<SceneObject> _elementsSpawnRoot;
    std::vector<Ref<IdleProgressionUiElement>> _elements;
    Ref<IIdleProgressionManager> _manager;
};

}  // namespace throng::Idle
