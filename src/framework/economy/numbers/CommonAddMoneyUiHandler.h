#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "framework/ui/screens/IScreenComponent.h"

#include <string>

namespace throng {

class AnimatedNumberInfoUiElement;

/// Something that tells of money as it is earned. The implementing class must be Tracked.
class ICommonAddMoneyController {
public:
    Event<const std::string&, Color> OnMoneyAdd;

    virtual ~ICommonAddMoneyController() = default;
};

/// Show options that name where a screen's earnings come from.
class ICommonAddMoneyUiShowInfo {
public:
    virtual ~ICommonAddMoneyUiShowInfo() = default;

    virtual Ref<ICommonAddMoneyController> AddMoneyController() const = 0;
};

/// Floats a number for each sum that is earned while its screen shows.
class CommonAddMoneyUiHandler : public Component, public IScreenComponent {
public:
    void Describe(Fields& fields) override;

    void Initialize(const ShowInfoPtr& data) override;
    void Hide() override;

private:
    void OnMoneyAdd(const std::string& valueText, Color color);

    Ref<AnimatedNumberInfoUiElement> _animatedNumberPrefab;
    Ref<SceneObject> _spawnIncomePoint;

    Ref<ICommonAddMoneyController> _controller;
};

}  // namespace throng
